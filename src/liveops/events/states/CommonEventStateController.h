#pragma once

#include <cstdint>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "liveops/events/packages/CommonEventPackagesController.h"
#include "liveops/events/states/CommonEventFinishConditions.h"
#include "liveops/events/states/CommonEventStartConditions.h"
#include "liveops/events/states/CommonEventStartWait.h"
#include "liveops/events/states/CommonEventTerminator.h"
#include "liveops/events/timers/EventClock.h"

namespace veltrix::events {

/// The Idle, Active and Finished life that the event types share: the wait for the start conditions, the time window,
/// the finish by timeout or completion, and the termination two days after the finish or once the finish was seen.
/// A type supplies its parts, its reports and what differs: how it launches, when its player has seen it, and what
/// a seen finish and a termination do. `Meta` holds `generalState`, `finishReason`, `flags`, `startDate`,
/// `FinishDate`, `HasFlag`, `SetFlag` and `ClearFlag`, with the numbers of `CommonEventGeneralState`,
/// `CommonEventFinishReason` and `CommonEventFlags`.
template <class Meta>
class CommonEventStateController : public Object {
public:
    using State = CommonEventGeneralState;
    using Reason = CommonEventFinishReason;

    void Initialize(Action onStateChanged) {
        _onStateChanged = std::move(onStateChanged);
        MoveDatesToClock();
        Terminator().Initialize({this, &CommonEventStateController::OnTerminated});
        FinishConditions().Initialize({this, &CommonEventStateController::OnFinishReached});
        switch (MetaData().generalState) {
            case State::Finished: InitializeFinished(); return;
            case State::Active: InitializeActive(); return;
            case State::Idle: InitializeIdle(); return;
        }
        MetaData().generalState = State::Idle;
        SaveCommon();
        InitializeIdle();
    }

    void AfterConditionsReached(bool onInitialize) {
        MetaData().ClearFlag(CommonEventFlags::ConditionsPassedFromSync);
        // A clock set back before the stored start opened the event early, with a countdown longer than the event
        // and levels that paid before it began. It waits for its start instead, and nothing of it opens till then.
        const Action due(this, [this, onInitialize] {
            AfterConditionsReached(onInitialize);
            OnStartReached();
        });
        if (_startWait.Hold(MetaData().startDate, DatesClock(), due)) return;
        const uint32_t finish = MetaData().FinishDate();
        if (Terminator().Launch(finish, DatesClock())) {
            OnTerminated();
            return;
        }
        if (NowUnix() < finish) {
            if (!onInitialize) ReportWait();
            FinishConditions().StartCheckTimeout(finish, DatesClock());
        } else {
            StoreFinished(Reason::Timeout);
            ReportFinish(false);
            ReportTimeout();
            if (!MetaData().HasFlag(CommonEventFlags::BannerShown)) {
                FinishUnwatchedEvent();
                return;
            }
            if (onInitialize && !IsAllDownloaded()) {
                FinishEventWithoutPackages();
                return;
            }
            SaveCommon();
        }
        if (CommonEventPackagesController* packages = Packages()) packages->AllowValidations();
    }

    void SetOpenState(bool isOpen) { _isOpen = isOpen; }
    bool IsOpen() const { return _isOpen; }
    bool IsTerminated() const { return _isTerminated; }
    /// The stored start lies ahead of the clock, which only a clock set back does: nothing of the event may open.
    bool IsWaitingForStart() const { return _startWait.IsHolding(); }

    void OnBannerShown() {
        Meta& meta = MetaData();
        if (!meta.HasFlag(CommonEventFlags::BannerShown)) {
            meta.SetFlag(CommonEventFlags::BannerShown | CommonEventFlags::BannerShownWithReadyResources);
        }
        if (meta.generalState == State::Finished) meta.SetFlag(CommonEventFlags::BannerShownAfterFinish);
        SaveCommon();
        if (meta.HasFlag(CommonEventFlags::FinishPopupShown)) TerminateInternal();
    }

    /// The banner went for good: the event ends.
    void OnBannerHide() {
        MetaData().SetFlag(CommonEventFlags::BannerDisappearShown);
        SaveCommon();
        SaveFinished();
        OnBannerGone();
        TerminateInternal();
    }

    void OnFinishPopupOpen() {
        _isOpenFinishPopup = true;
        MetaData().SetFlag(CommonEventFlags::FinishPopupShown);
        MoveToPreRemoved();
    }

    void OnFinishPopupClosed() {
        _isOpenFinishPopup = false;
        RequestHideBanner();
    }

protected:
    CommonEventStateController() = default;

    // The type's parts.
    virtual Meta& MetaData() = 0;
    virtual void SaveCommon() = 0;
    virtual void SaveFinished() = 0;
    virtual CommonEventTerminator& Terminator() = 0;
    virtual CommonEventStartConditions& StartConditions() = 0;
    virtual CommonEventFinishConditions& FinishConditions() = 0;
    /// Null while the type has none for the event.
    virtual CommonEventPackagesController* Packages() = 0;
    /// The configuration holds the condition that never passes (100).
    virtual bool HasImpossibleCondition() const = 0;
    /// What the stored dates count on: UTC unless the event is on local dates.
    virtual EventClock DatesClock() const { return EventClock::Local(); }
    /// The finish popup opened: the metadata waits for its termination.
    virtual void MoveToPreRemoved() = 0;
    virtual void RequestHideBanner() = 0;

    // Its reports.
    virtual void ReportWait() = 0;
    virtual void ReportFinish(bool won) = 0;
    virtual void ReportTimeout() = 0;
    virtual void ReportCompleted() = 0;
    virtual void ReportTerminated() = 0;

    // What differs.
    /// Whether the player saw the event, so that its finish is shown rather than skipped.
    virtual bool IsSeen() {
        return MetaData().HasFlag(CommonEventFlags::BannerShown) || MetaData().HasFlag(CommonEventFlags::ScreenShown);
    }
    /// The finish of an event that was seen: its popup is offered.
    virtual void OnSeenFinish() = 0;
    /// The type's steps of a termination, run once.
    virtual void OnTerminate() = 0;
    /// The banner went for good, before the termination that follows.
    virtual void OnBannerGone() {}
    /// The start that the event waited for has come: what it held back may launch.
    virtual void OnStartReached() {}

    void InvokeStateChanged() { _onStateChanged(); }
    bool IsOpenFinishPopup() const { return _isOpenFinishPopup; }

    void TerminateInternal() {
        if (_isTerminated) return;
        _isTerminated = true;
        _startWait.Stop();
        OnTerminate();
    }

    void StoreFinished(Reason reason) {
        MetaData().generalState = State::Finished;
        MetaData().finishReason = reason;
        SaveCommon();
    }

    void FinishEventWithoutPackages() {
        TerminateInternal();
        InvokeStateChanged();
    }
    void FinishUnwatchedEvent() {
        TerminateInternal();
        InvokeStateChanged();
    }

    bool IsAllDownloaded() {
        const CommonEventPackagesController* packages = Packages();
        return packages && packages->IsAllDownloaded();
    }

    uint32_t NowUnix() const { return DatesClock().NowUnix(); }

private:
    void InitializeIdle() {
        CommonEventStartConditions& conditions = StartConditions();
        if (MetaData().HasFlag(CommonEventFlags::ConditionsPassed)) {
            conditions.Start();
            if (conditions.IsReached()) {
                AfterConditionsReached(true);
            } else {
                conditions.Reached.Subscribe(this, &CommonEventStateController::OnConditionsReached);
            }
            return;
        }
        ReportWait();
        conditions.Reached.Subscribe(this, &CommonEventStateController::OnConditionsReached);
        conditions.Start();
    }

    void InitializeActive() {
        // Started on another device, held here until a configuration without the blocking condition comes.
        if (MetaData().HasFlag(CommonEventFlags::ConditionsPassedFromSync) && HasImpossibleCondition()) return;
        AfterConditionsReached(true);
    }

    /// A start stored before the dates of an event on UTC were counted on UTC is a local time of the zone then in
    /// force, taken to be the one in force now. It moves to UTC once; `DatesOnUtc` marks a start counted on UTC.
    void MoveDatesToClock() {
        Meta& meta = MetaData();
        if (!DatesClock().IsUtc() || meta.startDate == 0 || meta.HasFlag(CommonEventFlags::DatesOnUtc)) return;
        meta.startDate = core::ToUnixTimestamp(core::FromUnixTimestamp(meta.startDate).ToUniversalTime());
        meta.SetFlag(CommonEventFlags::DatesOnUtc);
        SaveCommon();
    }

    void InitializeFinished() {
        if (Terminator().Launch(MetaData().FinishDate(), DatesClock())) {
            OnTerminated();
            return;
        }
        if (IsAllDownloaded()) {
            Packages()->AllowValidations();
        } else {
            FinishEventWithoutPackages();
        }
    }

    void OnConditionsReached() {
        if (IsTerminatorDone()) return;
        Meta& meta = MetaData();
        if (meta.HasFlag(CommonEventFlags::ConditionsPassed)) {
            AfterConditionsReached(false);
            return;
        }
        meta.SetFlag(CommonEventFlags::ConditionsPassed);
        DateTime start;
        meta.startDate =
            StartConditions().TryGetStartDate(start) ? core::ToUnixTimestamp(DatesClock().FromLocal(start)) : NowUnix();
        if (DatesClock().IsUtc()) meta.SetFlag(CommonEventFlags::DatesOnUtc);
        SaveCommon();
        AfterConditionsReached(false);
    }

    void OnFinishReached(Reason reason) {
        FinishConditions().StopCheckTimeout();
        Meta& meta = MetaData();
        const bool upgrade = reason == Reason::Complete && meta.finishReason == Reason::Timeout;
        if (meta.generalState != State::Finished || upgrade) {
            StoreFinished(reason);
            ReportFinish(reason == Reason::Complete);
            if (reason == Reason::Complete) {
                ReportCompleted();
            } else {
                ReportTimeout();
            }
        }
        if (Terminator().ForceCheck()) {
            Terminator().Stop();
            OnTerminated();
            return;
        }
        if (IsSeen()) {
            OnSeenFinish();
        } else {
            FinishUnwatchedEvent();
        }
    }

    void OnTerminated() {
        Meta& meta = MetaData();
        meta.SetFlag(CommonEventFlags::Terminated);
        ReportTerminated();
        if (meta.generalState != State::Finished) {
            StoreFinished(Reason::Timeout);
            ReportFinish(false);
            ReportTimeout();
        }
        TerminateInternal();
    }

    bool IsTerminatorDone() { return Terminator().IsTerminated() || _isTerminated; }

    Action _onStateChanged;
    CommonEventStartWait _startWait;
    bool _isOpen = false;
    bool _isOpenFinishPopup = false;
    bool _isTerminated = false;
};

}  // namespace veltrix::events
