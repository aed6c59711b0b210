#include "liveops/map/MapSimpleEventStateController.h"

#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/MapSimpleEventScreenOpener.h"

namespace veltrix::map {

MapSimpleEventMetaData& MapSimpleEventStateController::MetaData() {
    return _ev.MetaData();
}
void MapSimpleEventStateController::SaveCommon() {
    _controller.CommonData().SaveCommon();
}
void MapSimpleEventStateController::SaveFinished() {
    _controller.CommonData().SaveFinished();
}
events::CommonEventTerminator& MapSimpleEventStateController::Terminator() {
    return _ev.Terminator();
}
events::CommonEventStartConditions& MapSimpleEventStateController::StartConditions() {
    return _ev.StartConditions();
}
events::CommonEventFinishConditions& MapSimpleEventStateController::FinishConditions() {
    return _ev.FinishConditions();
}
events::CommonEventPackagesController* MapSimpleEventStateController::Packages() {
    return _ev.PackagesController();
}
bool MapSimpleEventStateController::HasImpossibleCondition() const {
    return _ev.HasImpossibleCondition();
}
void MapSimpleEventStateController::MoveToPreRemoved() {
    _controller.Processor().QuilFinishEvent(_ev);
}
void MapSimpleEventStateController::RequestHideBanner() {
    if (IMapSimpleBanner* banner = _controller.Banner()) banner->RequestHideBanner(_ev.EventId());
}
void MapSimpleEventStateController::ReportWait() {
    MapSimpleAnalytics::StateWait(_ev);
}
void MapSimpleEventStateController::ReportFinish(bool won) {
    MapSimpleAnalytics::EventFinish(_ev, won);
}
void MapSimpleEventStateController::ReportTimeout() {
    MapSimpleAnalytics::StateTimeout(_ev);
}
void MapSimpleEventStateController::ReportCompleted() {
    MapSimpleAnalytics::StateCompleted(_ev);
}
void MapSimpleEventStateController::ReportTerminated() {
    MapSimpleAnalytics::StateTerminated(_ev);
}

void MapSimpleEventStateController::StartCheckComplete() {
    MapSimpleEventProgressController& progress = _ev.Progress();
    FinishConditions().StartCheckComplete([&progress] { return progress.IsComplete(); }, progress.Complete);
}

void MapSimpleEventStateController::ShowBanner() {
    _controller.Processor().InvokeLaunched(_ev.EventId(), MetaData().segment);
    if (IMapSimpleBanner* banner = _controller.Banner()) banner->RequestShowBanner(_ev.EventId(), _ev.StartDate(), _ev);
}

void MapSimpleEventStateController::TryLaunch() {
    if (IsTerminated() || _ev.IsTerminated()) return;
    const IMapSimpleEventPackagesRegistrar* registrar = _ev.PackagesRegistrar();
    if (!registrar || !registrar->IsRegistered(events::EventPackageType::Banner)) return;
    if (!_ev.IsCanShowBanner()) {
        _ev.SetCanShowBanner(true);
        if (MetaData().generalState == MapSimpleGeneralState::Idle) {
            MapSimpleAnalytics::EventStart(_ev);
            MetaData().generalState = MapSimpleGeneralState::Active;
            SaveCommon();
            InvokeStateChanged();
        }
        ShowBanner();
    }
    if (!registrar->IsAllRegistered()) {
        ReportWait();
        return;
    }
    if (_ev.IsCanShowFullUi()) return;
    _ev.SetCanShowFullUi();
    switch (MetaData().generalState) {
        case MapSimpleGeneralState::Active:
            MapSimpleAnalytics::StateActive(_ev);
            StartCheckComplete();
            break;
        case MapSimpleGeneralState::Finished:
            if (MetaData().finishReason == MapSimpleFinishReason::Complete) {
                MapSimpleAnalytics::StateCompleted(_ev);
            } else {
                MapSimpleAnalytics::StateTimeout(_ev);
            }
            break;
        case MapSimpleGeneralState::Idle:
            MapSimpleAnalytics::EventStart(_ev);
            MapSimpleAnalytics::StateActive(_ev);
            MetaData().generalState = MapSimpleGeneralState::Active;
            SaveCommon();
            StartCheckComplete();
            InvokeStateChanged();
            break;
    }
    // The completion condition may have ended the event inside the switch.
    if (IsTerminated()) return;
    ShowBanner();
    if (IsFinished(MetaData().generalState)) {
        if (IMapSimpleUi* ui = _controller.Ui()) ui->RequestShowPopup();
    }
}

void MapSimpleEventStateController::OnSeenFinish() {
    InvokeStateChanged();
    if (!_ev.IsCanShowFullUi()) {
        FinishEventWithoutPackages();
        return;
    }
    if (IMapSimpleUi* ui = _controller.Ui()) ui->RequestShowPopup();
}

void MapSimpleEventStateController::OnTerminate() {
    // The controller drops the event from its list below; it must live to the end of this call.
    const std::shared_ptr<MapSimpleEvent> kept = _controller.KeepAlive(_ev);
    RequestHideBanner();
    _ev.EventTerminated.Raise();
    _ev.ScreenOpener().OnTerminated();
    if (events::CommonEventPackagesController* packages = Packages()) packages->StopDownload();
    StartConditions().Abort();
    FinishConditions().StopAll();
    if (IMapSimpleEventPackagesRegistrar* registrar = _ev.PackagesRegistrar()) {
        registrar->UnregisterAll();
    } else {
        _ev.UnregisterAll();
    }
    _controller.TerminateEvent(_ev);
    IMapSimpleUi* ui = _controller.Ui();
    if (ui && IsOpenFinishPopup()) ui->CloseFinishPopup();
    _controller.Processor().InvokeFinished(_ev.EventId(), MetaData().segment);
    if (IsOpen()) {
        SetOpenState(false);
        if (ui) {
            ui->CloseEventScreen();
            ui->OpenStartScreen();
        }
    }
}

}  // namespace veltrix::map
