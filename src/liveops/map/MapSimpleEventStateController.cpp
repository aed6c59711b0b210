#include "liveops/map/MapSimpleEventStateController.h"

#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/MapSimpleEventScreenOpener.h"

namespace veltrix::map {

// Out of line: the shared parts need the event, controller and analytics complete.
MapSimpleEventStateController::MapSimpleEventStateController(MapSimpleController& controller, MapSimpleEvent& event)
    : CommonEventTypeStateController(controller, event) {}

void MapSimpleEventStateController::ShowBanner() {
    _controller.Processor().InvokeLaunched(_ev.EventId(), MetaData().segment);
    if (IMapSimpleBanner* banner = _controller.Banner()) banner->RequestShowBanner(_ev.EventId(), _ev.StartDate(), _ev);
}

void MapSimpleEventStateController::TryLaunch() {
    if (IsTerminated() || IsWaitingForStart() || _ev.IsTerminated()) return;
    const IMapSimpleEventPackagesRegistrar* registrar = _ev.PackagesRegistrar();
    if (!registrar || !registrar->IsRegistered(events::EventPackageType::Banner)) return;
    if (!_ev.IsCanShowBanner()) {
        _ev.SetCanShowBanner(true);
        ActivateIfIdle();
        ShowBanner();
    }
    if (!registrar->IsAllRegistered()) {
        ReportWait();
        return;
    }
    if (_ev.IsCanShowFullUi()) return;
    _ev.SetCanShowFullUi();
    LaunchFullUi();
    // The completion condition may have ended the event inside the launch.
    if (IsTerminated()) return;
    ShowBanner();
    if (IsFinished(MetaData().generalState)) {
        if (IMapSimpleUi* ui = _controller.Ui()) ui->RequestShowPopup();
    }
}

void MapSimpleEventStateController::OnEventTerminated() {
    _ev.ScreenOpener().OnTerminated();
}

void MapSimpleEventStateController::CloseOwnPopups() {
    IMapSimpleUi* ui = _controller.Ui();
    // The screen under these popups closes next. Brought back by their close, it would still be coming back when its
    // own close came, which is then refused: the screen of a gone event would stay.
    const bool openPrevious = !IsOpen();
    // Left open, a popup of a gone event would stay over the start screen that follows.
    if (ui && _isOpenTutorialPopup) ui->CloseWelcomePopup(openPrevious);
    if (ui && _isOpenRewardPopup) ui->CloseRewardPopup(openPrevious);
    _isOpenTutorialPopup = false;
    _isOpenRewardPopup = false;
}

}  // namespace veltrix::map
