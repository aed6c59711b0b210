#include "liveops/tournaments/ui/TournamentsUiController.h"

#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"

namespace veltrix::tournaments {

TournamentsUiController::TournamentsUiController(TournamentsController& controller,
                                                 const TournamentsInitializationData& data,
                                                 TournamentsMaintenanceController& maintenance)
    : TournamentsSubControllerBase(controller, data),
      _maintenance(maintenance),
      _uiData(TournamentsUiDataWrapper::Create(data.LocalStorage)) {}

TournamentsUiController::~TournamentsUiController() = default;

bool TournamentsUiController::CanShowTournament() const {
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || tournament->Silent) return false;
    if (!Controller.EventController()->ResourcesLoader().BundleDataController().CurrentBundleData()) return false;
    return tournament->Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed) ||
           tournament->Data->IsBannerShown();
}

bool TournamentsUiController::CanOpenLeaderboardFromDeeplink() const {
    const TournamentEvent* tournament = Controller.CurrentTournament();
    return CanShowTournament() && tournament->Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed) &&
           (!tournament->IsCalibrated() || tournament->HasLeaderboards());
}

bool TournamentsUiController::OpenInfoScreen(const std::string& placement, bool requestServer, bool returnToWinScreen) {
    if (!Controller.CurrentTournament() || !InfoScreenOpener) return false;
    return InfoScreenOpener(placement, requestServer, returnToWinScreen);
}

void TournamentsUiController::ProceedEventFinish(bool) {
    Data.UiAdapter.RequestShowPopUp(TournamentsRequestedPopupType::EventEnded);
}

void TournamentsUiController::RequestPopupsFor(TournamentEvent* tournament) {
    if (!tournament || tournament->Silent || !CanShowTournament()) return;
    if (tournament->Data->NeedShowCalibration() && !tournament->Data->WasCalibrationShown()) {
        Data.UiAdapter.RequestShowPopUp(TournamentsRequestedPopupType::CalibrationPassed);
    }
}

bool TournamentsUiController::IsBannerShown() const {
    return _uiData->Data().IsBannerShown;
}

void TournamentsUiController::OnBannerShownFirstTime() {
    if (_uiData->Data().IsBannerShown) return;
    _uiData->Data().IsBannerShown = true;
    _uiData->Write();
}

}  // namespace veltrix::tournaments
