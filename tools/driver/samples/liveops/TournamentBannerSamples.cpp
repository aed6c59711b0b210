#include "driver/MainMenu.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/liveops/SampleGradual.h"
#include "driver/samples/liveops/TournamentSamples.h"
#include "driver/samples/widgets/WidgetsHost.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchLockedPopup.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"
#include "liveops/tournaments/widget/TournamentsWidget.h"

// The tournament's banner and win-screen widget in each of their looks, on the running tournament of the local back
// end.
namespace veltrix::driver {
namespace {

using namespace tournaments;

/// Past the first levels, with the server's tournament and its bundle there.
TournamentEvent& WaitForTournament(Driver& driver) {
    Run(driver, "progress 13");
    return *WaitForRunningTournament(driver).CurrentTournament();
}

/// Closes the tournament's gate again; with `reached` the gate opens at once, its unlock not yet seen.
void Gate(TournamentEvent& tournament, bool reached) {
    TournamentsController& controller = *TournamentsController::Instance();
    auto& gradual = Engine::State<SampleGradual<7>>();
    gradual.reached = reached;
    TournamentsEventProgressData& progress = tournament.Data->Progress();
    progress.Flags = 0;
    progress.GradualLaunchShownValues = std::map<uint32_t, uint32_t>{{7, reached ? 3u : 0u}};
    // Seen as a tournament that was never shown, whose gate the bundle's locked popup explains.
    progress.CustomValues.erase(std::string(constants::custom::kBannerShowed));
    controller.EventController()->GradualLaunchController().ReplaceService(&gradual);
    controller.EventController()->CheckGradualConditionsFlags();
    // The gate lets the banner show before the tournament unlocks.
    tournament.Data->SetBannerShown();
}

/// The main menu, with the banner built anew for the tournament as it is now.
void OpenMenuWithNewBanner(Driver& driver) {
    OpenMainMenu(driver);
    TournamentsBannersProvider& banners = *TournamentsController::Instance()->BannersProvider();
    banners.RequestBannerHide({});
    driver.Wait(0.8);
    banners.RequestBannerShow();
    driver.Wait(0.8);
}

void Calibrate(Driver& driver);

const Sample kActive("tn_banner_active", [](Driver& driver) {
    WaitForTournament(driver);
    OpenMenuWithNewBanner(driver);
});

// With the shipped rank on the banner, the player's place after calibration.
const Sample kRanked("tn_banner_ranked", [](Driver& driver) {
    WaitForTournament(driver);
    Calibrate(driver);
    OpenMenuWithNewBanner(driver);
});

// Three seconds before the end, by the tournament's own finish so that the clock stays where the next sample needs it.
const Sample kCompleted("tn_banner_completed", [](Driver& driver) {
    TournamentEvent& tournament = WaitForTournament(driver);
    OpenMenuWithNewBanner(driver);
    TournamentsController& controller = *TournamentsController::Instance();
    tournament.FinishDate = controller.TimeStamps()->ServerTimeStamp() + 3;
    controller.TournamentUpdated.Raise();
    driver.Step();
});

const Sample kLocked("tn_banner_locked", [](Driver& driver) {
    Gate(WaitForTournament(driver), false);
    OpenMenuWithNewBanner(driver);
});

// The counter runs to its target, the Active look fades in and the padlock goes.
const Sample kUnlock("tn_banner_unlock", [](Driver& driver) {
    Gate(WaitForTournament(driver), true);
    OpenMenuWithNewBanner(driver);
    // Looked at once it has landed: mid-way the two looks cross-fade over each other by design.
    driver.Wait(2);
});

// Through the popup table, with the bundle's picture block, as a tap on the locked banner opens it.
const Sample kLockedPopup("tn_gradual_locked_popup", [](Driver& driver) {
    Gate(WaitForTournament(driver), false);
    OpenMainMenu(driver);
    if (!TournamentsController::Instance()->UiController()->ShowPopUp_Internal(PopUpType::GradualLaunchLocked))
        throw std::runtime_error("no locked popup");
    WaitForScreen(driver, "g_locked_popup");
});

/// The widget on the blue page of the widgets' host, in the look asked for.
void OpenWidget(Driver& driver, std::optional<TournamentsWidgetStateId> state) {
    const std::shared_ptr<widgets::QuilWidgetDataPair> pair =
        TournamentsController::Instance()->UiController()->WidgetsProvider().GetProgressWidgetDataPair(0);
    if (!pair) throw std::runtime_error("no tournament widget");
    const Ref<WidgetsHost> host = Windows(driver).Open<WidgetsHost>(std::vector{*pair});
    driver.Wait(0.5);
    if (!state) return;
    auto* widget = host->GetNode()->GetComponentInChildren<TournamentsWidgetController>();
    widget->WidgetContent()->SelectState(*state, TournamentsController::Instance()->CurrentTournament());
    driver.Wait(0.3);
}

void Calibrate(Driver& driver) {
    TournamentsController& controller = *TournamentsController::Instance();
    TournamentEvent& tournament = *controller.CurrentTournament();
    // One game a request, as levels are won.
    for (const int32_t arrows : {20, 22, 24}) {
        controller.Data()->AppStateSender.OnLevelCompleted.Raise(arrows);
        driver.Wait(0.5);
    }
    driver.WaitUntil([&tournament] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; },
                     "calibration");
}

const Sample kWidgetCalibration("tn_widget_calibration", [](Driver& driver) {
    WaitForTournament(driver);
    OpenWidget(driver, std::nullopt);
});
const Sample kWidgetActive("tn_widget_active", [](Driver& driver) {
    WaitForTournament(driver);
    Calibrate(driver);
    OpenWidget(driver, std::nullopt);
});
const Sample kWidgetNoInternet(
    "tn_widget_no_internet",
    [](Driver& driver) {
        WaitForTournament(driver);
        Calibrate(driver);
        Application::SetOnline(false);
        OpenWidget(driver, std::nullopt);
    },
    // The samples after it are online.
    [] { Application::SetOnline(true); });
const Sample kWidgetLoading("tn_widget_loading", [](Driver& driver) {
    WaitForTournament(driver);
    Calibrate(driver);
    OpenWidget(driver, TournamentsWidgetStateId::Loading);
});
// The server on maintenance after the tournament ended: the notice in place of the places, and no button.
const Sample kWidgetMaintenance(
    "tn_widget_maintenance",
    [](Driver& driver) {
        WaitForTournament(driver);
        Calibrate(driver);
        OpenWidget(driver, std::nullopt);
        TournamentsController& controller = *TournamentsController::Instance();
        controller.Maintenance()->SetMaintenanceState(true);
        controller.CurrentTournament()->State = TournamentState::Finished;
        controller.TournamentUpdated.Raise();
        driver.Wait(0.3);
    },
    // The samples after it meet a running tournament and a server that answers.
    [] {
        TournamentsController* controller = TournamentsController::Instance();
        if (!controller || !controller->Maintenance()) return;
        controller->Maintenance()->SetMaintenanceState(false);
        if (TournamentEvent* tournament = controller->CurrentTournament()) tournament->State = TournamentState::Active;
    });
const Sample kWidgetLocked("tn_widget_locked", [](Driver& driver) {
    Gate(WaitForTournament(driver), false);
    OpenWidget(driver, std::nullopt);
});

// A won level's win screen with the tournament's card among the game's own.
const Sample kWinScreen("tn_win_screen", [](Driver& driver) {
    WaitForTournament(driver);
    Run(driver, "start");
    Run(driver, "solve");
    WaitForWinScreen(driver, "win_screen");
});

// The card locked behind the gradual launch, as the win screen gets it.
const Sample kWinScreenLocked("tn_win_screen_locked", [](Driver& driver) {
    Gate(WaitForTournament(driver), false);
    Run(driver, "start");
    Run(driver, "solve");
    WaitForWinScreen(driver, "win_screen");
});

}  // namespace
}  // namespace veltrix::driver
