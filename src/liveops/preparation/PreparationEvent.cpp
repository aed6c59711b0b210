/*
 * Runs one event as a state machine over its stored record. The constructor loads and migrates the
 * data, and InitState then finishes what an earlier run left undone and resumes the stored state.
 * A state change is stored first, then announced, and UpdateState starts what the new state needs:
 * start conditions, timers, banner or clean-up. Level progress and the finish are left to
 * strategies chosen by the balance, with dummies while none is prepared. Reaching FullyFinished
 * deletes the record, and any later read would make it anew, so values are read ahead of it and
 * guards stop late calls.
 */
#include "liveops/preparation/PreparationEvent.h"

#include <algorithm>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/SubControllerAwards.h"
#include "liveops/events/types/EventConfigValidation.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/SubControllerProcessor.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::preparation {

using events::EventPackageType;
using events::EventTypeAnalytics;
using State = PreparationEventState;

namespace {}  // namespace

// The config parameter is moved into _config, so everything after that, in the initialisers and in
// the body, has to read _config and not the parameter.
PreparationEvent::PreparationEvent(events::MasterConfigEvent config, EventPreparationController& controller)
    : _controller(controller),
      _config(std::move(config)),
      _data(controller.Storage().Event(_config.meta.eventId)),
      _meta(_config.meta, std::string(kTypeName), std::string(kModuleVersion)),
      _quilId(controller.Ui().GetSystemId(), kEventTypeId, _config.meta.eventId),
      _widgetId(controller.Ui().GetSystemId(), kEventTypeId, _config.meta.eventId),
      _currency(*this) {
    // Callbacks are passed instead of values because the content segment is only chosen when the
    // start conditions are reached, and the additions change with the levels mode and the gradual
    // lock.
    _bannerAnalytics = std::make_unique<events_ui::CommonEventBannerAnalytics>(
        _meta, [this] { return _data.Fields().contentSegment; }, [this] { return GetAdditions(); });
    if (events::IGradualController* gradual = controller.GradualController()) {
        _gradual = std::make_unique<events::CommonEventGradualLaunch>(*gradual, kEventTypeId, EventId());
    }
    // Made even when there is no gradual controller, with a null _gradual. The other methods can
    // therefore use _gradualFlags without a check, while _gradual itself has to be tested.
    _gradualFlags = std::make_unique<events::CommonEventGradualFlags>(
        _gradual.get(),
        events::GradualFlagBits{EventFlags::GradualConditionsPassed, EventFlags::GradualAnimationShown,
                                EventFlags::GradualBannerAnimationShown},
        events::GradualMarksAccess{.has = [this](uint64_t flags) { return _data.HasFlag(flags); },
                                   .set = [this](uint64_t flags) { _data.SetFlag(flags); },
                                   .hasShownValues =
                                       [this] {
                                           const auto& shown = _data.Fields().gradualLaunchShownValues;
                                           return shown && !shown->empty();
                                       },
                                   .save = [this] { _data.Save(); }});
    _gradualFlags->Reached.Subscribe({this, [this] { _bannerAnalytics->ResetSessionFlag(); }});
    _packages = std::make_unique<PackagesController>(controller, *this);
    _onboarding = std::make_unique<events::CommonEventOnboardingController>(
        _meta, _data.Fields().onboardingValue, Callback<uint32_t>(this, &PreparationEvent::SaveOnboarding),
        [this] { return GetAdditions(); });
    _packages->TryMigrateLevelsMode(controller.MigrateLevelsMode());
    MoveDatesToClock();
    BuildStartConditions(_config.meta);
    _packages->SelectInitialPackages(_config.packages);
    _packages->Balance().UpdateVariantIndex();
    // The methods below call both strategies without a null check, so dummies stand in from the
    // start. InitState replaces them if the balance is prepared by then.
    _progressStrategy = std::make_unique<DummyProgressStrategy>(*this, controller.Levels());
    _finishStrategy = std::make_unique<BaseFinishEventStrategy>(FinishEventStrategyType::Dummy, *this);
}

void PreparationEvent::MoveDatesToClock() {
    // Dates stored before they counted on UTC are local times of the zone then in force, taken to be the one now.
    EventPersistantData& record = _data.Fields();
    // Nothing moves when the clock is not on UTC, when the event has not started, or when the flag
    // shows that the dates were moved before. Without the flag each launch would shift them again.
    // In a zone three hours ahead of UTC, a stored 15:00 becomes 12:00.
    if (!DatesClock().IsUtc() || record.startTime == 0 || _data.HasFlag(EventFlags::DatesOnUtc)) return;
    _data.SetFlag(EventFlags::DatesOnUtc);
    for (uint32_t* date : {&record.startTime, &record.finishTime}) {
        // Zero means that no date is set and has to stay zero.
        if (*date != 0) *date = core::ToUnixTimestamp(core::FromUnixTimestamp(*date).ToUniversalTime());
    }
    _data.Save();
}

PreparationEvent::~PreparationEvent() {
    // Both trackers are given callbacks bound to this object, so its entries have to go before it
    // does.
    _controller.FinishTracker().Remove(EventId());
    _controller.AutoFinishTracker().Remove(EventId());
}

void PreparationEvent::SaveOnboarding(uint32_t value) {
    _data.Fields().onboardingValue = value;
    _data.Save();
}

// Replaces the conditions object. A caller whose old conditions are still running must unsubscribe
// and abort them first, as MergeFromEvent does.
void PreparationEvent::BuildStartConditions(const events::MasterConfigEventMeta& meta) {
    _startConditions = events::CommonEventStartConditions::ForEvent(_controller.StartConditions(), meta.startConditions,
                                                                    kEventTypeId, EventId(), _gradual != nullptr);
}

// States.

void PreparationEvent::InitState() {
    // The strategies come first, because UpdateState below hands a Finished event to the finish
    // strategy in place at that moment.
    SetFinishEventStrategy();
    SetLevelsStrategy();
    // A win whose award claim a kill cut short is claimed again; claiming a held award changes nothing.
    if (_data.IsWin()) GrantAward();
    // The record is marked before the module's list of finished events: a kill between the two leaves only the
    // record to say so, and the finish has to be done again, or the record's deletion makes the event new.
    if (_data.State() == State::FullyFinished) {
        FinishCutShort();
        return;
    }
    UpdateState(true);
    // UpdateState may already have dropped the event. _isRemoved is tested before the state, since
    // reading the state of a deleted record would make it anew.
    if (!_isRemoved && _data.State() == State::New) {
        SendStateAnalytics();
        SetState(State::Wait);
    }
}

void PreparationEvent::SetState(State state, bool isAutoFinishedByTime) {
    // Setting the state it already has is no change: nothing is saved, reported or restarted.
    if (state == _data.State()) return;
    // Only a hide ends the event with a report.
    StoreState(state, isAutoFinishedByTime, state == State::FullyFinished ? EventFlags::IsFinishWithoutReport : 0);
    AnnounceState(state);
}

// Puts the state and the flags that go with it on disk in one save, before any listener hears of
// the change. A kill during the announcement then leaves the new state to resume from.
void PreparationEvent::StoreState(State state, bool isAutoFinishedByTime, uint64_t flags) {
    _data.SetState(state);
    _data.SetFlag(flags);
    _data.Save();
    SendStateAnalytics(isAutoFinishedByTime);
}

void PreparationEvent::AnnounceState(State state) {
    StateChanged.Raise(state);
    // Acts on the state in the record, not on the argument. If a listener has moved the event on
    // in the meantime, the newer state is the one handled.
    UpdateState(false);
}

void PreparationEvent::UpdateState(bool onInit) {
    // Whatever the previous state may have left running is stopped first. This method also runs
    // again within the same state, and a second subscription or wait would otherwise pile up on
    // the first.
    _startConditions->Reached.Unsubscribe({this, &PreparationEvent::OnStartConditionsReached});
    _startConditions->Abort();
    _controller.FinishTracker().Remove(EventId());
    _finishStrategy->ResetState();
    _startWait.Stop();
    switch (_data.State()) {
        case State::New: _controller.Banner().RequestHideBanner(EventId()); break;
        case State::Wait:
            _controller.Banner().RequestHideBanner(EventId());
            _startConditions->Reached.Subscribe({this, &PreparationEvent::OnStartConditionsReached});
            _startConditions->Start();
            break;
        case State::Active:
            // After the clock went back before the start, the event showed its banner, a countdown longer than the
            // event, and opened; it now waits for its start.
            if (_startWait.Hold(_data.Fields().startTime, DatesClock(), Action(this, [this] { UpdateState(false); }))) {
                _controller.Banner().RequestHideBanner(EventId());
                break;
            }
            _packages->Balance().TrySetBalance();
            if (_data.State() != State::Active) break;  // the balance completed or ended the event
            StartFinishTimer();
            // Read again because an OnFinishTimer reached through the line above would have
            // changed the state. That change has then run its own update, and going on would ask
            // for the banner of an ended event.
            if (_data.State() != State::Active) break;
            CheckGradualConditionsFlags();
            // HasGradualPopup has three answers. An empty one is also unequal to false, so a
            // locked event holds back its banner and popup both when the descriptor has a gradual
            // popup and while that is still unknown.
            if (_packages->HasGradualPopup() != false && IsGradualLocked()) break;
            _controller.Banner().RequestShowBanner(*this);
            _controller.Ui().RequestShowPopup(*this);
            break;
        case State::Completed: StartFinishTimer(); break;
        case State::Finished: _finishStrategy->SetFinishedState(onInit); break;
        case State::FullyFinished:
            _controller.Banner().RequestHideBanner(EventId());
            _data.SetFlag(EventFlags::IsBannerHidden);
            _data.Save();
            RemoveData();
            // From here on nothing may touch _data, or the deleted record would be made anew. That
            // is why the flag is set and saved, and the packages are cleared, before this line.
            _data.Delete();
            TerminateWidget();
            break;
        // Unlike a full finish, this leaves the record on disk; only the packages, the texts and
        // the widget go.
        case State::DisappearedFromConfig:
            _controller.Banner().RequestHideBanner(EventId());
            RemoveData();
            TerminateWidget();
            break;
    }
}

void PreparationEvent::OnStartConditionsReached() {
    // Dropped first, so that another signal from the conditions cannot start the event a second
    // time.
    _startConditions->Reached.Unsubscribe({this, &PreparationEvent::OnStartConditionsReached});
    DateTime start;
    // A date given by the conditions is local and is converted to the clock in use. Without one
    // the event starts now.
    start = _startConditions->TryGetStartDate(start) ? DatesClock().FromLocal(start) : DatesClock().Now();
    EventPersistantData& record = _data.Fields();
    record.startTime = core::ToUnixTimestamp(start);
    if (DatesClock().IsUtc()) _data.SetFlag(EventFlags::DatesOnUtc);
    // Both dates are fixed at this moment and stored. A start of 1000 and a duration of 600 give a
    // finish of 1600, which later launches read back instead of computing it anew.
    record.finishTime = record.startTime + Duration();
    const events::SubControllerClient* client = _controller.Client();
    record.contentSegment = client ? static_cast<uint32_t>(std::max(client->GetSegment(), 0)) : 0;
    // Segment 0 is also what a missing client or a negative segment gives, so the flag, not the
    // number, tells that a segment was chosen.
    _data.SetFlag(EventFlags::IsSegmentSet);
    _data.Save();
    // Has to be known before the event becomes Active. An event whose whole span is already past
    // is then left out of the active report and ends with the reason "skipped".
    _isSkipped = IsFinishedByTime();
    SetState(State::Active);
    if (events::SubControllerAwards* awards = _controller.Awards()) awards->CacheAwards(_config.awards);
    CheckGradualConditionsFlags();
}

void PreparationEvent::StartFinishTimer() {
    const uint32_t finish = _data.Fields().finishTime;
    // A zero finish means that no end was fixed yet, and there is nothing to track.
    if (finish == 0) return;
    _controller.FinishTracker().Track(EventId(), core::FromUnixTimestamp(finish),
                                      {this, &PreparationEvent::OnFinishTimer}, DatesClock());
}

void PreparationEvent::StartAutoFinishTimer() {
    if (_data.Fields().finishTime == 0) return;
    // The moment comes from the finish strategy and is a deadline of its own beside finishTime,
    // which is only tested here for being set.
    _controller.AutoFinishTracker().Track(EventId(), _finishStrategy->AutoFinishTime(),
                                          {this, &PreparationEvent::OnAutoFinishTimer}, DatesClock());
}

void PreparationEvent::OnFinishTimer() {
    // When the later deadline has passed as well, for instance because the game stayed closed over
    // both, the event skips the Finished state and is hidden at once.
    if (IsAutoFinishedByTime()) {
        HideEvent(true);
    } else {
        SetState(State::Finished);
    }
}

void PreparationEvent::HideEvent(bool isAutoFinishedByTime) {
    // The stage of a dropped event would read its deleted record, and so make it anew.
    if (IsFinishStarted()) return;
    HideEvent(isAutoFinishedByTime, Stage());
}

void PreparationEvent::FinishCutShort() {
    // The balance is not set at the start: the stage comes from the stored levels, which nothing else reads.
    uint32_t balanceIndex = 0;
    std::optional<EventBalance> balance;
    std::optional<SegmentBalance> segment;
    if (_packages->TryGetBalance(true, balanceIndex, balance, segment) && segment) {
        // Prepared with the levels mode stored for the balance index just found, because the
        // balance in use has not been set and cannot supply it.
        segment->Prepare(_data.GetLevelsMode(balanceIndex));
    }
    // Without a usable segment the stage is reported as 0.
    HideEvent(IsAutoFinishedByTime(), StageIn(segment ? &*segment : nullptr));
}

void PreparationEvent::HideEvent(bool isAutoFinishedByTime, uint32_t stage) {
    // A finish happens once: a later hide of the dropped event would make its deleted record anew and report again.
    if (IsFinishStarted()) return;
    // Raised before the state is stored and announced, so a hide requested by a listener along the
    // way stops at the check above.
    _isFinishing = true;
    const bool cutShort = _data.State() == State::FullyFinished;
    // _isSkipped lives in memory only. The run that was cut short left it in the record as a flag,
    // and taking it from there keeps the reason the same.
    if (cutShort) _isSkipped = _data.HasFlag(EventFlags::IsFinishSkipped);
    // A finish made in this call is reported. One resumed after a kill is reported unless SetState
    // marked it as ending without a report.
    const bool reportDue = !cutShort || !_data.HasFlag(EventFlags::IsFinishWithoutReport);
    // A skip outranks a win, and a win outranks the time running out.
    const char* reason = _isSkipped ? "skipped" : _data.IsWin() ? "win" : "time";
    // Read before the state change deletes the record.
    const platform::AnalyticsParams additions = GetFinishEventAdditions();
    const uint32_t segment = _data.Fields().contentSegment;
    const events::AnalyticsEventMeta meta = _meta;
    if (!cutShort) {
        StoreState(State::FullyFinished, isAutoFinishedByTime, _isSkipped ? EventFlags::IsFinishSkipped : 0);
    }
    // Sent before the module's mark, after which a start finds nothing that still owes it, and while the record and
    // the packages that give its stage are on disk.
    if (reportDue) EventTypeAnalytics::Finish(meta, reason, stage, segment, additions);
    // Also runs for a finish that was cut short, where storing was left out: the record's deletion
    // and the clean-up are what is still owed.
    AnnounceState(State::FullyFinished);
}

void PreparationEvent::MergeFromEvent(const events::MasterConfigEvent& config) {
    // Compared before _config is overwritten. New awards and packages are taken over in either
    // case, but only a changed meta touches dates, timers or conditions.
    const bool sameMeta = config.meta == _config.meta;
    _config = config;
    if (sameMeta) return;
    switch (_data.State()) {
        case State::Active:
        case State::Completed:
            // Counted from the stored start and not from now, so a new length applies to the
            // running event. With a start of 1000, a duration of 900 instead of 600 moves the
            // finish from 1600 to 1900.
            _data.Fields().finishTime = _data.Fields().startTime + Duration();
            _data.Save();
            StartFinishTimer();
            break;
        case State::Finished: _finishStrategy->UpdateState(); break;
        case State::Wait:
            // The old conditions are silenced before they are replaced, or they could still start
            // the event under the meta it no longer has.
            _startConditions->Reached.Unsubscribe({this, &PreparationEvent::OnStartConditionsReached});
            _startConditions->Abort();
            BuildStartConditions(_config.meta);
            _startConditions->Reached.Subscribe({this, &PreparationEvent::OnStartConditionsReached});
            _startConditions->Start();
            break;
        default: break;
    }
}

void PreparationEvent::OnSessionStateChanged(platform::QuilSessionState state) {
    // Only a started or merged session sets the finish up again; the other session states change
    // nothing here.
    if (state != platform::QuilSessionState::started && state != platform::QuilSessionState::merged) return;
    if (_data.State() == State::Finished) {
        _finishStrategy->UpdateState();
    } else if (_data.State() == State::Active) {
        StartFinishTimer();
    }
}

// Claims the cheapest award and returns its id, or nothing when the config has no awards. With
// values 5, 2 and 2 it is the second award. The id comes back even without an awards controller.
// InitState calls this directly, so a repeated claim sends no second reward report.
std::optional<uint32_t> PreparationEvent::GrantAward() {
    // The first of the lowest value, as a stable sort by value would give.
    const auto award = std::ranges::min_element(_config.awards, {}, &events::MasterConfigEventAward::value);
    if (award == _config.awards.end()) return std::nullopt;
    if (events::SubControllerAwards* awards = _controller.Awards()) awards->ClaimAward(award->awardId, true);
    return award->awardId;
}

void PreparationEvent::ClaimAward() {
    const std::optional<uint32_t> awardId = GrantAward();
    if (!awardId) return;
    const uint32_t start = _data.Fields().startTime;
    const uint32_t now = DatesClock().NowUnix();
    // If the clock went back before the start, the unsigned difference would wrap to a huge
    // number, so the elapsed time is sent as 0. A start of 1000 and a now of 1060 give 60.
    events::EventsCoreAnalytics::RewardClaim(_meta, static_cast<int32_t>(_data.Fields().contentSegment),
                                             now > start ? now - start : 0, "award:" + std::to_string(*awardId),
                                             GetAdditions());
}

// Banner and widget.

bool PreparationEvent::IsGradualLocked() {
    return _gradualFlags->IsBannerLocked(_data.Fields().isBannerShown);
}

bool PreparationEvent::HasGradualConditionsPending() {
    return _gradualFlags->IsPending();
}

bool PreparationEvent::CanShowBanner() {
    if (!IsBalancePrepared()) return false;
    // Packages that are still loading block only the first show. A banner that was shown before
    // may come back while they load.
    if (!_packages->IsAllPackagesLoaded() && !_data.Fields().isBannerShown) return false;
    if (IsAutoFinishedByTime() || _data.IsBannerHidden() || IsGradualLocked() || IsBeforeStart()) return false;
    switch (_data.State()) {
        case State::Active:
        case State::Completed: return true;
        // After the finish the banner is offered only to a player who had already seen it.
        case State::Finished: return _data.Fields().isBannerShown;
        default: return false;
    }
}

void PreparationEvent::OnShowBanner() {
    _controller.Banner().OnShowBanner(*this);
    if (_data.Fields().isBannerShown) return;
    // Stored and not just remembered, so the start is reported with the first show and not again
    // after a restart. CanShowBanner and the gradual lock read the same mark.
    _data.Fields().isBannerShown = true;
    _data.Save();
    if (!_isSkipped) EventTypeAnalytics::Start(_meta, _data.Fields().contentSegment, GetAdditions());
}

void PreparationEvent::OnHideBanner() {
    _controller.Banner().OnHideBanner(*this);
}

bool PreparationEvent::CanShowWidget() {
    if (!IsBalancePrepared()) return false;
    // Stricter than the banner: the widget goes as soon as the event's time is over or a finish
    // popup was opened, even if the event was won.
    if (IsAutoFinishedByTime() || IsFinishedByTime() || _data.Fields().needSkipFinishPopup ||
        _data.HasFlag(EventFlags::IsWidgetCompleted) || IsGradualLocked() || IsBeforeStart()) {
        return false;
    }
    // A win keeps the widget available in states other than Active, as long as none of the checks
    // above has ruled it out.
    return _data.State() == State::Active || _data.IsWin();
}

EventPreparationWinScreenWidgetState PreparationEvent::GetWidgetState() {
    using WidgetState = EventPreparationWinScreenWidgetState;
    // A win whose animation is still due does not count as Completed yet. It falls through to the
    // gradual checks, and with no such conditions it reads as Active.
    if (_data.IsWin() && !_data.NeedWidgetAnimation()) return WidgetState::Completed;
    if (!_gradualFlags->IsConditionsExist()) return WidgetState::Active;
    if (!_gradualFlags->IsPassed()) return WidgetState::Locked;
    return _gradualFlags->IsUnlocking() ? WidgetState::Unlocking : WidgetState::Active;
}

void PreparationEvent::TerminateWidget() {
    // The exchange returns the old value, so only the first call gets past it and the widget is
    // not asked to close twice.
    if (std::exchange(_isWidgetTerminated, true)) return;
    _controller.Ui().OnTerminateWidgetRequest(_widgetId);
}

// Popups.

bool PreparationEvent::TryShowPromoPopupFromStartScreen(Action onDone) {
    // The gradual hold asks HasFlag for two bits at once, which needs both: the popup is held
    // until the conditions have passed and the banner animation was shown. Here a gradual popup
    // that is still unknown holds nothing back, since only a definite true counts, unlike in
    // UpdateState.
    const events::EventPromoPopupGate gate{
        .isReady = _data.State() == State::Active && _packages->IsAllPackagesLoaded() && !IsBeforeStart(),
        .isSeen = _data.HasFlag(EventFlags::IsPromoPopupShown) || _data.Fields().isEventScreenShown,
        .mode = _controller.PromoPopupShowMode(),
        .isTypePromoShown = (_controller.Storage().Module().AdditionalFlags() & ModuleFlags::IsPromoPopupShown) != 0,
        .isGradualHeld = _gradualFlags->IsConditionsExist() && _packages->HasGradualPopup() == true &&
                         !_data.HasFlag(EventFlags::GradualConditionsPassed | EventFlags::GradualBannerAnimationShown),
        .isGone = _isRemoved || _isSkipped};
    if (!gate.CanShow()) return false;
    IPreparationScreens* screens = _controller.Ui().Screens();
    if (!screens) return false;
    _promoDone = std::move(onDone);
    // The callback and the subscription are in place before the popup opens, so a state change
    // during the opening is heard.
    StateChanged.Subscribe({this, &PreparationEvent::OnPromoStateChanged});
    _promo = screens->OpenPromoPopup(*this, "g_startscreen", {this, &PreparationEvent::OnPromoClosed});
    // Nothing opened, so the subscription is taken back. The caller learns this from the false and
    // not through onDone.
    if (!_promo) StateChanged.Unsubscribe({this, &PreparationEvent::OnPromoStateChanged});
    return _promo != nullptr;
}

// The promo goes, not whatever came over it since: the player may have opened its tutorial, or a purchase failed.
void PreparationEvent::OnPromoStateChanged(State state) {
    // Only the end of the event closes the promo. A move to Completed leaves it open.
    if (state != State::Finished && state != State::FullyFinished && state != State::DisappearedFromConfig) return;
    ui::IWindowsManager* windows = events_ui::SubControllerUi::Instance().GetWindowsManager();
    if (windows && _promo) windows->BackFrom(*_promo, std::make_shared<EventPreparationEmptyTransition>());
}

void PreparationEvent::OnPromoClosed() {
    _promo = nullptr;
    StateChanged.Unsubscribe({this, &PreparationEvent::OnPromoStateChanged});
    // Moved into a local before the call, so a callback that opens another promo can fill
    // _promoDone again without destroying the function that is running.
    const Action done = std::move(_promoDone);
    done();
}

void PreparationEvent::FinishWinPopupOpened() {
    _data.Fields().needSkipFinishPopup = true;
    // Saved before the strategy is told, because the strategy may go on to end the event and with
    // it the record. The mark also hides the widget through CanShowWidget. The lose popup keeps
    // the same order.
    _data.Save();
    _finishStrategy->FinishWinPopupOpened();
}

void PreparationEvent::FinishLosePopupOpened() {
    _data.Fields().needSkipFinishPopup = true;
    _data.Save();
    _finishStrategy->FinishLosePopupOpened();
}

// Package-driven.

void PreparationEvent::TryFireLaunched() {
    _controller.Processor().TryFireEventLaunched(*this);
}

void PreparationEvent::CheckGradualConditionsFlags() {
    // Callers come here at different moments, so it simply returns until the event is Active and
    // its packages are loaded. A later call then does the work.
    if (_data.State() != State::Active || !_packages->IsAllPackagesLoaded()) return;
    if (_gradual) _gradual->Start();
    if (_gradualFlags->IsPassed()) return;
    // Known only once the Resources descriptor is read, which a run that found the package on disk has not yet done.
    if (!_packages->HasGradualPopup()) _packages->GetResourcesData();
    // The argument is true when there is no gradual popup to wait for or the event screen was
    // already opened. A popup still unknown after the read above counts as none.
    _gradualFlags->Check(!_packages->HasGradualPopup().value_or(false) || _data.Fields().isEventScreenShown);
}

void PreparationEvent::RemoveData() {
    _packages->Clear();
    // The event's texts go with it: the main part takes the scene's along.
    if (events::EventsController* events = events::EventsController::Instance()) {
        events->Localization().TryRemoveLocalizationEvent(kEventTypeId, EventId());
    }
    // Tells InitState and the promo gate that the event is gone, without their having to read its
    // record.
    _isRemoved = true;
}

void PreparationEvent::AddThemeSettings(events_ui::EventThemesProviderPtr provider, EventPackageType source) {
    // Each pair of kind and package is registered once. The pair is noted after the provider is
    // handed over, and the matching Remove method acts only on a noted pair, so the two have to
    // stay in step.
    if (HasSettings(SettingsType::Theme, source)) return;
    _controller.Themes().AddThemesProvider(EventId(), static_cast<uint32_t>(source), std::move(provider));
    AddSettings(SettingsType::Theme, source);
}

void PreparationEvent::AddSoundSettings(const sound::SoundEngineSettingsPtr& sounds, EventPackageType source) {
    if (HasSettings(SettingsType::Sound, source)) return;
    _controller.Sounds().AddSettings(EventId(), source, sounds);
    AddSettings(SettingsType::Sound, source);
}

namespace {

// The Banner's texts are the event's main part, the Resources' a part of their own.
std::string_view LocalizationPart(EventPackageType source) {
    return source == EventPackageType::Banner ? events::SubControllerLocalization::kMainPart
                                              : std::string_view("resources");
}

}  // namespace

void PreparationEvent::AddLocalizationSettings(const localization::LocalizationFilesPtr& texts,
                                               EventPackageType source) {
    events::EventsController* events = events::EventsController::Instance();
    localization::LocalizationControllerBase* game = localization::LocalizationControllerBase::Instance();
    // Leaves without noting anything when a controller or the texts are absent, so a later call
    // can try again. A refused registration below returns the same way.
    if (!texts || !events || !game || HasSettings(SettingsType::Localization, source)) return;
    events::SubControllerLocalization& strings = events->Localization();
    const std::string part(LocalizationPart(source));
    // A provider that another part of the game registered still serves; a second one of the same part would be
    // refused.
    if (!game->HasProvider(strings.GetProviderName(kEventTypeId, EventId()), part)) {
        if (!strings.TryAddLocalizationEvent(
                strings.CreateAdditionalProvider(kEventTypeId, EventId(), texts, part, 0, true)))
            return;
    }
    AddSettings(SettingsType::Localization, source);
}

void PreparationEvent::RemoveThemeSettings(EventPackageType source) {
    if (!HasSettings(SettingsType::Theme, source)) return;
    _controller.Themes().RemoveThemesProvider(EventId(), static_cast<uint32_t>(source));
    _addedSettings.erase({SettingsType::Theme, source});
}

void PreparationEvent::RemoveLocalizationSettings(EventPackageType source) {
    if (!HasSettings(SettingsType::Localization, source)) return;
    // Only this package's part: the next registration reads the package's files as they are then.
    if (events::EventsController* events = events::EventsController::Instance()) {
        events->Localization().TryRemoveLocalizationEvent(kEventTypeId, EventId(), LocalizationPart(source));
    }
    // Forgotten even when no events controller is there to ask, so that the next
    // AddLocalizationSettings is not turned away by an old note.
    _addedSettings.erase({SettingsType::Localization, source});
}

void PreparationEvent::RemoveSoundSettings(EventPackageType source) {
    if (!HasSettings(SettingsType::Sound, source)) return;
    _controller.Sounds().RemoveSettings(EventId(), source);
    _addedSettings.erase({SettingsType::Sound, source});
}

void PreparationEvent::AddThemeLocalizationAndSoundSettings(events_ui::EventThemesProviderPtr themes,
                                                            const localization::LocalizationFilesPtr& texts,
                                                            const sound::SoundEngineSettingsPtr& sounds,
                                                            EventPackageType source) {
    AddThemeSettings(std::move(themes), source);
    AddLocalizationSettings(texts, source);
    AddSoundSettings(sounds, source);
}

void PreparationEvent::RemoveThemeLocalizationAndSoundSettings(EventPackageType source) {
    RemoveThemeSettings(source);
    RemoveLocalizationSettings(source);
    RemoveSoundSettings(source);
}

// Strategies.

void PreparationEvent::SetFinishEventStrategy() {
    // Without a prepared balance the type stays Dummy. With one, the Default finish mode gives
    // ByTimeAndWin and any other mode gives ByTime.
    FinishEventStrategyType type = FinishEventStrategyType::Dummy;
    if (IsBalancePrepared()) {
        const EventBalance* balance = GetBalance();
        type = balance && balance->finishEventMode == FinishEventMode::Default ? FinishEventStrategyType::ByTimeAndWin
                                                                               : FinishEventStrategyType::ByTime;
    }
    // A strategy of the right type is kept along with whatever it holds, so calling this again
    // without a change of type has no effect.
    if (_finishStrategy && _finishStrategy->Type() == type) return;
    switch (type) {
        case FinishEventStrategyType::ByTimeAndWin:
            _finishStrategy = std::make_unique<ByTimeAndWinFinishEventStrategy>(*this);
            break;
        case FinishEventStrategyType::ByTime:
            _finishStrategy = std::make_unique<ByTimeFinishEventStrategy>(*this);
            break;
        case FinishEventStrategyType::Dummy:
            _finishStrategy = std::make_unique<BaseFinishEventStrategy>(type, *this);
            break;
    }
}

void PreparationEvent::SetLevelsStrategy() {
    LevelsStrategyType type = LevelsStrategyType::Dummy;
    const LevelsMode mode = _data.GetLevelsMode();
    // Relies on each strategy type's value being one above that of its levels mode: mode 3 becomes
    // type 4, and a mode above 3 stays Dummy. A new mode needs this bound raised, both enums kept
    // in step and a case in the switch below.
    if (IsBalancePrepared() && static_cast<uint8_t>(mode) <= 3) {
        type = static_cast<LevelsStrategyType>(static_cast<uint8_t>(mode) + 1);
    }
    if (_progressStrategy && _progressStrategy->Type() == type) return;
    SubControllerLevels& levels = _controller.Levels();
    const EventPreparationSettings& settings = _controller.Settings();
    switch (type) {
        case LevelsStrategyType::EventLevels:
            _progressStrategy = std::make_unique<EventLevelsProgressStrategy>(*this, levels);
            break;
        case LevelsStrategyType::AnyLevel:
            _progressStrategy =
                std::make_unique<AnyLevelProgressStrategy>(*this, levels, settings.additionalAnalyticsForAnyLevelsMode);
            break;
        case LevelsStrategyType::ScorePoints:
            _progressStrategy = std::make_unique<ScorePointsProgressStrategy>(
                *this, levels, settings.additionalAnalyticsForScorePointsMode);
            break;
        case LevelsStrategyType::Currency:
            _progressStrategy =
                std::make_unique<CurrencyProgressStrategy>(*this, levels, settings.additionalAnalyticsForCurrencyMode);
            break;
        case LevelsStrategyType::Dummy:
            _progressStrategy = std::make_unique<DummyProgressStrategy>(*this, levels);
            break;
    }
}

// Derived values.

const SegmentBalance* PreparationEvent::GetSegmentBalance() const {
    // The pointer leads into the balance held by the packages controller and is null when no
    // segment is set. Fetch it again after the balance changes instead of keeping it.
    const auto& segment = _packages->Balance().Segment();
    return segment ? &*segment : nullptr;
}

const EventBalance* PreparationEvent::GetBalance() const {
    const auto& balance = _packages->Balance().Balance();
    return balance ? &*balance : nullptr;
}

bool PreparationEvent::IsBalancePrepared() const {
    const SegmentBalance* segment = GetSegmentBalance();
    return segment && segment->isPrepared;
}

int32_t PreparationEvent::EventProgress() {
    // Not a plain read: a base record with no progress yet derives it from the segment passed here
    // and saves it.
    return _data.GetEventProgress(GetSegmentBalance());
}

uint32_t PreparationEvent::Stage() {
    return StageIn(GetSegmentBalance());
}

// The stage is the index of the reward at the current progress, plus one after a win, so index 2
// reports 2 while playing and 3 once won. No segment gives 0, and a missing reward counts as index
// 0.
uint32_t PreparationEvent::StageIn(const SegmentBalance* segment) {
    if (!segment) return 0;
    bool isLast = false;
    const RewardInfo* reward = segment->GetRewardInfo(EventProgress(), isLast);
    const uint32_t index = reward ? static_cast<uint32_t>(reward->index) : 0;
    return index + (_data.IsWin() ? 1 : 0);
}

float PreparationEvent::Progress() {
    if (_data.IsWin()) return 1;
    const SegmentBalance* segment = GetSegmentBalance();
    const RewardInfo* last = segment ? segment->LastReward() : nullptr;
    if (!last) return 0;
    // The last reward's final step counts from 0, so one is added to get the number of steps. With
    // a last step of 9, progress 5 gives 0.5 and progress 9 gives 0.9; the full 1 comes from the
    // win check above.
    return static_cast<float>(EventProgress()) / static_cast<float>(last->eventProgressTo + 1);
}

// Analytics.

platform::AnalyticsParams PreparationEvent::GetAdditions() {
    platform::AnalyticsParams params{{"mode", HasGradualConditionsPending() ? "locked" : "active"}};
    // Until the levels mode is fixed its stored value says nothing reliable, so the progress
    // source is left out.
    if (!_data.IsLevelsModeSet()) return params;
    switch (_data.GetLevelsMode()) {
        case LevelsMode::Default: params.emplace_back("lo_progress_source", "unique_levels"); break;
        case LevelsMode::ScorePoints: params.emplace_back("lo_progress_source", "cross_levels_score"); break;
        case LevelsMode::AnyLevel:
        case LevelsMode::Currency: params.emplace_back("lo_progress_source", "cross_levels"); break;
        default: params.emplace_back("lo_progress_source", ""); break;
    }
    return params;
}

platform::AnalyticsParams PreparationEvent::GetFinishEventAdditions() {
    if (!_data.IsLevelsModeSet()) return {};
    platform::AnalyticsParams params = GetAdditions();
    const LevelsMode mode = _data.GetLevelsMode();
    // The progress counts from 0 and does not include the step that wins, so a win adds one:
    // progress 41 is reported as 42. The other modes send 0.
    const int32_t scored = mode == LevelsMode::ScorePoints ? EventProgress() + (_data.IsWin() ? 1 : 0) : 0;
    params.emplace_back("score_earned", scored);
    if (mode == LevelsMode::Currency) {
        const auto [currency, earned, spent] = _data.GetCurrencyData();
        params.emplace_back("currency_earned_total", earned);
        params.emplace_back("currency_left_total", currency);
        params.emplace_back("currency_spent_total", earned - currency);
    }
    return params;
}

void PreparationEvent::SendStateAnalytics(bool isAutoFinishedByTime) {
    const uint32_t segment = _data.Fields().contentSegment;
    // Extends the message with the packages not downloaded yet, looked up at the moment of the
    // call.
    const auto missing = [&](std::string message) {
        return events::AppendMissingDownloads(std::move(message),
                                              !_packages->IsPackageDownloaded(EventPackageType::Banner),
                                              !_packages->IsPackageDownloaded(EventPackageType::Resources),
                                              !_packages->IsPackageDownloaded(EventPackageType::Levels));
    };
    switch (_data.State()) {
        case State::New:
            EventTypeAnalytics::State(_meta, EventTypeAnalytics::Core::EventState::new_, segment, "");
            break;
        case State::Wait:
            EventTypeAnalytics::State(_meta, EventTypeAnalytics::Core::EventState::wait, segment,
                                      missing("wait_condition"));
            break;
        case State::Active:
            if (_isSkipped) break;
            // An Active event whose packages are still loading is reported as waiting, together
            // with what is missing, so an "active" report stands for one whose content is there.
            if (_packages->IsAllPackagesLoaded()) {
                EventTypeAnalytics::State(_meta, EventTypeAnalytics::Core::EventState::active, segment, "");
            } else {
                EventTypeAnalytics::State(_meta, EventTypeAnalytics::Core::EventState::wait, segment, missing(""));
            }
            break;
        case State::Completed:
            EventTypeAnalytics::State(_meta, EventTypeAnalytics::Core::EventState::completed, segment, "");
            break;
        case State::FullyFinished:
            // An event that ended by the later deadline never passed through Finished, so its
            // "finished" report is sent from here. Any other full finish sends no state report at
            // this point.
            if (!isAutoFinishedByTime) break;
            [[fallthrough]];
        case State::Finished: EventTypeAnalytics::State(_meta, "finished", segment, _isSkipped ? "skipped" : ""); break;
        case State::DisappearedFromConfig:
            EventTypeAnalytics::State(_meta, EventTypeAnalytics::Core::EventState::disappeared, segment, "");
            break;
    }
}

}  // namespace veltrix::preparation
