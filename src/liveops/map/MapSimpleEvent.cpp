/*
 * Ties one configured map event to its parts. The constructor binds the event to its stored
 * records and builds the parts; Initialize connects the package callbacks, starts the download and
 * then the state controller. Packages come back through SetBanner, SetBundle and SetBalance, and a
 * balance goes on to the progress part, which works out the player's place on the map.
 * UpdateConfig later carries a changed configuration into duration, awards, packages and start
 * conditions. The popup and level-start methods act on what progress and metadata hold at that
 * moment.
 */
#include "liveops/map/MapSimpleEvent.h"

#include "liveops/events/EventsController.h"
#include "liveops/events/SubControllerPublicApi.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/map/Constants.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEventScreenOpener.h"

namespace veltrix::map {

// The data provider and the paid marks are references into the controller's storage, looked up by
// event id, so the storage has to outlive the event; the controller's destructor keeps to this by
// resetting its processor first. Members are built in the order the header declares them, whatever
// is written here: _onboarding reads the record through _dataProvider, which therefore must stay
// declared above it.
MapSimpleEvent::MapSimpleEvent(events::MasterConfigEvent config, MapSimpleController& controller)
    : CommonEventInstance(std::move(config), controller, controller.CommonData(), Constants::Common::EventTypeId,
                          Constants::Common::EventTypeName, Constants::Common::Version),
      _dataProvider(controller.Storage().Event(_config.meta.eventId)),
      _paidLevels(controller.Storage().Paid(_config.meta.eventId)),
      _progress(*this, _dataProvider),
      _awards(controller.Awards(), _config.awards),
      _onboarding(_analyticsEventMeta, _dataProvider.Record().onboarding,
                  Callback<uint32_t>(this, [this](uint32_t steps) { _dataProvider.SetOnboarding(steps); }), {},
                  MapSimpleEventOnboarding::Packing::Bytes),
      _stateController(controller, *this),
      _bannerAnalytics(*this, _analyticsEventMeta, [this] { return uint32_t{MetaData().segment}; }) {
    SelectPackages();
    // Without a builder _packages stays empty and both PackagesRegistrar and PackagesController
    // return null, hence the null tests in the methods below.
    if (IMapSimplePackages* builder = controller.PackagesBuilder()) _packages = builder->Build(*this);
    _screenOpener = std::make_unique<MapSimpleEventScreenOpener>(*this);
    _startConditions =
        events::CommonEventStartConditions::ForEvent(controller.StartConditionsFactory(), _config.meta.startConditions,
                                                     Constants::Common::EventTypeId, EventId(), true);
}

// Defined here because the header only forward-declares MapSimpleEventScreenOpener, and the
// unique_ptr needs the complete type to delete it.
MapSimpleEvent::~MapSimpleEvent() = default;

bool MapSimpleEvent::HasImpossibleCondition() const {
    return events::CommonEventStartConditions::HasImpossibleCondition(_config.meta.startConditions);
}

// Passes the same arguments as ForEvent in the constructor; if the two drift apart, a restart
// checks other conditions than the first start did.
events::StartConditionList MapSimpleEvent::MakeConditionList(const events::MasterConfigEvent& config) const {
    return events::CommonEventStartConditions::ListForEvent(_controller.StartConditionsFactory(),
                                                            config.meta.startConditions, Constants::Common::EventTypeId,
                                                            EventId(), true);
}

void MapSimpleEvent::Initialize() {
    MapSimpleEventMetaData& meta = MetaData();
    if (meta.duration != _config.meta.durationSec) {
        meta.duration = _config.meta.durationSec;
        SaveCommon();
    }
    _awards.Cache();
    if (IMapSimpleEventPackagesRegistrar* registrar = PackagesRegistrar()) {
        // The callbacks are handed over before StartDownload below, so a package that registers
        // early already finds its receiver.
        registrar->Initialize({
            .setBanner = [this](MapSimpleEventUiBanner banner) { SetBanner(std::move(banner)); },
            .setBundle =
                [this](std::shared_ptr<const MapSimpleEventBundleData> bundle) { SetBundle(std::move(bundle)); },
            .setBalance = [this](std::shared_ptr<const MapSimpleEventBalanceData> balance, bool changed,
                                 uint8_t segment) { SetBalance(std::move(balance), changed, segment); },
            .tryLaunch = {this, [this] { _stateController.TryLaunch(); }},
            .unregisterAll = {this, &MapSimpleEvent::UnregisterAll},
        });
    }
    if (events::CommonEventPackagesController* packages = PackagesController()) packages->StartDownload();
    _stateController.Initialize({this, [this] { EventStateChanged.Raise(); }});
}

void MapSimpleEvent::UpdateConfig(const events::MasterConfigEvent& config) {
    // Once an event has finished or been terminated, its awards, packages and conditions stay as
    // they were; an equal configuration costs no work or save.
    if (IsTerminated() || IsFinished(GeneralState()) || config == _config) return;
    _config = config;
    MapSimpleEventMetaData& meta = MetaData();
    // A running event keeps its finish date.
    if (meta.generalState == MapSimpleGeneralState::Idle && meta.duration != _config.meta.durationSec) {
        meta.duration = _config.meta.durationSec;
        SaveCommon();
    }
    _awards.UseNewAwards(_config.awards);
    if (IMapSimplePackages* builder = _controller.PackagesBuilder()) {
        if (builder->PrepareUpdates(MetaData().packagesData, _config.packages)) SaveCommon();
        if (events::CommonEventPackagesController* packages = PackagesController()) {
            packages->SetNewUpdates(&MetaData().packagesData.update);
        }
    }
    // Conditions are checked anew in two cases: they have not passed yet, or a check is running
    // that has not been reached. An event that has passed and has no such check open keeps its
    // result, even if the new configuration asks for more.
    if (!MetaData().HasFlag(MapSimpleEventFlags::ConditionsPassed) ||
        (_startConditions->IsStarted() && !_startConditions->IsReached())) {
        _startConditions->Restart(MakeConditionList(_config));
    }
    // Conditions that passed on another device are not waited for here again, except that an
    // impossible condition still holds the event back.
    if (MetaData().HasFlag(MapSimpleEventFlags::ConditionsPassedFromSync) && !HasImpossibleCondition()) {
        _stateController.AfterConditionsReached(false);
    }
}

void MapSimpleEvent::SetBalance(std::shared_ptr<const MapSimpleEventBalanceData> balance, bool segmentChanged,
                                uint8_t newSegment) {
    if (!balance) return;
    _progress.ApplyBalance(std::move(balance));
    if (segmentChanged) {
        MetaData().segment = newSegment;
        SaveCommon();
    }
    // Comes last so that it reports the new segment, already saved. It also runs when the segment
    // did not change.
    _controller.Processor().InvokeLevelsValidated(EventId(), MetaData().segment);
}

// Only the banner and the bundle are dropped; the balance given to _progress stays.
void MapSimpleEvent::UnregisterAll() {
    _banner = {};
    _bundle.reset();
}

bool MapSimpleEvent::TryShowFinishPopupFromStartScreen(Action onDone) {
    IMapSimpleUi* ui = _controller.Ui();
    if (!ui || !IsFinished(GeneralState()) || !_isCanShowFullUi ||
        MetaData().HasFlag(MapSimpleEventFlags::FinishPopupShown) || IsTerminated()) {
        return false;
    }
    const Action onOpen{this, [this] { _stateController.OnFinishPopupOpen(); }};
    const Action onClosed{this, [this, onDone] {
                              _stateController.OnFinishPopupClosed();
                              onDone();
                          }};
    // Any reason other than Complete gets the losing popup.
    if (MetaData().finishReason == MapSimpleFinishReason::Complete) {
        return ui->OpenFinishPopupWin(*this, "g_startscreen", onOpen, onClosed, true);
    }
    return ui->OpenFinishPopupLose(*this, "g_startscreen", onOpen, onClosed, true);
}

void MapSimpleEvent::ShowRewardsPopup(Action onClosed) {
    std::vector<MapSimpleEventBalanceReward> rewards;
    if (const events::SubControllerRewards* claim = _controller.Rewards()) {
        for (const MapSimpleEventBalanceReward& reward : _progress.UnwatchedRewards()) {
            // The filter decides only what the popup lists: the progress part has already put the
            // whole step through its claim at the win. A step left with nothing to list and no
            // medal opens no popup.
            if (claim->CanShowReward(static_cast<events::EventsRewardType>(reward.rewardType))) {
                rewards.push_back(reward);
            }
        }
    }
    const std::optional<uint32_t> awardId =
        _progress.IsUnwatchedAward() ? _progress.UnwatchedAward() : std::optional<uint32_t>();
    if (rewards.empty() && !awardId) {
        _progress.ApplyWatchedStep();
        return;
    }
    // The step is stored as watched once its popup has closed: a kill while the player reads it brings it back at the
    // next opening, where what was claimed at the win shows again and nothing is claimed twice.
    IMapSimpleUi* ui = _controller.Ui();
    if (ui && ui->OpenRewardPopup(*this, "ge_screen", awardId, rewards, _progress.UnwatchedHold(), {},
                                  {this,
                                   [this, onClosed] {
                                       // The step is closed before the caller goes on, so onClosed
                                       // already finds it watched.
                                       _progress.ApplyWatchedStep();
                                       onClosed();
                                   }},
                                  true, 0)) {
        return;
    }
    // A popup that cannot open still ends the step, so the screen never waits for it.
    _progress.ApplyWatchedStep();
    onClosed();
}

void MapSimpleEvent::RequestStartLevel(Ref<Node> playButton) {
    std::optional<events::EventPlayRequest> request = _progress.GetPlayRequest();
    IMapSimpleLevels* levels = _controller.Levels();
    if (!request || !levels) return;
    request->playButton = std::move(playButton);
    levels->InvokeRequestLevelStart(*this, std::move(*request));
}

void MapSimpleEvent::RequestStartAnyLevel() {
    // Needs no play request, so unlike RequestStartLevel it does not depend on a balance or a
    // valid place.
    if (IMapSimpleLevels* levels = _controller.Levels()) levels->InvokeRequestLevelStartAny(*this);
}

}  // namespace veltrix::map
