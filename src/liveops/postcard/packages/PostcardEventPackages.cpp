/*
 * Brings an event's four packages from download to launch. A validator opens its package, reports
 * what is missing and hands the content to the matching `Register` call, which passes it to the
 * event or the controllers, marks the package as registered and tries to launch. A cross validator
 * then checks what Levels and Resources need from one another, and its success is marked in the
 * same way. The packages controller creates and connects these objects for one event, and
 * `PostcardPackages::Build` ties it to the registrar and the screen opener. The registrar has to
 * exist first, since the validators' callbacks lead to it.
 */
#include "liveops/postcard/packages/PostcardEventPackages.h"

#include <fmt/format.h>

#include "core/app/ApplicationUtils.h"
#include "liveops/events/packages/MissingTexts.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/PostcardExt.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/banner/PostcardEventUiBanner.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "themes/BundleThemesProvider.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::postcard {

using events::EventPackageType;
using events::MasterConfigEventPackage;

namespace {

/// A package of that type even where the configuration lacks one, so that the validator reports what it cannot find.
MasterConfigEventPackage CurrentOrEmpty(const PostcardEvent& event, EventPackageType type) {
    return events::PackageOfTypeOrEmpty(event.MetaData().packagesData.current, type);
}

}  // namespace

// Validators.

PostcardValidatorBanner::PostcardValidatorBanner(MasterConfigEventPackage package,
                                                 events::SubControllerPackages& packages,
                                                 events::AnalyticsEventMeta meta, PostcardValidBannerDelegate onValid)
    : CommonEventBannerValidator(std::move(package), packages, std::move(meta), Constants::BundlePath::BannerData,
                                 &PostcardEventUiBanner::ElementOf, std::move(onValid)) {}

PostcardValidatorResources::PostcardValidatorResources(MasterConfigEventPackage package,
                                                       events::SubControllerPackages& packages,
                                                       events::AnalyticsEventMeta meta,
                                                       PostcardValidResourcesDelegate onValid)
    : CommonEventResourcesValidator(std::move(package), packages, std::move(meta), Constants::BundlePath::BundleData,
                                    &RequiredPaths, std::move(onValid)) {}

// Gives the paths that the bundle has to contain. An empty result means refusal, with the reason
// in `error`. Ten paths are needed for each bundle and the promo popup may add one more.
std::vector<std::string> PostcardValidatorResources::RequiredPaths(const PostcardEventBundleData& bundle,
                                                                   std::string& error) {
    const events::RequiredPath required[] = {
        {&bundle.uiSceneSettingsPath, "Has no UiSceneSettingsPath"},
        {&bundle.themesPath, "Has no ThemesPath"},
        {&bundle.soundsPath, "Has no SoundsPath"},
        {&bundle.tutorialsPath, "Has no TutorialsPath"},
        {&bundle.eventScreenSettingsPath, "Has no EventScreenPath"},
        {&bundle.rewardsPath, "Has no RewardsPath"},
        {&bundle.finishContentLosePath, "Has no FinishContentLosePath"},
        // The win popup needs its content as much as the lose popup does.
        {&bundle.finishContentWinPath, "Has no FinishContentWinPath"},
        {&bundle.postcardsPath, "Has no postcards path"},
        {&bundle.winScreenPromoWidgetScriptablePath, "Has no WinScreenPromoWidgetScriptablePath"},
    };
    // Looked for in another order than they are checked.
    if (events::NonEmptyPaths(required, error).empty()) return {};
    std::vector<std::string> paths = {bundle.uiSceneSettingsPath,
                                      bundle.themesPath,
                                      bundle.soundsPath,
                                      bundle.tutorialsPath,
                                      bundle.rewardsPath,
                                      bundle.finishContentLosePath,
                                      bundle.postcardsPath,
                                      bundle.eventScreenSettingsPath,
                                      bundle.winScreenPromoWidgetScriptablePath,
                                      bundle.finishContentWinPath};
    // The popup type decides which content path must be filled: `Default` needs `promoContentPath`
    // and gives eleven paths, `None` needs neither and leaves ten. The path of a type that is not
    // chosen may stay empty without an error. A new type needs its case here, or its content goes
    // unchecked.
    switch (bundle.promoPopupType) {
        case PostcardPromoPopupType::Default:
        case PostcardPromoPopupType::DefaultWithCloseButton:
            if (bundle.promoContentPath.empty()) {
                error = "Has no PromoContentPath";
                return {};
            }
            paths.push_back(bundle.promoContentPath);
            break;
        case PostcardPromoPopupType::WithGradientAndCloseButton:
        case PostcardPromoPopupType::WithGradient:
            if (bundle.promoWithGradientContentPath.empty()) {
                error = "Has no PromoWithGradientContentPath";
                return {};
            }
            paths.push_back(bundle.promoWithGradientContentPath);
            break;
        case PostcardPromoPopupType::None: break;
    }
    return paths;
}

void PostcardValidatorResources::Validate() {
    std::optional<events_ui::LoadedEventResources<PostcardEventBundleData>> loaded = LoadResources();
    // Without loaded resources nothing reaches the registrar, and the package stays unregistered.
    if (!loaded) return;
    // The popup for a gradual launch is optional: with one of its two paths empty the package is
    // still valid, and the flag says that there is no popup. Read here because `data` is moved
    // away in the call below.
    const bool hasGradualPopup = !loaded->data->gradualLaunchLockedPopupContent.empty() &&
                                 !loaded->data->gradualLaunchLockedPopupBackgroundSettingsPath.empty();
    Succeed(std::move(loaded->data), std::move(loaded->content.scene), std::move(loaded->content.themes),
            std::move(loaded->content.sounds), hasGradualPopup);
}

namespace {

namespace Keys = Constants::Localization::Keys;
namespace Notices = Constants::Notifications;

/// The module's own keys, looked up without the game's texts behind them. Left out: the counter mask, which falls
/// back to the plain amount; the gradual launch's keys, named by each condition; the avatar popups, which this game
/// never opens; and the keys that the Resources package's templates name.
constexpr std::string_view kRequiredKeys[] = {
    Keys::EventTitle,
    Keys::TimerD,
    Keys::TimerH,
    Keys::TimerM,
    Keys::TimerS,
    Keys::CounterK,
    Keys::CounterM,
    Keys::Banner::TextPlay,
    Keys::Banner::TextCompleted,
    Keys::Widget::Text,
    Keys::Widget::ToEvent,
    Keys::Widget::TitleProgress,
    Keys::Widget::LevelsProgress,
    Keys::GradualLaunch::BannerMask,
    Keys::GradualLaunch::PopupMask,
    Keys::GradualLaunch::WidgetMask,
    Keys::Tutorial::Title,
    Keys::Tutorial::ButtonNext,
    Keys::Tutorial::ButtonOk,
    Keys::Rewards::Title,
    Keys::Rewards::ButtonNext,
    Keys::Rewards::ButtonOk,
    Keys::Promo::Text,
    Keys::Promo::ButtonPlay,
    Keys::Promo::ButtonOk,
    Keys::FinishWin::Title,
    Keys::FinishWin::Text,
    Keys::FinishWin::ButtonOk,
    Keys::FinishLose::Title,
    Keys::FinishLose::Timer,
    Keys::FinishLose::Text,
    Keys::FinishLose::ButtonOk,
    Notices::EventStart::TitleKey,
    Notices::EventStart::TextKey,
    Notices::EventDayLast::TitleKey,
    Notices::EventDayLast::TextKey,
    Notices::EventDay2::TitleKey,
    Notices::EventDay2::TextKey,
    Notices::EventLeft3::TitleKey,
    Notices::EventLeft3::TextKey,
    Notices::EventLeft5::TitleKey,
    Notices::EventLeft5::TextKey,
};

}  // namespace

// Returns the keys as the code names them, not their swaps. If a is swapped to b and the files
// hold a alone, a is reported. The views point into the constant table above and stay valid after
// the call.
std::vector<std::string_view> PostcardValidatorLocalization::MissingKeys(
    const localization::LocalizationTextFiles& texts, const PostcardLocalizationKeysSwapDictionary& swaps) {
    std::vector<std::string_view> missing;
    for (const std::string_view key : kRequiredKeys) {
        // A swapped key is read under its swap.
        std::string lookup(key);
        // On a miss `lookup` keeps the original key, so one call covers swapped and unswapped
        // keys.
        swaps.TryGetValue(lookup, lookup);
        const std::string_view resolved = lookup;
        if (!texts.MissingKeys({&resolved, 1}).empty()) missing.push_back(key);
    }
    return missing;
}

void PostcardValidatorLocalization::Validate() {
    // The three results live outside the callback, because it can end early at several points and
    // has no other way to say why. An empty `error` is the sign of success.
    std::string error;
    std::shared_ptr<localization::LocalizationTextFiles> texts;
    PostcardLocalizationKeysSwapDictionaryPtr swaps;
    const bool opened = WithBundle([&](const Bundle& bundle) {
        texts = localization::LocalizationTextFiles::Load(bundle, Constants::BundlePath::LocalizationData);
        if (!texts) {
            error = "Has no Localization";
            return;
        }
        const auto data =
            bundle.LoadSettings<PostcardLocalizationSwapDictData>(Constants::BundlePath::LocalizationSwapDictData);
        if (!data) {
            error = "Has no swap dict";
            return;
        }
        // Keeps a null list apart from an empty one: the first is refused by `Validate` below, the
        // second is a package that swaps nothing.
        std::optional<std::vector<LocalizationItem>> items;
        if (data->array) {
            items.emplace();
            for (const PostcardLocalizationSwapDictData::Item& item : *data->array) {
                items->push_back({item.key, item.value});
            }
        }
        swaps = std::make_shared<PostcardLocalizationKeysSwapDictionary>(std::move(items));
        std::string swapError;
        if (!swaps->Validate(swapError)) {
            error = "swap dict error: " + swapError;
            return;
        }
        // Has to come before `MissingKeys`: with the map still empty, swapped keys would be looked
        // for under their own names and reported by mistake.
        swaps->InitDictionary();
        // The postcard's texts have no fallback: a key left out would show as nothing.
        error = events::RefuseMissingTexts(
            fmt::format("[validator.localization] {}", Constants::BundlePath::LocalizationData),
            MissingKeys(*texts, *swaps));
    });
    // Covers a bundle that could not be opened, where the callback has not set a reason itself.
    if (!opened) error = "Has no Localization";
    if (!error.empty()) {
        Invalid(error);
        return;
    }
    Succeed(std::move(texts), std::move(swaps));
}

// Decodes a balance and applies the checks below to it. What goes wrong is told through the two
// callbacks, so the rules here stay apart from where the reports are sent.
std::shared_ptr<const PostcardEventBalanceData> PostcardValidatorLevels::ValidateBalanceBytes(
    const std::optional<Bytes>& bytes, const std::string& name, uint32_t expectedStages,
    const std::function<void(std::string_view)>& invalid, const std::function<void(std::string_view)>& exception) {
    const auto check = [expectedStages](const PostcardEventBalanceData& balance, std::string& error) {
        // The general check comes first; those after it add the rules that depend on the event and
        // on its mode.
        if (!PostcardEventBalanceDataExt::IsValid(&balance, error)) return false;
        // An `expectedStages` of 0 switches the count check off. With 5 expected, a balance of 4
        // stages fails; with 0 both pass.
        if (expectedStages != 0 && balance.stages.size() != expectedStages) {
            error = "wrong-stages-count";
            return false;
        }
        // The rules from here on concern the keys mode, so a balance without it is finished.
        if (!balance.IsThroughProgress()) return true;
        if (balance.payments.empty()) {
            error = "wrong-payments-count";
            return false;
        }
        for (size_t stage = 0; stage < balance.stages.size(); ++stage) {
            const std::vector<PostcardEventBalanceLevel>& levels = balance.stages[stage].levels;
            for (size_t level = 0; level < levels.size(); ++level) {
                // In the keys mode an unlock value of 0 is refused. The indexes in the message
                // count from 0: "wrong-unlock-value[1][0]" is the first level of the second stage.
                if (levels[level].unlock != 0) continue;
                error = fmt::format("wrong-unlock-value[{}][{}]", stage, level);
                return false;
            }
        }
        return true;
    };
    return events::ReadCheckedBalance<PostcardBalanceSerializer, PostcardEventBalanceData>(bytes, name, check, invalid,
                                                                                           exception);
}

std::shared_ptr<const PostcardEventBalanceData> PostcardValidatorLevels::TryReadAndValidateBalances(
    const std::string& name, uint32_t expectedStages) const {
    const std::optional<Bytes> bytes =
        Packages().GetKvrResourceBytes(EventPackageType::Levels, Package().packageId, name);
    // Content that breaks a rule and content that cannot be read go to analytics as different
    // events; the second carries `parse_error`.
    return ValidateBalanceBytes(
        bytes, name, expectedStages,
        [this](std::string_view message) { PostcardAnalytics::PackageInvalid(Meta(), Package(), message); },
        [this](std::string_view message) {
            PostcardAnalytics::PackageException(Meta(), Package(), message, events::ExceptionReason::parse_error);
        });
}

void PostcardValidatorLevels::Validate() {
    // A running event has saved its number of stages, and a new balance must have the same number
    // for the saved progress to fit it. An event that is not active has nothing to match, so 0
    // lifts the check.
    const uint32_t expected = IsActive(_event.GeneralState()) ? _event.Progress().EventData().stagesCount : 0;
    // Every failed read reports itself.
    SucceedWithSegmentBalance<PostcardEventBalanceData>(
        Constants::Path::DefaultBalancePath, _event.GetSegment(),
        [this, expected](const std::string& name) { return TryReadAndValidateBalances(name, expected); });
}

// The keys mode's cross check.

void PostcardEventThroughProgressCrossValidator::Succeed() {
    // Both flags are set before the callback, which leads to the registrar and may launch the
    // event.
    _isValidated = true;
    _isValid = true;
    if (_onValid) _onValid();
}

void PostcardEventThroughProgressCrossValidator::Failure() {
    // A failed check counts as not done, not as done and invalid, so it can run again once the
    // packages have been replaced. The signal comes last, when the flags already say so.
    _isValidated = false;
    _isValid = false;
    Fail.Raise();
}

// Decides whether the event runs in the keys mode and, if it does, whether Resources has the
// content for that mode. It reads the balance bytes from the package itself, so it does not depend
// on what the event has been given so far.
void PostcardEventThroughProgressCrossValidator::Validate() {
    bool isDefault = false;
    const std::string name = BalanceHelper::GetBalancePath(_event.GetSegment(), isDefault);
    const std::optional<Bytes> bytes = _packages.GetKvrResourceBytes(EventPackageType::Levels, _levels.packageId, name);
    if (!bytes) {
        PostcardAnalytics::PackageInvalid(_meta, _levels, "balance bytes are null. path: " + name);
        Failure();
        return;
    }
    std::string decodeError;
    const std::optional<PostcardEventBalanceData> balance =
        PostcardBalanceSerializer::TryDeserialize<PostcardEventBalanceData>(*bytes, &decodeError);
    if (!balance) {
        PostcardAnalytics::PackageException(_meta, _levels,
                                            fmt::format("cant deserialize. path: {} e: {}", name, decodeError),
                                            events::ExceptionReason::parse_error);
        Failure();
        return;
    }
    // A running event keeps the mode it was started with, whatever a newer balance says. With a
    // saved `levelsMode` of 0 and a balance in the keys mode, the event stays out of it and the
    // widget paths are not asked for. Before the start the balance decides.
    const bool throughProgress =
        IsActive(_event.GeneralState()) ? _event.Progress().EventData().levelsMode == 1 : balance->IsThroughProgress();
    // Outside the keys mode the wallet, the "get more" popup and the win screen widget are not
    // required, so Resources may lack them.
    if (!throughProgress) {
        Succeed();
        return;
    }
    const auto data = _packages.GetBundleResource<PostcardEventBundleData>(
        EventPackageType::Resources, _resources.packageId, _meta.eventId,
        std::string(Constants::BundlePath::BundleData));
    if (!data) {
        PostcardAnalytics::PackageInvalid(_meta, _resources, "Has no BundleData");
        Failure();
        return;
    }
    // These four paths are not in `RequiredPaths`, because the Resources validator cannot know the
    // mode, which comes from Levels or the saved progress.
    const events::RequiredPath required[] = {
        {&data->walletWidgetDataPath, "Has no WalletWidgetDataPath"},
        {&data->getMorePopupDataPath, "Has no GetMorePopupDataPath"},
        {&data->winScreenWidgetBasePath, "Has no WinScreenWidgetBasePath"},
        {&data->winScreenWidgetContentPath, "Has no WinScreenWidgetContentPath"},
    };
    std::string error;
    const std::vector<std::string> paths = events::NonEmptyPaths(required, error);
    if (!error.empty()) {
        PostcardAnalytics::PackageInvalid(_meta, _resources, error);
        Failure();
        return;
    }
    // A filled path proves nothing about the asset behind it, so the bundle is searched as well.
    if (std::optional<std::string> missing =
            events::FindMissingBundlePaths(_packages, _resources, _meta.eventId, paths)) {
        PostcardAnalytics::PackageInvalid(_meta, _resources, *missing);
        Failure();
        return;
    }
    Succeed();
}

// Registration.

PostcardEventPackagesRegistrar::PostcardEventPackagesRegistrar(PostcardController& controller, SubControllerUi* ui,
                                                               uint32_t eventId)
    : CommonEventPackagesRegistrarBase({events::kEventPackageTypes[0], events::kEventPackageTypes[1],
                                        events::kEventPackageTypes[2], events::kEventPackageTypes[3]},
                                       true),
      _controller(controller),
      _ui(ui),
      _eventId(eventId) {}

// Content goes out first, the mark follows and the launch attempt comes last, as in the other
// `Register` calls: a launch may start at once and needs the content in place. A missing callback
// or localization controller is skipped and the package still counts as registered.
void PostcardEventPackagesRegistrar::RegisterBanner(PostcardBannerTemplate banner,
                                                    localization::LocalizationFilesPtr files,
                                                    events_ui::EventThemesProviderPtr themes) {
    if (_callbacks.setBanner) _callbacks.setBanner(std::move(banner));
    if (SubControllerLocalization* texts = _controller.Localization()) {
        texts->AddEventLocalizationBanner(_eventId, std::move(files));
    }
    // Stored as the banner's part, apart from the themes that `RegisterResources` adds for the
    // same event without a part.
    _controller.Themes().AddThemesProvider(_eventId, Constants::Themes::BannerPart, std::move(themes));
    MarkRegistered(EventPackageType::Banner);
    TryLaunch();
}

void PostcardEventPackagesRegistrar::RegisterResources(std::shared_ptr<const PostcardEventBundleData> bundle,
                                                       ui::UiSceneSettingsPtr scene,
                                                       events_ui::EventThemesProviderPtr themes,
                                                       sound::SoundEngineSettingsPtr sounds, bool hasGradualPopup) {
    if (_callbacks.setBundle) _callbacks.setBundle(std::move(bundle));
    // The UI gets the scene before the next line moves it into `_scene`; in the other order it
    // would be handed an empty pointer.
    if (_ui) _ui->AddSceneSettings(_eventId, scene);
    _scene = std::move(scene);
    _controller.Themes().AddThemesProvider(_eventId, std::move(themes));
    if (PostcardCommonSubControllerSounds* eventSounds = _controller.Sounds()) {
        eventSounds->AddSettings(_eventId, sounds);
    }
    MarkRegistered(EventPackageType::Resources);
    // Set before `TryLaunch`, so that a launch does not find the old value.
    _hasGradualPopup = hasGradualPopup;
    TryLaunch();
}

void PostcardEventPackagesRegistrar::RegisterLocalization(localization::LocalizationFilesPtr files,
                                                          PostcardLocalizationKeysSwapDictionaryPtr swapDictionary) {
    if (SubControllerLocalization* texts = _controller.Localization()) {
        texts->AddEventLocalizationFull(_eventId, std::move(files), std::move(swapDictionary));
    }
    MarkRegistered(EventPackageType::Localization);
    TryLaunch();
}

// `segmentChanged` and `segment` travel with the balance, so the event learns in one call which
// segment it was chosen for.
void PostcardEventPackagesRegistrar::RegisterLevels(std::shared_ptr<const PostcardEventBalanceData> balance,
                                                    bool segmentChanged, uint8_t segment) {
    if (_callbacks.setBalance) _callbacks.setBalance(std::move(balance), segmentChanged, segment);
    MarkRegistered(EventPackageType::Levels);
    TryLaunch();
}

// The cross check is a condition of its own beside the four packages, so it needs its own mark and
// its own launch attempt: it may be the last one to arrive.
void PostcardEventPackagesRegistrar::OnCrossValidationFinished() {
    MarkCrossValidated();
    TryLaunch();
}

void PostcardEventPackagesRegistrar::UnregisterAll() {
    // Undoes what the `Register` calls gave to the shared controllers. The three steps are passed
    // as callbacks, and they fetch the localization and sounds controllers when run, since either
    // may be absent.
    TakeBack({.texts =
                  [this] {
                      if (SubControllerLocalization* texts = _controller.Localization()) {
                          texts->RemoveEventLocalization(_eventId);
                      }
                  },
              .themes = [this] { _controller.Themes().RemoveThemesProvider(_eventId); },
              .resources =
                  [this] {
                      if (PostcardCommonSubControllerSounds* sounds = _controller.Sounds()) {
                          sounds->RemoveSettings(_eventId);
                      }
                      if (_ui) _ui->RemoveSceneSettings(_eventId);
                  }});
    // The event's own callback comes last, after `TakeBack` has been given the shared content.
    if (_callbacks.unregisterAll) _callbacks.unregisterAll();
}

// The packages controller.

PostcardEventPackagesController::PostcardEventPackagesController(PostcardController& controller, PostcardEvent& event,
                                                                 PostcardEventPackagesRegistrar& registrar,
                                                                 platform::IQuilUtils* utils)
    : _event(event) {
    events::SubControllerPackages* packages = controller.Packages();
    // Without a packages controller no validator is created and `Initialize` is not called, so
    // this object does nothing for the event.
    if (!packages) return;
    const events::AnalyticsEventMeta& meta = event.AnalyticsEventMeta();
    // The callbacks hold this handle and not the plain reference, so a validation that ends late
    // can find out that the registrar is gone.
    Ref<PostcardEventPackagesRegistrar> owner(&registrar);
    using Registrar = PostcardEventPackagesRegistrar;
    _banner =
        std::make_shared<PostcardValidatorBanner>(CurrentOrEmpty(event, EventPackageType::Banner), *packages, meta,
                                                  events::WhileRegistrarLives(owner, &Registrar::RegisterBanner));
    _resources = std::make_shared<PostcardValidatorResources>(
        CurrentOrEmpty(event, EventPackageType::Resources), *packages, meta,
        events::WhileRegistrarLives(owner, &Registrar::RegisterResources));
    _localization = std::make_shared<PostcardValidatorLocalization>(
        CurrentOrEmpty(event, EventPackageType::Localization), *packages, meta,
        events::WhileRegistrarLives(owner, &Registrar::RegisterLocalization));
    // Takes the event as well: the segment selects the balance, and the saved progress gives the
    // expected number of stages.
    _levels = std::make_shared<PostcardValidatorLevels>(CurrentOrEmpty(event, EventPackageType::Levels), *packages,
                                                        meta, event,
                                                        events::WhileRegistrarLives(owner, &Registrar::RegisterLevels));
    events::PackageValidators validators = events::WireValidators(*this, {_banner, _resources, _localization, _levels});

    _cross = std::make_shared<PostcardEventThroughProgressCrossValidator>(
        CurrentOrEmpty(event, EventPackageType::Resources), CurrentOrEmpty(event, EventPackageType::Levels), *packages,
        meta, event, Action(&registrar, [owner] {
            if (owner) owner->OnCrossValidationFinished();
        }));
    // Both packages count as unchecked again, so that both are checked once more after the next download.
    _cross->Fail.Subscribe(this, [this] {
        _levels->ResetFlags();
        _resources->ResetFlags();
    });
    // Names the two packages that the cross check draws on, the same two whose flags are reset
    // when it fails.
    events::CrossValidators cross{{_cross, {EventPackageType::Resources, EventPackageType::Levels}}};

    const PostcardEventPackagesData& data = event.MetaData().packagesData;
    // Comes after the validators and the reset on failure are connected, so that a check started
    // from here finds its listeners in place.
    Initialize(*packages, meta, data.current, data.update, std::move(validators), std::move(cross), utils);
    PackageDownloaded.Subscribe(this, [this](EventPackageType) { PostcardAnalytics::StateWait(_event); });
}

// The validators are shared, so dropping the pointers here need not end them. They are terminated
// explicitly, the cross validator too, whose failure callback captures `this`.
PostcardEventPackagesController::~PostcardEventPackagesController() {
    events::TerminateValidators({_banner.get(), _resources.get(), _localization.get(), _levels.get()});
    if (_cross) _cross->Terminate();
}

bool PostcardEventPackagesUpdatesPreparer::Prepare(PostcardEventPackagesData& data,
                                                   const std::vector<MasterConfigEventPackage>& configured,
                                                   PostcardController& controller) {
    const bool changed = events::CommonEventPackagesUpdatesPreparer::Prepare(data.current, data.update, configured);
    // Saved when something changed and not otherwise, so an unchanged configuration costs no
    // write.
    if (changed) controller.CommonData().SaveCommon();
    return changed;
}

// Opening the screen.

bool PostcardEventScreenOpener::IsCanTryOpenEventScreen(std::string& reason) const {
    // The tests run in order and the first that applies gives the reason: a terminated event that
    // has also shown its finish popup reports the termination. On success `reason` is cleared, so
    // text left from an earlier attempt does not remain.
    PostcardEvent& event = Ev();
    const PostcardEventMetaData& meta = event.MetaData();
    if (event.Terminator().IsTerminated()) {
        reason = "After event was terminated";
    } else if (!meta.HasFlag(PostcardEventFlags::ConditionsPassed)) {
        reason = "Before start conditions passed";
    } else if (meta.HasFlag(PostcardEventFlags::FinishPopupShown)) {
        reason = "After finish popup shown";
    } else if (meta.HasFlag(PostcardEventFlags::BannerShownAfterFinish)) {
        reason = "After visit main screen on finish event";
    } else {
        reason.clear();
        return true;
    }
    return false;
}

bool PostcardEventScreenOpener::IsInternetReachable() const {
    return core::ApplicationUtils::IsInternetConnection();
}

// Does nothing without a packages controller, as is the case in `UnsubscribeFromFails`, so the
// pair stays balanced. The same three callbacks have to be handed to both.
void PostcardEventScreenOpener::SubscribeToFails(const Callback<events::PackageCallbackReason>& onDownloadFail,
                                                 const Action& onValidationFail, const Action& onCrossValidationFail) {
    if (!_packages) return;
    _packages->DownloadFailReceived.Subscribe(onDownloadFail);
    _packages->ValidationFailReceived.Subscribe(onValidationFail);
    _packages->CrossValidationFailReceived.Subscribe(onCrossValidationFail);
}

void PostcardEventScreenOpener::UnsubscribeFromFails(const Callback<events::PackageCallbackReason>& onDownloadFail,
                                                     const Action& onValidationFail,
                                                     const Action& onCrossValidationFail) {
    if (!_packages) return;
    _packages->DownloadFailReceived.Unsubscribe(onDownloadFail);
    _packages->ValidationFailReceived.Unsubscribe(onValidationFail);
    _packages->CrossValidationFailReceived.Unsubscribe(onCrossValidationFail);
}

PostcardEventPackages PostcardPackages::Build(PostcardEvent& event) {
    PostcardEventPackages packages;
    auto registrar = std::make_unique<PostcardEventPackagesRegistrar>(_controller, _ui, event.EventId());
    // Takes a reference to the registrar, which therefore has to be created first.
    auto controller = std::make_unique<PostcardEventPackagesController>(_controller, event, *registrar,
                                                                        _controller.InitializationData().quilUtils);
    // The opener gets a plain pointer and does not own the controller. It is taken before the next
    // line moves the `unique_ptr`, after which `get()` would give null; the object itself stays
    // where it is.
    packages.screenOpener = std::make_shared<PostcardEventScreenOpener>(event, controller.get());
    packages.controller = std::move(controller);
    packages.registrar = std::move(registrar);
    return packages;
}

}  // namespace veltrix::postcard
