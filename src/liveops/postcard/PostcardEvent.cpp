/*
 * Runs one event's life on this device: the constructor wires its parts, `Initialize` starts them,
 * and `UpdateConfig` carries a changed configuration into them. Packages reach the event through
 * the registrar's callbacks, which set the banner, the bundle and the balance; the balance then
 * drives the progress. State is split between the module's metadata, written by `SaveCommon`, and
 * the event's own record, written through `_dataProvider`, so a step that touches both saves both.
 * Popups report back to the state controller, and `HotApplySyncData` merges another device's state
 * into the same two stores.
 */
#include "liveops/postcard/PostcardEvent.h"

#include "core/screen/ScreenUtils.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardExt.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"

namespace veltrix::postcard {

// Members are built in the order the header declares them, whatever the order of this list.
// `_progress` takes `_dataProvider` and `_payments` takes `_progress`, so each has to stay
// declared after what it is given.
PostcardEvent::PostcardEvent(events::MasterConfigEvent config, PostcardController& controller)
    : CommonEventInstance(std::move(config), controller, controller.CommonData(), Constants::Common::EventTypeId,
                          Constants::Common::EventTypeName, Constants::Common::Version),
      _quilId(WidgetId()),
      _dataProvider(controller.Storage().Event(_config.meta.eventId)),
      _paidLevels(controller.Storage().Paid(_config.meta.eventId)),
      _progress(*this, _dataProvider),
      _awards(controller.Awards(), _config.awards),
      _avatars(_config.avatars),
      _stateController(controller, *this),
      _payments(_progress) {
    SelectPackages();
    // Without a gradual controller `_gradualLaunch` stays null, which later code reads as an event
    // that no gradual launch holds back.
    if (events::IGradualController* gradual = controller.GradualController()) {
        _gradualLaunch =
            std::make_unique<events::CommonEventGradualLaunch>(*gradual, Constants::Common::EventTypeId, EventId());
    }
    // `Build` receives an event that is not complete yet: onboarding, start conditions and banner
    // analytics are still null here. A builder may keep the reference, but must not call
    // `Onboarding()`, `StartConditions()` or `BannerAnalytics()` from inside `Build`. Without a
    // builder, the registrar, package controller and screen opener are null, hence the checks on
    // them elsewhere.
    if (IPostcardPackages* builder = controller.PackagesBuilder()) _packages = builder->Build(*this);
    MakeOnboarding(_dataProvider.Record().onboarding);
    _startConditions = MakeStartConditions(_config);
    // The segment and the additional parameters go in as functions, not values, because
    // `SetBalance` or a sync can change the segment after construction. Analytics then reads the
    // one in force when it asks.
    _bannerAnalytics = std::make_unique<PostcardEventBannerAnalytics>(
        *this, _analyticsEventMeta, [this] { return uint32_t{MetaData().segment}; },
        [this] { return GetAdditional(); });
}

PostcardEvent::~PostcardEvent() = default;

void PostcardEvent::ReplaceGradualLaunch(events::IGradualController& gradual) {
    // The former launch is destroyed by this assignment, so a pointer taken earlier from
    // `GradualLaunch()` must not be used afterwards.
    _gradualLaunch =
        std::make_unique<events::CommonEventGradualLaunch>(gradual, Constants::Common::EventTypeId, EventId());
    // The constructor makes its launch without starting it; this replacement is started on the
    // spot.
    _gradualLaunch->Start();
}

// Builds the onboarding from a stored value and writes later steps back through the data provider.
// It runs again when a sync brings a higher value, which replaces the object, so callers should
// ask `Onboarding()` anew and not keep the reference.
void PostcardEvent::MakeOnboarding(uint32_t value) {
    _onboarding = std::make_unique<PostcardEventOnboarding>(
        _analyticsEventMeta, value,
        Callback<uint32_t>(this, [this](uint32_t steps) { _dataProvider.SetOnboarding(steps); }),
        [this] { return GetAdditional(); }, PostcardEventOnboarding::Packing::Bytes);
}

std::unique_ptr<events::CommonEventStartConditions> PostcardEvent::MakeStartConditions(
    const events::MasterConfigEvent& config) const {
    return _controller.GetConditions(config.meta.startConditions, EventId());
}

events::StartConditionList PostcardEvent::MakeConditionList(const events::MasterConfigEvent& config) const {
    return events::CommonEventStartConditions::ListForEvent(_controller.StartConditionsFactory(),
                                                            config.meta.startConditions, Constants::Common::EventTypeId,
                                                            EventId(), true);
}

// Gives a balance without applying it, so the caller can decide first whether the segment is
// usable at all. It reads the first Levels package in the current list, meaning the one the event
// runs on, not a waiting update.
std::shared_ptr<const PostcardEventBalanceData> PostcardEvent::ReadBalance(uint8_t segment) const {
    events::SubControllerPackages* packages = _controller.Packages();
    const events::MasterConfigEventPackage* levels = nullptr;
    for (const events::MasterConfigEventPackage& package : MetaData().packagesData.current) {
        if (package.packageType == events::EventPackageType::Levels) {
            levels = &package;
            break;
        }
    }
    // No package service or no Levels package gives null with no report; the validator's two
    // callbacks below send the reports about content.
    if (!packages || !levels) return nullptr;
    bool isDefault = false;
    const std::string path = BalanceHelper::GetBalancePath(segment, isDefault);
    // The levels package's own checks and reports. A running event keeps its stage count: another would move the
    // player to other cards.
    const uint32_t storedStages = IsActive(GeneralState()) ? _dataProvider.Record().stagesCount : 0;
    return PostcardValidatorLevels::ValidateBalanceBytes(
        packages->GetKvrResourceBytes(events::EventPackageType::Levels, levels->packageId, path), path, storedStages,
        [&](std::string_view message) { PostcardAnalytics::PackageInvalid(_analyticsEventMeta, *levels, message); },
        [&](std::string_view message) {
            PostcardAnalytics::PackageException(_analyticsEventMeta, *levels, message,
                                                events::ExceptionReason::parse_error);
        });
}

// Both `UpdateConfig` and `HotApplySyncData` ask this before they let conditions passed on another
// device move the event forward here.
bool PostcardEvent::HasImpossibleCondition(const events::MasterConfigEvent& config) const {
    return events::CommonEventStartConditions::HasImpossibleCondition(config.meta.startConditions);
}

void PostcardEvent::Initialize() {
    PostcardEventMetaData& meta = MetaData();
    // Saved only on a difference, so an ordinary start with an unchanged duration writes nothing.
    if (meta.duration != _config.meta.durationSec) {
        meta.duration = _config.meta.durationSec;
        SaveCommon();
    }
    _awards.Cache();
    _avatars.Cache();
    if (IPostcardEventPackagesRegistrar* registrar = PackagesRegistrar()) {
        // The callbacks are handed over before `StartDownload` below, so whatever the download
        // delivers finds them in place. They capture this event, which therefore has to outlive
        // their use.
        registrar->Initialize({
            .setBanner = [this](PostcardBannerTemplate banner) { SetBanner(std::move(banner)); },
            .setBundle =
                [this](std::shared_ptr<const PostcardEventBundleData> bundle) { SetBundle(std::move(bundle)); },
            .setBalance = [this](std::shared_ptr<const PostcardEventBalanceData> balance, bool changed,
                                 uint8_t segment) { SetBalance(std::move(balance), changed, segment); },
            .tryLaunch = {this, [this] { _stateController.TryLaunch(); }},
            .unregisterAll = {this, &PostcardEvent::UnregisterAll},
        });
    }
    if (events::CommonEventPackagesController* packages = PackagesController()) packages->StartDownload();
    _progress.Initialize();
    // Comes last, once awards, avatars, package callbacks and progress have been set up, since
    // this is where the state changes start to be raised to listeners.
    _stateController.Initialize({this, [this] { EventStateChanged.Raise(); }});
}

void PostcardEvent::UpdateConfig(const events::MasterConfigEvent& config) {
    // A finished or terminated event keeps the configuration it ended with, and an equal
    // configuration is dropped before it can restart conditions or prepare updates.
    if (IsTerminated() || IsFinished(GeneralState()) || config == _config) return;
    _config = config;
    PostcardEventMetaData& meta = MetaData();
    // The duration follows the configuration only while the event is idle. If an active event has
    // 86400 and the new configuration says 43200, the metadata keeps 86400 here.
    if (meta.generalState == PostcardGeneralState::Idle && meta.duration != _config.meta.durationSec) {
        meta.duration = _config.meta.durationSec;
        SaveCommon();
    }
    _awards.UseNewAwards(_config.awards);
    _avatars.UseNewAvatars(_config.avatars);
    if (IPostcardPackages* builder = _controller.PackagesBuilder()) {
        builder->PrepareUpdates(MetaData().packagesData, _config.packages);
        if (events::CommonEventPackagesController* packages = PackagesController()) {
            // The package controller gets a pointer into the metadata, not a list of its own, so
            // the metadata entry has to stay in place while the controller uses it.
            packages->SetNewUpdates(&MetaData().packagesData.update);
        }
    }
    // Conditions restart with the new list while they have not been passed, or when they are
    // running and not yet reached. Once passed and no longer running, a new configuration does not
    // ask for them again.
    if (!MetaData().HasFlag(PostcardEventFlags::ConditionsPassed) ||
        (_startConditions->IsStarted() && !_startConditions->IsReached())) {
        _startConditions->Restart(MakeConditionList(_config));
    }
    // Conditions passed on another device may have been held back because this configuration had
    // an impossible one. A new configuration without it lets the event go on from here.
    if (MetaData().HasFlag(PostcardEventFlags::ConditionsPassedFromSync) && !HasImpossibleCondition(_config)) {
        _stateController.AfterConditionsReached(false);
    }
}

std::pair<NextLevelRequestStatus, std::vector<events::EventPlayRequest>> PostcardEvent::GetNextLevels(uint32_t limit) {
    if (IsFinished(GeneralState())) return {NextLevelRequestStatus::EventFinished, {}};
    // An unwatched award closes the stage to further play: no levels are given until
    // `ShowRewardsPopup` has marked the step as watched. The finished check stands first, so a
    // finished event with an unwatched award answers `EventFinished`.
    if (_progress.IsUnwatchedAward()) return {NextLevelRequestStatus::StageComplete, {}};
    std::vector<events::EventPlayRequest> requests = _progress.GetNextLevels(limit);
    if (requests.empty()) return {NextLevelRequestStatus::StageComplete, {}};
    return {NextLevelRequestStatus::Success, std::move(requests)};
}

// Checks that the current Banner package can really supply a view for this device before handing
// out `_banner`. Each failed check on the package's content is reported and gives an empty
// template.
PostcardBannerTemplate PostcardEvent::BannerGetter() {
    events::SubControllerPackages* packages = _controller.Packages();
    const events::MasterConfigEventPackage* banner = nullptr;
    for (const events::MasterConfigEventPackage& package : MetaData().packagesData.current) {
        if (package.packageType == events::EventPackageType::Banner) banner = &package;
        if (banner) break;
    }
    if (!packages || !banner) return {};
    const std::shared_ptr<PostcardEventBannerData> data = packages->GetBundleResource<PostcardEventBannerData>(
        events::EventPackageType::Banner, banner->packageId, EventId(), std::string(Constants::BundlePath::BannerData));
    if (!data) {
        PostcardAnalytics::PackageInvalid(_analyticsEventMeta, *banner, "Has no BannerData");
        return {};
    }
    // The path is chosen for a tablet or a phone, so a package can be usable on one and rejected
    // on the other.
    if (data->GetBannerPath(core::ScreenUtils::IsTablet()).empty()) {
        PostcardAnalytics::PackageInvalid(_analyticsEventMeta, *banner, "Has no BannerView path");
        return {};
    }
    // The view itself is the banner half's; it was registered with the package.
    return _banner;
}

SpritePtr PostcardEvent::GetCustomAward(uint32_t stageId) const {
    events::SubControllerPackages* packages = _controller.Packages();
    // `_bundle` holds the path of the picture list, so there is no picture before `SetBundle` or
    // after `UnregisterAll`.
    if (!packages || !_bundle) return nullptr;
    // The package the event runs on now, not the configuration's newer one that may not be here yet.
    const events::MasterConfigEventPackage* resources = nullptr;
    for (const events::MasterConfigEventPackage& package : MetaData().packagesData.current) {
        if (package.packageType == events::EventPackageType::Resources) {
            resources = &package;
            break;
        }
    }
    if (!resources) return nullptr;
    // Every card asks for its picture as the screen opens: one opening of the package serves them all.
    const std::pair version{resources->packageId, resources->updatedAtUnix};
    // An empty optional differs from any pair, so the first call loads. Later calls load again
    // only when the id or the update time changes: with {12, 500} cached, {12, 500} is served from
    // the map and {12, 600} opens the package.
    if (_customAwardsPackage != version) {
        const BundlePtr bundle =
            packages->OpenBundle(events::EventPackageType::Resources, resources->packageId, EventId());
        // A package that does not open leaves the key as it was, so the next call tries again.
        if (!bundle) return nullptr;
        _customAwards.clear();
        if (const auto sprites = bundle->LoadSettings<PostcardEventPostcardSpritesScriptable>(_bundle->postcardsPath)) {
            for (const QualityAward& award : sprites->awardsSprites) {
                // When a quality is listed twice, its first entry wins and the second sprite is
                // not loaded.
                if (!_customAwards.contains(award.quality)) {
                    _customAwards.emplace(award.quality, bundle->LoadSprite(award.spritePath));
                }
            }
        }
        bundle->Unload();
        // The key is set even if the settings did not load and the map is empty. This version then
        // answers null without opening the package again, until the version changes or
        // `UnregisterAll` clears the key.
        _customAwardsPackage = version;
    }
    const auto found = _customAwards.find(static_cast<int32_t>(stageId));
    return found == _customAwards.end() ? nullptr : found->second;
}

platform::AnalyticsParams PostcardEvent::GetAdditional() const {
    return PostcardAnalytics::GetAdditionsDict(this).value_or(platform::AnalyticsParams());
}

void PostcardEvent::UnregisterAll() {
    _banner = {};
    _bundle.reset();
    // The key has to go together with the pictures. If it stayed, `GetCustomAward` would take the
    // empty map for a loaded one and answer null for this version.
    _customAwardsPackage.reset();
    _customAwards.clear();
}

// Applies a checked balance: stage count first, then progress, then segment and first-time grants,
// and the saves at the end. A null balance changes nothing, so the event goes on with what it had.
void PostcardEvent::SetBalance(std::shared_ptr<const PostcardEventBalanceData> balance, bool segmentChanged,
                               uint8_t newSegment) {
    if (!balance) return;
    PostcardEventData& record = _dataProvider.Record();
    const auto stages = static_cast<uint32_t>(balance->stages.size());
    const bool stagesChanged = record.stagesCount != stages;
    if (stagesChanged) record.stagesCount = stages;
    // Taken before `balance` is moved from. The fields read through it below need the object
    // alive, so the progress controller must keep its share of it.
    const PostcardEventBalanceData& applied = *balance;
    _progress.ApplyBalance(std::move(balance), false);
    PostcardEventMetaData& meta = MetaData();
    if (segmentChanged) meta.segment = newSegment;
    // Marks the one time the mode and the initial keys are taken from a balance. An event whose
    // banner has been shown does not count as new, even without `BalanceApplied`.
    const bool first =
        !meta.HasFlag(PostcardEventFlags::BannerShown) && !meta.HasFlag(PostcardEventFlags::BalanceApplied);
    if (first) {
        // The initial keys are written with the mode, before the flag reaches the module record: a kill between the
        // two writes leaves the mode stored, and the keys are not granted again.
        const bool granted = record.levelsMode == 1;
        record.levelsMode = applied.meta.levelsMode;
        meta.SetFlag(PostcardEventFlags::BalanceApplied);
        // With a stored mode of 0 and a balance of mode 1 with 5 initial keys, 5 are added. If the
        // stored mode was already 1, `granted` is true and none are added, though the flag is set
        // all the same.
        if (!granted && applied.meta.levelsMode == 1 && applied.meta.initialKeysValue != 0) {
            _progress.Currency().AddCurrency(applied.meta.initialKeysValue, "initial", false, true);
        }
    }
    _controller.Processor().InvokeLevelsValidated(EventId(), meta.segment);
    // The event's record goes first, for the reason given above. A change of segment alone writes
    // just the module's metadata, as the segment lives there.
    if (first || stagesChanged) _dataProvider.Save();
    if (first || segmentChanged) SaveCommon();
}

void PostcardEvent::DoTerminate() {
    _startConditions->Abort();
    _terminator.Stop();
}

void PostcardEvent::OnBannerShown(const std::string& bannerType, const std::string&) {
    _stateController.OnBannerShown(bannerType);
}

bool PostcardEvent::TryShowPromoPopupFromStartScreen(Action onDone) {
    const PostcardEventMetaData& meta = MetaData();
    // Both flags are needed to release the popup: with the conditions passed but the banner's
    // unlock animation not yet shown, the event still counts as held.
    const bool gradualHeld = _gradualLaunch && _gradualLaunch->IsConditionsExist() &&
                             !(meta.HasFlag(PostcardEventFlags::GradualConditionsPassed) &&
                               meta.HasFlag(PostcardEventFlags::GradualBannerAnimationShown));
    const events::EventPromoPopupGate gate{
        .isReady = IsActive(meta.generalState) && _isCanShowFullUi,
        .isSeen = meta.HasFlag(PostcardEventFlags::ScreenShown) || meta.HasFlag(PostcardEventFlags::PromoPopupShown),
        .mode = _controller.PromoPopupShowMode(),
        .isTypePromoShown = _controller.CommonData().HasFlag(PostcardCommonFlags::PromoPopupShown),
        .isGradualHeld = gradualHeld,
        .isGone = IsTerminated(),
    };
    IPostcardUi* ui = _controller.Ui();
    // On this path `onDone` is not called; the false result tells the caller that no popup took
    // over.
    if (!gate.CanShow() || !ui) return false;
    return ui->OpenPromoPopup(*this, "g_startscreen", {this, [this] { _stateController.OnPromoPopupOpen(); }},
                              {this,
                               [this, onDone] {
                                   // The state controller hears of the closing before `onDone`, so
                                   // what the caller does next meets the updated state.
                                   _stateController.OnPromoPopupClosed();
                                   onDone();
                               }},
                              true);
}

bool PostcardEvent::TryShowFinishPopupFromStartScreen(Action onDone) {
    IPostcardUi* ui = _controller.Ui();
    if (!ui || !IsFinished(GeneralState()) || !_isCanShowFullUi ||
        MetaData().HasFlag(PostcardEventFlags::FinishPopupShown) || IsTerminated()) {
        return false;
    }
    const Action onOpen{this, [this] { _stateController.OnFinishPopupOpen(); }};
    const Action onClosed{this, [this, onDone] {
                              _stateController.OnFinishPopupClosed();
                              onDone();
                          }};
    // The opener is picked as a member pointer, so the won and the lost popup share the same
    // conditions and callbacks, and both methods must keep one signature.
    return (ui->*SelectFinishPopupMethod())(*this, "g_startscreen", onOpen, onClosed, true);
}

PostcardEvent::FinishPopupOpener PostcardEvent::SelectFinishPopupMethod() const {
    return MetaData().finishReason == PostcardFinishReason::Complete ? &IPostcardUi::OpenFinishPopupWin
                                                                     : &IPostcardUi::OpenFinishPopupLose;
}

bool PostcardEvent::IsAvatars() const {
    return _controller.IsAvatars() && _avatars.IsAvatars() && _progress.IsAvatars();
}

// Chains the reward popup, the avatar popup and the completion call, each started by the closing
// of the one before. A step with nothing to show falls through to the next, so `onClosed` is still
// reached.
void PostcardEvent::ShowRewardsPopup(Action onClosed) {
    std::vector<PostcardEventBalanceReward> rewards;
    if (const events::SubControllerRewards* claim = _controller.Rewards(); claim && _progress.IsUnwatchedReward()) {
        // Rewards that the claim controller cannot show are left out of the popup. If none remain
        // and there is no award, the popup is skipped and the step is marked as watched directly.
        for (const PostcardEventBalanceReward& reward : _progress.UnwatchedRewards()) {
            if (claim->CanShowReward(static_cast<events::EventsRewardType>(reward.rewardType))) {
                rewards.push_back(reward);
            }
        }
    }
    const bool hasAward = _progress.IsUnwatchedAward();
    const bool hasAvatar = _progress.IsUnwatchedAvatar();
    // The ids are read now and carried by value, because `ApplyWatchedStep` runs before the avatar
    // step needs its id.
    const std::optional<uint32_t> awardId = hasAward ? _progress.UnwatchedAward() : std::nullopt;
    const std::optional<uint32_t> avatarId = hasAvatar ? _progress.UnwatchedAvatar() : std::nullopt;
    IPostcardUi* ui = _controller.Ui();
    // The step is stored as watched once its popup has closed: a kill while the player reads it brings it back at the
    // next opening, where what was claimed at the win shows again and nothing is claimed twice.
    if ((!rewards.empty() || awardId) && ui &&
        ui->OpenRewardPopup(*this, "ge_screen", awardId, rewards, _progress.UnwatchedHold(), {},
                            {this,
                             [this, avatarId, onClosed] {
                                 _progress.ApplyWatchedStep();
                                 ShowAvatarStep(avatarId, onClosed);
                             }},
                            true, 0)) {
        return;
    }
    // Whatever opens or not, the closing step runs, so the screen never waits for a popup that never came.
    _progress.ApplyWatchedStep();
    ShowAvatarStep(avatarId, onClosed);
}

void PostcardEvent::ShowAvatarStep(std::optional<uint32_t> avatarId, Action onClosed) {
    IPostcardUi* ui = _controller.Ui();
    // The controller's `IsAvatars` returns false, which makes the event's own check false too, so
    // this step currently passes straight on to `CloseRewardsStep`.
    if (IsAvatars() && avatarId && ui &&
        ui->OpenRewardAvatarPopup(*this, "ge_screen", avatarId, {},
                                  {this, [this, onClosed] { CloseRewardsStep(onClosed); }}, true)) {
        return;
    }
    CloseRewardsStep(onClosed);
}

void PostcardEvent::CloseRewardsStep(Action onClosed) {
    // Completion is announced only after the last popup of the step, and before `onClosed`, so the
    // screen resumes with the completion already handled.
    if (_progress.IsComplete()) _progress.CompleteCall();
    onClosed();
}

void PostcardEvent::RequestStartLevel(uint32_t global, uint32_t stage, uint32_t local, Ref<Node> playButton) {
    std::optional<events::EventPlayRequest> request = _progress.GetPlayRequest(global, stage, local);
    IPostcardLevels* levels = _controller.Levels();
    // A position for which the progress gives no request, or a levels part that is not bound,
    // makes the tap do nothing.
    if (!request || !levels) return;
    request->playButton = std::move(playButton);
    levels->InvokeRequestLevelStart(*this, std::move(*request));
}

void PostcardEvent::RequestStartAnyLevel(Ref<Node> playButton) {
    if (IPostcardLevels* levels = _controller.Levels())
        levels->InvokeRequestLevelStartAny(*this, std::move(playButton));
}

void PostcardEvent::HotApplySyncData(const PostcardCurrentEventSyncData& data) {
    // Data from a device that had not selected a segment is ignored as a whole, before anything is
    // written.
    if (!data.HasFlag(PostcardEventFlags::SegmentSelected)) return;
    PostcardEventMetaData& meta = MetaData();
    // Copies, because the metadata is overwritten just below while the later choices depend on
    // what this device had before the merge.
    const uint64_t localFlags = meta.flags;
    const PostcardGeneralState localState = meta.generalState;
    const uint8_t localSegment = meta.segment;
    const uint32_t levelBefore = _progress.CurrentLevelIndexGlobal();
    const uint32_t stageBefore = _progress.CurrentStageIndex();
    const bool hadSegment = (localFlags & PostcardEventFlags::SegmentSelected) != 0;

    meta.generalState = data.generalState;
    meta.finishReason = data.finishReason;
    // The earlier start wins, and a local 0 means no start yet. With 1000 here and 900 incoming,
    // 900 is taken; with 900 here and 1000 incoming, 900 stays. The duration follows the same
    // rule, so the shorter one is kept.
    const bool takesStart = meta.startDate == 0 || meta.startDate > data.startDate;
    if (takesStart) meta.startDate = data.startDate;
    if (meta.duration == 0 || meta.duration > data.duration) meta.duration = data.duration;
    uint64_t flags = data.flags | (localFlags & PostcardEventFlags::KeptBySync);
    // The mark of a start counted on UTC goes with the start that is kept, or the start would be read in the wrong
    // zone, or moved to UTC a second time.
    if (!takesStart) flags = (flags & ~PostcardEventFlags::DatesOnUtc) | (localFlags & PostcardEventFlags::DatesOnUtc);
    // Remembers that the pass came from elsewhere, so `UpdateConfig` can resume the launch if this
    // configuration stops it now.
    if ((data.flags & PostcardEventFlags::ConditionsPassed) && !(localFlags & PostcardEventFlags::ConditionsPassed)) {
        flags |= PostcardEventFlags::ConditionsPassedFromSync;
    }
    meta.flags = flags;
    SaveCommon();

    PostcardEventData& record = _dataProvider.Record();
    // Onboarding moves forward only. The object holds the value it was built with, so it is
    // rebuilt after the stored one is raised.
    if (data.onboarding > record.onboarding) {
        _dataProvider.SetOnboarding(data.onboarding);
        MakeOnboarding(data.onboarding);
    }
    // Completion is only ever added: data from a device that has not completed the event cannot
    // undo it here.
    if (data.isCompleted) record.progressData.isCompleted = true;

    const bool syncLevels = _controller.IsSyncLevelsInProgress();
    if (hadSegment) {
        // The higher segment wins. With 2 here, an incoming 3 replaces the progress, an incoming 2
        // is merged with it, and an incoming 1 can only raise the currency. For 3 the balance is
        // read first: if it is not usable, the local segment and progress stay together, since
        // progress of one segment does not fit the balance of another.
        if (data.segment > localSegment) {
            if (std::shared_ptr<const PostcardEventBalanceData> balance = ReadBalance(data.segment)) {
                MetaData().segment = data.segment;
                _progress.HotOverrideBySyncData(data, syncLevels);
                _progress.ApplyBalance(std::move(balance), true);
            }
        } else if (data.segment == localSegment) {
            _progress.HotMergeBySyncData(data, syncLevels);
            _progress.FillCommonData(true);
        } else if (data.currency > _progress.Currency().CurrentBalance()) {
            _progress.Currency().SetCurrency(data.currency, true);
        }
    } else {
        // With no segment chosen here there is no local progress to weigh, so the incoming one is
        // taken whole. No balance is applied at this point.
        MetaData().segment = data.segment;
        _progress.HotOverrideBySyncData(data, syncLevels);
    }
    _dataProvider.Save();

    if (hadSegment) {
        // The finish popup was already seen on one of the devices, so the banner has nothing left
        // to lead to and is asked to hide.
        if (MetaData().HasFlag(PostcardEventFlags::FinishPopupShown)) {
            if (IPostcardBanner* banner = _controller.Banner()) banner->RequestHideBanner(EventId());
        } else if (localState == PostcardGeneralState::Active) {
            // The merge may have completed the progress or moved the finish date, so both checks
            // start again with the merged values. `localState` is the state before the merge: an
            // event that was not active here is left alone.
            _finishConditions.StartCheckComplete([this] { return _progress.IsComplete(); }, _progress.Complete);
            _finishConditions.StartCheckTimeout(FinishDate(), DatesClock());
            EventStateChanged.Raise();
        }
    } else if (!HasImpossibleCondition(_config)) {
        // The other device had already passed the conditions, so the event moves on without
        // waiting for them here.
        _stateController.AfterConditionsReached(false);
    }
    // The local level, stage and segment passed at the end are the ones saved before the merge,
    // while the current level is read after it.
    PostcardAnalytics::OnSyncCurrent(data.eventId, data.generalState, _progress.CurrentLevelIndexGlobal(),
                                     data.currentStageIndex, data.segment, levelBefore, stageBefore, localSegment);
}

}  // namespace veltrix::postcard
