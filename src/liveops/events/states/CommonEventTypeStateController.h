#pragma once

#include "liveops/events/states/CommonEventStateController.h"

namespace veltrix::events {

/// The shared life bound to one type's event, controller and analytics: the parts and reports that only forward,
/// the launch steps every type takes, and a termination whose type-specific steps are hooks. A type keeps its own
/// `TryLaunch` and whatever else differs.
///
/// `Controller` offers `CommonData()` (`SaveCommon`, `SaveFinished`), `Processor()` (`QuilFinishEvent`,
/// `InvokeFinished`), `Banner()`, `Ui()`, `KeepAlive` and `TerminateEvent`. `Event` offers `MetaData()`, its parts
/// (`Terminator`, `StartConditions`, `FinishConditions`, `PackagesController`, `PackagesRegistrar`, `Progress`),
/// `Config()`, `EventId()`, `IsCanShowFullUi()`, `UnregisterAll()` and `EventTerminated`. `Analytics` has the static
/// reports `StateWait`, `StateActive`, `StateTimeout`, `StateCompleted`, `StateTerminated`, `EventStart` and
/// `EventFinish`. The members are used only where the type's own controller is defined, with all three complete.
template <class Meta, class Controller, class Event, class Analytics>
class CommonEventTypeStateController : public CommonEventStateController<Meta> {
protected:
    using Base = CommonEventStateController<Meta>;

    CommonEventTypeStateController(Controller& controller, Event& event) : _controller(controller), _ev(event) {}

    Meta& MetaData() override { return _ev.MetaData(); }
    void SaveCommon() override { _controller.CommonData().SaveCommon(); }
    void SaveFinished() override { _controller.CommonData().SaveFinished(); }
    CommonEventTerminator& Terminator() override { return _ev.Terminator(); }
    CommonEventStartConditions& StartConditions() override { return _ev.StartConditions(); }
    CommonEventFinishConditions& FinishConditions() override { return _ev.FinishConditions(); }
    CommonEventPackagesController* Packages() override { return _ev.PackagesController(); }
    bool HasImpossibleCondition() const override {
        return CommonEventStartConditions::HasImpossibleCondition(_ev.Config().meta.startConditions);
    }
    EventClock DatesClock() const override { return EventClock::For(_ev.Config().meta.startConditions); }
    void MoveToPreRemoved() override { _controller.Processor().QuilFinishEvent(_ev); }
    void RequestHideBanner() override {
        if (auto* banner = _controller.Banner()) banner->RequestHideBanner(_ev.EventId());
    }

    void ReportWait() override { Analytics::StateWait(_ev); }
    void ReportFinish(bool won) override { Analytics::EventFinish(_ev, won); }
    void ReportTimeout() override { Analytics::StateTimeout(_ev); }
    void ReportCompleted() override { Analytics::StateCompleted(_ev); }
    void ReportTerminated() override { Analytics::StateTerminated(_ev); }

    /// The completion condition watches the event's progress.
    void StartCheckComplete() {
        auto& progress = _ev.Progress();
        FinishConditions().StartCheckComplete([&progress] { return progress.IsComplete(); }, progress.Complete);
    }

    /// The banner's first launch: an Idle event starts and becomes Active.
    void ActivateIfIdle() {
        if (MetaData().generalState != CommonEventGeneralState::Idle) return;
        Analytics::EventStart(_ev);
        MetaData().generalState = CommonEventGeneralState::Active;
        SaveCommon();
        this->InvokeStateChanged();
    }

    /// The full UI's first launch, by the stored state: an Active or Idle event reports itself active and starts
    /// watching its completion, which may finish it at once; a Finished one reports how it ended.
    void LaunchFullUi() {
        switch (MetaData().generalState) {
            case CommonEventGeneralState::Active:
                Analytics::StateActive(_ev);
                StartCheckComplete();
                break;
            case CommonEventGeneralState::Idle:
                Analytics::EventStart(_ev);
                Analytics::StateActive(_ev);
                MetaData().generalState = CommonEventGeneralState::Active;
                SaveCommon();
                StartCheckComplete();
                this->InvokeStateChanged();
                break;
            case CommonEventGeneralState::Finished:
                if (MetaData().finishReason == CommonEventFinishReason::Complete) {
                    Analytics::StateCompleted(_ev);
                } else {
                    Analytics::StateTimeout(_ev);
                }
                break;
        }
    }

    void OnSeenFinish() override {
        this->InvokeStateChanged();
        if (!_ev.IsCanShowFullUi()) {
            this->FinishEventWithoutPackages();
            return;
        }
        auto* ui = _controller.Ui();
        if (!ui) return;
        CloseBeforeFinishPopup();
        ui->RequestShowPopup();
    }

    void OnTerminate() override {
        // The controller drops the event from its list below; it must live to the end of this call.
        const auto kept = _controller.KeepAlive(_ev);
        RequestHideBanner();
        _ev.EventTerminated.Raise();
        OnEventTerminated();
        if (CommonEventPackagesController* packages = Packages()) packages->StopDownload();
        StartConditions().Abort();
        FinishConditions().StopAll();
        if (auto* registrar = _ev.PackagesRegistrar()) {
            registrar->UnregisterAll();
        } else {
            _ev.UnregisterAll();
        }
        _controller.TerminateEvent(_ev);
        auto* ui = _controller.Ui();
        if (ui && this->IsOpenFinishPopup()) ui->CloseFinishPopup();
        CloseOwnPopups();
        if (FinishesOnTermination()) InvokeFinished();
        if (this->IsOpen()) {
            this->SetOpenState(false);
            if (ui) {
                ui->CloseEventScreen();
                ui->OpenStartScreen();
            }
        }
        AfterTerminated();
    }

    void OnBannerGone() override {
        if (!FinishesOnTermination()) InvokeFinished();
    }

    // The type's steps, where it has any.
    /// Whether every termination tells that the event finished; otherwise only the banner's going does, so an
    /// event that ends unseen or long after its finish counts for nothing.
    virtual bool FinishesOnTermination() const { return true; }
    /// A seen finish is about to offer the finish popup, with the UI bound.
    virtual void CloseBeforeFinishPopup() {}
    /// Inside the termination, once the event told its listeners.
    virtual void OnEventTerminated() {}
    /// The termination closes the type's own popups beside the finish popup.
    virtual void CloseOwnPopups() {}
    /// The last step of the termination.
    virtual void AfterTerminated() {}

    Controller& _controller;
    Event& _ev;

private:
    void InvokeFinished() { _controller.Processor().InvokeFinished(_ev.EventId(), MetaData().segment); }
};

}  // namespace veltrix::events
