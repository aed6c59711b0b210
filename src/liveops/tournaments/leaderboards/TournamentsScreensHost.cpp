#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"

#include <memory>
#include <utility>

#include "engine/scene/Engine.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/TournamentsChangeNicknamePopup.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::tournaments {

namespace {

struct HostState {
    // Not owned. Get dereferences it without further checks, so whoever installs a host must put
    // null back before that host dies.
    ITournamentsScreensHost* installed = nullptr;
    // Owned, and kept once built even while another host is installed, so its tutorial flag
    // survives the switch and back.
    std::unique_ptr<PlainTournamentsScreensHost> plain;
};

struct AlertTexts {
    const char* title;
    const char* text;
    const char* screenId;
};

AlertTexts TextsOf(PopUpType type) {
    switch (type) {
        case PopUpType::NoInternet:
            return {"tournaments_no_internet_title", "tournaments_no_internet_description",
                    "tournaments_no_internet_pop_up"};
        case PopUpType::LeaderboardUpdateFail:
            // Shares the title and screen id of the no-internet alert; the description differs.
            return {"tournaments_no_internet_title", "tournaments_no_internet_description_leaderboards",
                    "tournaments_no_internet_pop_up"};
        case PopUpType::Maintenance:
            return {"tournaments_maintenance_popup_title", "tournaments_maintenance_popup_description",
                    "tournaments_maintenance_popup"};
        case PopUpType::CalibrationPassed:
            return {"tournaments_calibration_finish_title", "tournaments_calibration_finish_description_points",
                    "tournaments_calibration_finished_pop_up"};
        // EventEnded, NoEvent, SmthWrong, Promo and GradualLaunchLocked all end up here with the
        // general message.
        default:
            return {"tournaments_smth_wrong_popup_title", "tournaments_smth_wrong_popup_text",
                    "tournaments_issue_waiting_results"};
    }
}

}  // namespace

ITournamentsScreensHost& ITournamentsScreensHost::Get() {
    HostState& state = Engine::State<HostState>();
    if (state.installed) return *state.installed;
    if (!state.plain) state.plain = std::make_unique<PlainTournamentsScreensHost>();
    return *state.plain;
}

void ITournamentsScreensHost::Set(ITournamentsScreensHost* host) {
    Engine::State<HostState>().installed = host;
}

// The null test comes first, so a missing tournament answers false. ShowPopUp flips both flags
// when it shows the popup, which makes the next call answer false.
bool ITournamentsScreensHost::CanShowCalibrationPassedPopup(TournamentEvent* tournament) {
    return tournament && tournament->State == TournamentState::Active && tournament->IsCalibrated() &&
           tournament->Data->NeedShowCalibration() && !tournament->Data->WasCalibrationShown();
}

SpecialIconType ITournamentsScreensHost::GetSpecialIconSprite(std::shared_ptr<Sprite>& sprite) {
    // Cleared before the early return, so an answer of None comes with a null sprite and not with
    // a stale one from the caller.
    sprite = nullptr;
    TournamentsController* controller = TournamentsController::Instance();
    if (!controller || !controller->EventController() || !controller->Settings().UseStars) return SpecialIconType::None;
    sprite = controller->EventController()->ResourcesLoader().GetSpecialSpriteStar(true);
    return sprite ? SpecialIconType::Star : SpecialIconType::None;
}

// The game adapter's manager is preferred and the current global one is the fallback. The result
// can still be null, so callers test it.
ui::IWindowsManager* PlainTournamentsScreensHost::WindowsManager() {
    TournamentsController* controller = TournamentsController::Instance();
    if (controller && controller->Data()) {
        if (ui::IWindowsManager* windows = controller->Data()->UiAdapter.GetWindowsManager()) return windows;
    }
    return ui::WindowsManager::Current();
}

void PlainTournamentsScreensHost::ReturnToPreviousScreen(bool returnToWinScreen, ui::TransitionPtr transition) {
    TournamentsController* controller = TournamentsController::Instance();
    if (returnToWinScreen && controller && controller->Data()) {
        // The transition is moved away here, so this branch has to return before the Back call
        // below uses it.
        controller->Data()->UiAdapter.ReturnToWinScreen(std::move(transition));
        return;
    }
    if (ui::IWindowsManager* windows = WindowsManager()) windows->Back(std::move(transition));
}

void PlainTournamentsScreensHost::ShowPopUp(PopUpType type, Action onClose) {
    ui::IWindowsManager* windows = WindowsManager();
    if (!windows) return;
    const AlertTexts texts = TextsOf(type);
    if (type == PopUpType::CalibrationPassed) {
        TournamentsController* controller = TournamentsController::Instance();
        TournamentEvent* tournament = controller ? controller->CurrentTournament() : nullptr;
        if (!CanShowCalibrationPassedPopup(tournament)) return;
        // Marked as shown only after a windows manager was found; without one the popup stays due
        // for a later try.
        tournament->Data->SetNeedShowCalibration(false);
        tournament->Data->SetWasCalibrationShown(true);
    }
    _onAlertClosed = std::move(onClose);
    windows->Open<kit::QuilPopupController>(
        kit::QuilPopupData{.titleKey = texts.title,
                           .textKey = std::string(texts.text),
                           .screenId = texts.screenId,
                           .button1Data = {"tournaments_ok", {this, &PlainTournamentsScreensHost::CloseAlert}}},
        true);
}

void PlainTournamentsScreensHost::ShowTutorialPopUp() {
    _tutorialShown = true;
    ui::IWindowsManager* windows = WindowsManager();
    if (!windows) return;
    // Drops the callback of an earlier alert, which CloseAlert would otherwise run when the
    // tutorial closes.
    _onAlertClosed = {};
    windows->Open<kit::QuilPopupController>(
        kit::QuilPopupData{.titleKey = "tournaments_leaderboards_title",
                           .textKey = "tournaments_board_tutorial_text",
                           .screenId = "tournaments_tutorial_popup",
                           .button1Data = {"tournaments_ok", {this, &PlainTournamentsScreensHost::CloseAlert}}},
        true);
}

void PlainTournamentsScreensHost::CloseAlert() {
    // Once, however often the button and the back key fire.
    const Action onClose = std::exchange(_onAlertClosed, {});
    // Back runs before the callback: a window opened by the callback would otherwise be the one
    // that Back closes.
    if (ui::IWindowsManager* windows = WindowsManager()) windows->Back();
    onClose();
}

void PlainTournamentsScreensHost::OpenChangeNicknamePopup(const std::string& placement) {
    if (ui::IWindowsManager* windows = WindowsManager())
        TournamentsChangeNicknamePopupVc::OpenPopup(*windows, placement);
}

}  // namespace veltrix::tournaments
