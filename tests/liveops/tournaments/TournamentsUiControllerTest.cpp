/*
 * Drives the tournaments UI controller from wins, banner taps, deep links, popups and server
 * faults, and checks what the player ends up seeing. A fixture starts the module with a windows
 * manager and a recording adapter for the game's side. Tests then push it with level wins, clock
 * jumps and back presses, and read the outcome from the window on top, the analytics events and
 * the adapter's counters. The state of the tournament decides which screen opens, so many tests
 * first play three calibration games and wait for the server's boards. Popups that need a slot are
 * requested from the adapter first and appear when a test grants the slot with
 * TryShowPendingPopUp.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/container/SceneContext.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "core/text/ILocalizationListener.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/LayoutElement.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/TournamentsModuleFixture.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/calibration/TournamentsCalibrationScreen.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/TournamentsChangeNicknamePopup.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsAwardFinishPopups.h"
#include "liveops/tournaments/ui/TournamentsFinishPopUpViews.h"
#include "liveops/tournaments/ui/TournamentsPopUpHandlers.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsPromoPopups.h"
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"
#include "liveops/tournaments/widget/TournamentsWidget.h"
#include "localization/Localize.h"
#include "net/http/ServerSettings.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "server/Faults.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"
#include "support/sound/BuiltInSounds.h"
#include "support/storage/StorageFixture.h"
#include "support/ui/UiKit.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"
#include "ui/widgets/wallet/QuilWalletData.h"

namespace veltrix::tournaments {
namespace {

/// Makes the test's windows the scene's, as the game's scenes do.
class WindowsContext final : public core::SceneContext {
    // The manager is looked up on the node that this context sits on, so the component has to be
    // added to the windows manager's own node, as SetUp does.
    void InitContainer() override {
        BindWithImplementation<ui::IWindowsManager>(GetNode()->GetComponent<ui::WindowsManager>());
    }
};

/// The game's side: its windows, the slot it grants and where the screens return to.
struct UiAdapter final : ITournamentsUiAdapter {
    // Null until SetUp stores the UI root here, which has to come before the module starts with
    // this adapter.
    ui::IWindowsManager* GetWindowsManager() override { return windows; }
    // Only records the request. Nothing opens until the test calls TryShowPendingPopUp, so a test
    // can look at what was asked for before any window appears.
    void RequestShowPopUp(TournamentsRequestedPopupType type) override { requested.push_back(type); }
    // A running total, like the counters below: tests note its value just before a step and
    // compare afterwards.
    void CancelRequestShowPopup() override { ++cancelled; }
    void OnLeaderboardsOpened() override {}
    void OnLeaderboardsClosed() override {}
    // One of the two ways out of a tournaments screen. A screen opened from the banner ends here,
    // and one opened from the win screen's widget ends in ReturnToWinScreen.
    void OpenStartScreen() override { ++startScreens; }
    void ReturnToWinScreen(ui::TransitionPtr) override { ++winScreens; }

    ui::IWindowsManager* windows = nullptr;
    // Kept in order of arrival and never cleared, so back() is the latest request. Calibration
    // adds one by itself, which is why tests that look for new requests note the size first.
    std::vector<TournamentsRequestedPopupType> requested;
    int cancelled = 0;
    int startScreens = 0;
    int winScreens = 0;
};

/// The tournaments module on the real back end and its packed bundle, with a phone's windows.
class TournamentsUiControllerTest : public test::BackendFixture {
protected:
    // The time is fixed in the constructor, ahead of SetUp, so whatever reads the clock while
    // starting finds noon on 14 March 2026. Tests later move it past a tournament's end with
    // another SetManual.
    TournamentsUiControllerTest() { Clock::SetManual(DateTime::From(2026, 3, 14, 12)); }

    // The order counts. The windows manager is initialised, given its scene context and stored in
    // the adapter before Start receives that adapter, and the screens host comes last because the
    // UI controller exists only once the module has started.
    void SetUp() override {
        BackendFixture::SetUp();
        _soundEngine.emplace();
        _kit.emplace();
        ui::WindowsManager& windows = ui::CreateUiRoot();
        windows.Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
        windows.GetNode()->AddComponent<WindowsContext>();
        _ui.windows = &windows;
        _controller = &_module.Start(
            *this, _ui,
            widgets::QuilWidgetSetup{.widgetProviderMode = widgets::WidgetProviderMode::CheckEventProgress});
        // The host is set through a static call, so each test points it at the controller it has
        // just started and not at the one of the test before.
        ITournamentsScreensHost::Set(_controller->UiController());
    }

    TournamentsUiController& Ui() { return *_controller->UiController(); }
    TournamentsMaintenanceController& Maintenance() { return *_controller->Maintenance(); }

    // Runs the game until the module has its tournament. A fresh one is not calibrated and has
    // three calibration games left. The check is an EXPECT because gtest's fatal ASSERT works only
    // in functions that return void.
    TournamentEvent& WaitForTournament() {
        RunUntil([this] { return _module.HasTournament(); });
        EXPECT_NE(_controller->CurrentTournament(), nullptr);
        return *_controller->CurrentTournament();
    }

    // Plays the calibration through and returns once the server's boards are here. Waiting for
    // WaitingForUpdate to drop as well matters: an answer still on its way could overwrite what a
    // test then changes by hand. The adapter holds a CalibrationPassed request afterwards.
    TournamentEvent& Calibrated() {
        TournamentEvent& tournament = WaitForTournament();
        // Three wins, as many as a fresh tournament has calibration games.
        for (const int32_t arrows : {20, 22, 24}) Win(arrows);
        RunUntil(
            [&] { return tournament.IsCalibrated() && tournament.HasLeaderboards() && !tournament.WaitingForUpdate; });
        return tournament;
    }

    // Raises the event of a completed level and gives its listeners three frames. It does not wait
    // for the server, so a test that needs the answer follows it with RunUntil.
    void Win(int32_t arrows) {
        _module.appState.OnLevelCompleted.Raise(arrows);
        RunFrames(3);
    }

    /// Until the window on top is that one and takes input.
    void WaitFor(const std::string& screen) {
        // Being on top is not enough, as a window that is not subscribed yet would miss the back
        // press or tap that tests send next. RunUntil may give up, so the assertion after it
        // repeats the name and reports which window was there instead. That assertion ends this
        // helper, not the calling test.
        RunUntil([&] { return Top() == screen && _ui.windows->GetTop()->IsSubscribed(); });
        ASSERT_EQ(Top(), screen);
    }

    // Gives an empty string when no window is open, so comparing with a screen's name simply
    // fails.
    std::string Top() {
        const ui::IWindowController* top = _ui.windows->GetTop();
        return top ? top->ScreenId() : std::string();
    }

    /// The back key, which the popups answer as their first button.
    void PressBack() {
        // The escape action may be empty, and then the press does nothing but time still passes.
        // This differs from calling Back() on the manager, which takes the top window away without
        // going through its button. The wait lets the window's change finish before a test looks
        // at the top again.
        if (const Action& escape = _ui.windows->OnEscape()) escape();
        RunFor(0.6);
    }

    // Members go in reverse order of declaration, so the module is destroyed first, while the
    // adapter, the sounds and the kit it was started with still exist. Keep the module below them.
    UiAdapter _ui;
    // Optional because it, like the kit, may only be built in SetUp, after the base fixture's own
    // SetUp has run.
    std::optional<test::BuiltInSounds> _soundEngine;
    std::optional<test::UiKit> _kit;
    // Built with the fixture but started only in SetUp. That gap lets the derived fixtures below
    // set its modifiers in their constructors, before the module runs.
    test_support::TournamentsTestModule _module;
    TournamentsController* _controller = nullptr;
    // Counts every open window, not just the top one, so a screen opened by mistake beneath or
    // above another shows up as a difference. The adapter holds only the interface, hence the
    // cast.
    size_t OpenWindows() { return dynamic_cast<ui::WindowsManager&>(*_ui.windows).ScreenIds().size(); }

    // True for a window anywhere in the stack. The calibration screen counts as opened, for
    // example, while the tutorial covers it and Top() names the tutorial.
    template <class T>
    bool IsOpened() {
        return _ui.windows->IsOpened<T>();
    }
};

// The controller keeps one pending popup, and a new request replaces it: after Promo and then
// CalibrationPassed only the second is shown. A silent tournament refuses the grant but keeps the
// request, so the next try succeeds. Showing the popup marks it as shown in the tournament's data.
TEST_F(TournamentsUiControllerTest, TheSlotShowsOnlyTheLastRequestOnceTheUiMayShow) {
    TournamentEvent& tournament = Calibrated();
    // Calibration asked for its popup by itself.
    ASSERT_FALSE(_ui.requested.empty());
    EXPECT_EQ(_ui.requested.back(), TournamentsRequestedPopupType::CalibrationPassed);

    Ui().RequestShowPopUp(PopUpType::Promo, TournamentsRequestedPopupType::Promo);
    Ui().RequestShowPopUp(PopUpType::CalibrationPassed, TournamentsRequestedPopupType::CalibrationPassed);
    tournament.Silent = true;
    EXPECT_FALSE(Ui().TryShowPendingPopUp());
    tournament.Silent = false;
    // Noted right before the grant, so that only the cancellation caused by showing the popup is
    // counted.
    const int cancelled = _ui.cancelled;
    ASSERT_TRUE(Ui().TryShowPendingPopUp());
    RunFor(0.6);
    EXPECT_EQ(_ui.cancelled, cancelled + 1);
    EXPECT_EQ(Top(), "tournaments_calibration_finished_pop_up");
    EXPECT_TRUE(tournament.Data->WasCalibrationShown());
    EXPECT_FALSE(tournament.Data->NeedShowCalibration());
    ASSERT_EQ(Events("tournaments_screen").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_event_calibration");
    EXPECT_EQ(Events("tournaments_screen")[0].Param("module_ver"), "2.13.0");

    // Granted again, the slot has nothing left, and the popup does not come back.
    EXPECT_FALSE(Ui().TryShowPendingPopUp());
    // Asked for while the popup is still open and tried again after it has closed. The request
    // leads nowhere, because the data already says that the calibration was shown.
    Ui().RequestShowPopUp(PopUpType::CalibrationPassed, TournamentsRequestedPopupType::CalibrationPassed);
    _ui.windows->Back();
    RunFor(0.6);
    EXPECT_FALSE(Ui().TryShowPendingPopUp());
}

// Walks through the states in turn: not calibrated opens the calibration screen, calibrated with
// boards opens the modal board from the widget, and calibrated without boards opens nothing from
// the widget.
TEST_F(TournamentsUiControllerTest, OpensTheScreenThatTheTournamentsStateCallsFor) {
    TournamentEvent& tournament = WaitForTournament();
    Ui().OnBannerClicked();
    RunFor(0.6);
    EXPECT_TRUE(IsOpened<TournamentsCalibrationScreenController>());
    ASSERT_EQ(Events("tournaments_banner_click").size(), 1u);
    EXPECT_EQ(Events("tournaments_banner_click")[0].Param("mode"), "active");

    // A second screen does not open over the first, though the tap still counts.
    const size_t windows = OpenWindows();
    Ui().OnBannerClicked();
    RunFor(0.6);
    EXPECT_EQ(OpenWindows(), windows);
    EXPECT_EQ(Events("tournaments_banner_click").size(), 2u);

    // The open screen has to go first, since a tap opens nothing while a tournaments screen is up,
    // as the step above shows.
    Ui().CloseTournamentsScreen();
    for (const int32_t arrows : {20, 22, 24}) Win(arrows);
    RunUntil([&] { return tournament.IsCalibrated() && tournament.HasLeaderboards() && !tournament.WaitingForUpdate; });
    Ui().OnWidgetClicked(TournamentWidgetType::progress);
    RunFor(0.6);
    EXPECT_TRUE(IsOpened<TournamentsLeaderboardsModalScreenController>());

    // A calibrated tournament without boards: the widget does nothing.
    Ui().CloseTournamentsScreen();
    // Takes the boards out and keeps them, so that they can be put back after the check.
    const auto boards = std::exchange(tournament.Leaderboards, std::nullopt);
    Ui().OnWidgetClicked(TournamentWidgetType::promo);
    EXPECT_FALSE(Ui().IsOnTournamentsScreen());
    tournament.Leaderboards = boards;
}

TEST_F(TournamentsUiControllerTest, ADeepLinkOpensTheTournamentOnceAndSaysWhetherItCould) {
    WaitForTournament();
    EXPECT_FALSE(_controller->OpenTournamentsScreenFromDeeplink("game://shop")) << "another feature's link";
    EXPECT_FALSE(_controller->OpenTournamentsScreenFromDeeplink("https://tournaments"));
    EXPECT_TRUE(Events("tournaments_deeplink").empty());

    ASSERT_TRUE(_controller->OpenTournamentsScreenFromDeeplink("Game://Tournaments?From=Push"));
    WaitFor("tournaments_calibration");
    EXPECT_TRUE(Ui().IsOnTournamentsScreen());
    ASSERT_EQ(Events("tournaments_deeplink").size(), 1u);
    EXPECT_EQ(Events("tournaments_deeplink")[0].Param("url"), "tournaments");
    EXPECT_EQ(Events("tournaments_deeplink")[0].Param("result"), "1");

    // Already there (the first visit's tutorial comes up by itself): nothing opens again, nothing more is said.
    RunFor(1);
    // Counted once the tutorial has had time to open, or its window would pass for a second
    // screen.
    const size_t windows = OpenWindows();
    // The answer is true although nothing opens, because the player is already where the link
    // leads.
    EXPECT_TRUE(_controller->OpenTournamentsScreenFromDeeplink("game://universal"));
    RunFor(0.6);
    EXPECT_EQ(OpenWindows(), windows);
    EXPECT_EQ(Events("tournaments_deeplink").size(), 1u);
}

// The update handler throws the boards away whenever an answer arrives, so the refresh that the
// loading screen asks for succeeds and still leaves nothing to show. The screen must then give up
// with a message instead of asking again and again.
TEST_F(TournamentsUiControllerTest, ALoadingScreenThatStillFindsNoBoardsOwnsUpAndLeaves) {
    TournamentEvent& tournament = Calibrated();
    // The server keeps answering a calibrated tournament without rows.
    tournament.OnTournamentUpdated.Subscribe(this, [&tournament] { tournament.Leaderboards.reset(); });
    // Also cleared by hand, as the handler above acts only from the next update on.
    tournament.Leaderboards.reset();
    const size_t posts = Server().Requests("/tournaments/2.0").size();
    // The last argument decides the way out. With false, leaving ends at the start screen, as
    // checked below; the maintenance test that follows passes true and ends at the win screen.
    ASSERT_TRUE(Ui().OpenCurrentTournamentInfoScreen({}, "tr_banner", true, false));
    WaitFor("tournaments_issue_waiting_results");
    // One question, and no loading screen again.
    EXPECT_EQ(Server().Requests("/tournaments/2.0").size(), posts + 1);
    EXPECT_FALSE(IsOpened<TournamentsLeaderboardsScreenController>());
    const int startScreens = _ui.startScreens;
    PressBack();
    EXPECT_EQ(_ui.startScreens, startScreens + 1);
}

// A maintenance answer to the refresh turns the maintenance state on and opens the popup. Showing
// it uses up the event screen's permission, so ShouldShowPopupFromEventScreen stays false until
// the maintenance has ended and a new one begins.
TEST_F(TournamentsUiControllerTest, AFailedRefreshOnMaintenanceShowsItsPopupOnceUntilTheNextMaintenance) {
    TournamentEvent& tournament = Calibrated();
    tournament.Leaderboards.reset();
    Server().Break("/tournaments/2.0", server::Fault::Maintenance(30));
    ASSERT_TRUE(Ui().OpenCurrentTournamentInfoScreen({}, "tr_banner", true, true));
    WaitFor("tournaments_maintenance_popup");
    EXPECT_TRUE(Maintenance().IsOnMaintenance());
    EXPECT_FALSE(Maintenance().ShouldShowPopupFromEventScreen());
    ASSERT_EQ(Events("tournaments_screen").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_maintenance_popup");
    EXPECT_EQ(Events("tournaments_screen")[0].Param("mode"), "maintenance");
    const int winScreens = _ui.winScreens;
    PressBack();
    EXPECT_EQ(_ui.winScreens, winScreens + 1);
    ASSERT_EQ(Events("tournaments_screen_action").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen_action")[0].Param("action"), "back");

    // A valid answer ends it and lets the popup show at the next maintenance.
    Server().Mend();
    // Mending the server changes nothing on this side until a request gets an answer, so one is
    // sent here and the state is awaited.
    _controller->BackendController()->TrySendRequestToServer(RequestReason::session);
    RunUntil([&] { return !Maintenance().IsOnMaintenance(); });
    EXPECT_TRUE(tournament.HasLeaderboards());
    // Set by hand, which begins a second maintenance without another failed request.
    Maintenance().SetMaintenanceState(true);
    EXPECT_TRUE(Maintenance().ShouldShowPopupFromEventScreen());
}

// Calibration games won here during maintenance count locally: the screen stays while some are left, and once the
// last is played only the popup can answer.
TEST_F(TournamentsUiControllerTest, OnMaintenanceCalibrationShowsUntilItsLastGameIsPlayedHere) {
    // Two counts are at work. CalibrationGamesLeft is what the server last confirmed, and
    // GetLocalCalibrationGamesLeft also takes off the games won here that it has not heard of.
    TournamentEvent& tournament = WaitForTournament();
    ASSERT_EQ(tournament.CalibrationGamesLeft, 3);
    // Broken before the first win, so no game reaches the server and its count stays at 3 for the
    // whole test.
    Server().Break("/tournaments/2.0", server::Fault::Maintenance(30));
    Win(20);
    // The first win's request is what finds the maintenance. Waiting here makes sure that the
    // second and third wins are played while it is on.
    RunUntil([&] { return Maintenance().IsOnMaintenance(); });
    Win(22);
    // Three games less the two won so far leaves one locally.
    ASSERT_EQ(tournament.GetLocalCalibrationGamesLeft(), 1);
    EXPECT_TRUE(Maintenance().ShouldShowCalibration(tournament));
    EXPECT_FALSE(Maintenance().IsOnMaintenanceAfterLocalCalibrationFinished(tournament));
    // The main screen's popup is due in both halves of the test but for different reasons: here
    // because there are no boards, and after the last win because the local calibration is
    // finished.
    EXPECT_TRUE(Maintenance().ShouldShowPopupFromMainScreen(tournament)) << "no leaderboards yet";

    Win(24);
    ASSERT_EQ(tournament.GetLocalCalibrationGamesLeft(), 0);
    EXPECT_EQ(tournament.CalibrationGamesLeft, 3) << "the server has heard none of them";
    EXPECT_FALSE(Maintenance().ShouldShowCalibration(tournament));
    EXPECT_TRUE(Maintenance().IsOnMaintenanceAfterLocalCalibrationFinished(tournament));
    EXPECT_TRUE(Maintenance().ShouldShowPopupFromMainScreen(tournament));
    EXPECT_TRUE(Maintenance().ShouldShowMaintenanceStateOnWidget(tournament));
}

// Follows a won tournament from its end to the start of the next. The trophy is claimed as the
// awards popup opens, so the count is already 1 before the player leaves, and neither closing the
// popup nor the next tournament adds another claim.
TEST_F(TournamentsUiControllerTest, TheEndClaimsTheTrophyOnceInTheAwardsPopupAndTheNextTournamentFollows) {
    TournamentEvent& tournament = Calibrated();
    // Thirty large wins put the player at the top of the board. Ranks count from zero, so rank 0
    // is first place, which earns the gold award checked below.
    for (int i = 0; i < 30; ++i) Win(400);
    // The wins must have reached the server before the clock moves past the end, or the result
    // could be worked out without them.
    RunUntil([&] { return !tournament.WaitingForUpdate; });
    ASSERT_EQ(tournament.GetPlayerRank(0), 0);
    // The id and the finish date are copied now, as both are needed after another tournament has
    // taken this one's place.
    const std::string first = tournament.Id;
    const int64_t finish = tournament.FinishDate;
    int claimed = 0;
    _controller->ApplyReward.Subscribe(this, [&claimed](const awards::AwardEvent&) { ++claimed; });

    // Ten seconds past the finish. Moving the clock is followed by a request, because the result
    // comes with the server's answer.
    Clock::SetManual(DateTime::FromUnixSeconds(finish + 10));
    _controller->BackendController()->TrySendRequestToServer(RequestReason::session);
    // The list is checked for being empty first, since back() on an empty vector is undefined.
    RunUntil(
        [&] { return !_ui.requested.empty() && _ui.requested.back() == TournamentsRequestedPopupType::EventEnded; });
    ASSERT_TRUE(Ui().TryShowPendingPopUp());
    RunFor(0.6);
    EXPECT_EQ(Top(), "tournaments_finish_awards");
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(_module.awards->GetAwards(awards::AwardsTabType::Events).size(), 1u);
    ASSERT_EQ(Events("tournaments_finish").size(), 1u);
    EXPECT_EQ(Events("tournaments_finish")[0].Param("module_ver"), "2.13.0");
    EXPECT_EQ(Events("tournaments_finish")[0].Param("award_sum"), "gold");

    _ui.windows->Back();
    RunFor(0.6);
    EXPECT_EQ(claimed, 1);
    ASSERT_EQ(Events("tournaments_screen_action").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen_action")[0].Param("action"), "collect");

    // The next one starts four hours later; no restart is needed.
    Clock::SetManual(DateTime::FromUnixSeconds(finish + 4 * 3600 + 60));
    // The clock now stands 4 * 3600 + 60 = 14460 seconds after the finish, a minute beyond the
    // four-hour gap, and a request fetches the tournament that has started.
    _controller->BackendController()->TrySendRequestToServer(RequestReason::session);
    // A different id alone would not do: the new tournament also has to be active. The pointer is
    // read anew in each round because the current tournament changes while this waits.
    RunUntil([&] {
        const TournamentEvent* next = _controller->CurrentTournament();
        return next && next->Id != first && next->State == TournamentState::Active;
    });
    ASSERT_NE(_controller->CurrentTournament(), nullptr);
    EXPECT_NE(_controller->CurrentTournament()->Id, first);
    EXPECT_EQ(claimed, 1);
}

// With the board open the end does not go through the adapter's slot. The board opens the awards
// itself, and the trophy is still claimed once and stored once.
TEST_F(TournamentsUiControllerTest, AnEndWhileTheBoardIsOpenShowsTheAwardsFromTheBoardWithTheTrophyClaimedOnce) {
    TournamentEvent& tournament = Calibrated();
    for (int i = 0; i < 30; ++i) Win(400);
    RunUntil([&] { return !tournament.WaitingForUpdate; });
    int claimed = 0;
    _controller->ApplyReward.Subscribe(this, [&claimed](const awards::AwardEvent&) { ++claimed; });
    Ui().OnBannerClicked();
    RunFor(0.6);
    ASSERT_TRUE(IsOpened<TournamentsLeaderboardsScreenController>());
    // The first visit brings the tutorial up over the board. It is closed here so that the board
    // itself is on top when the end arrives; the next test covers the other case.
    WaitFor("tournaments_tutorial_popup");
    _ui.windows->Back();
    WaitFor("tournaments_leaderboards");

    Clock::SetManual(DateTime::FromUnixSeconds(tournament.FinishDate + 10));
    _controller->BackendController()->TrySendRequestToServer(RequestReason::session);
    // Waits for any change of the top window, not for the awards by name, so that a wrong popup is
    // reported by the check below and not as a wait that ran out.
    RunUntil([&] { return Top() != "tournaments_leaderboards"; });
    RunFor(0.6);
    EXPECT_EQ(Top(), "tournaments_finish_awards");
    // The list may still hold the request from calibration, so only an EventEnded at its end would
    // be wrong.
    EXPECT_TRUE(_ui.requested.empty() || _ui.requested.back() != TournamentsRequestedPopupType::EventEnded)
        << "the open board shows the end itself";
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(_module.awards->GetAwards(awards::AwardsTabType::Events).size(), 1u);
}

// Here the tutorial still covers the board when the end arrives. It has to close first, and then
// the awards open over the board, which stays in the stack.
TEST_F(TournamentsUiControllerTest, AnEndUnderOneOfTheBoardsOwnPopupsGoesBackToTheBoardWhichShowsTheEnd) {
    TournamentEvent& tournament = Calibrated();
    for (int i = 0; i < 30; ++i) Win(400);
    RunUntil([&] { return !tournament.WaitingForUpdate; });
    Ui().OnBannerClicked();
    WaitFor("tournaments_tutorial_popup");
    // The condition that sets this test apart from the one before: a popup of the board's own is
    // open over it.
    ASSERT_TRUE(Ui().IsPopupOpenedOnLeaderboard());

    Clock::SetManual(DateTime::FromUnixSeconds(tournament.FinishDate + 10));
    _controller->BackendController()->TrySendRequestToServer(RequestReason::session);
    RunUntil([&] { return Top() == "tournaments_finish_awards"; });
    EXPECT_EQ(Top(), "tournaments_finish_awards");
    EXPECT_TRUE(IsOpened<TournamentsLeaderboardsScreenController>());
    EXPECT_FALSE(IsOpened<TournamentsTutorialPopUpVc>()) << "the board came back from under its popup";
}

// A tap on a locked tournament asks the adapter for the locked popup while the tournament runs.
// Once it has ended with its result here, the tap opens the finish popup directly, without a
// request. Both taps are reported with the mode "locked".
TEST_F(TournamentsUiControllerTest, ABannerTapOnALockedTournamentAsksForTheLockedPopupUntilItsEndAndThenShowsTheEnd) {
    struct Case {
        const char* name;
        bool ended;
    };
    // The order matters, since both cases run in one fixture: the ended one changes the tournament
    // and leaves a popup open, so it comes last.
    for (const Case& c : {Case{"running", false}, Case{"ended, result held, offline", true}}) {
        SCOPED_TRACE(c.name);
        TournamentEvent& tournament = WaitForTournament();
        // With its progress flags cleared the tournament counts as locked.
        tournament.Data->Progress().Flags = 0;
        // Events and requests pile up over both cases, so each case compares with the sizes noted
        // here.
        const size_t clicks = Events("tournaments_banner_click").size();
        const size_t requests = _ui.requested.size();
        if (c.ended) {
            // One second before the server's present time, so the tournament is over, while
            // IsFinished says that the result has come.
            tournament.FinishDate = _controller->TimeStamps()->ServerTimeStamp() - 1;
            tournament.IsFinished = true;
            Application::SetOnline(false);
        }
        Ui().OnBannerClicked();
        // Back online straight after the tap, so the tap is handled without a network and the
        // frames that follow are not.
        Application::SetOnline(true);
        RunFor(0.6);
        if (c.ended) {
            // The result is already here, so the end shows at once, even offline.
            EXPECT_TRUE(tournament.ForceShowFinishPopUp);
            // A locked tournament ends in the next-time window, not in the awards.
            EXPECT_EQ(Top(), "tournaments_tournament_next_time_pop_up");
            EXPECT_EQ(_ui.requested.size(), requests);
        } else {
            ASSERT_EQ(_ui.requested.size(), requests + 1);
            EXPECT_EQ(_ui.requested.back(), TournamentsRequestedPopupType::GradualLaunchLocked);
            EXPECT_FALSE(Ui().IsOnTournamentsScreen());
        }
        ASSERT_EQ(Events("tournaments_banner_click").size(), clicks + 1);
        EXPECT_EQ(Events("tournaments_banner_click").back().Param("mode"), "locked");
    }
}

// Checks the rules directly, without opening a window. Award lists drop zeros and repeats and keep
// the order of first appearance. The next-time popup needs either the force flag or both a recent
// finish and some part taken.
TEST_F(TournamentsUiControllerTest, TheFinishRulesTakeEachAwardOnceAndTheNextTimePopupOnlyForARecentPart) {
    TournamentEvent& tournament = WaitForTournament();
    // Of 5, 0, 7, 5 the medals 5 and 7 remain: 0 stands for no award and the second 5 is a repeat.
    // The avatars 3, 0, 3, 9 give 3 and 9 in the same way.
    tournament.Achievements = std::vector<AchievementInfo>{
        {.AwardResourceId = 5}, {.AwardResourceId = 0}, {.AwardResourceId = 7}, {.AwardResourceId = 5}};
    tournament.AchievedAvatars =
        std::vector<TournamentsAchievementAvatarInfo>{{.Id = 3}, {.Id = 0}, {.Id = 3}, {.Id = 9}};
    EXPECT_EQ(TournamentsPopupHelper::GetMedalsIds(tournament), (std::vector<uint32_t>{5, 7}));
    EXPECT_EQ(TournamentsPopupHelper::GetAvatarsIds(tournament), (std::vector<uint32_t>{3, 9}));
    // A tournament without a list of achievements gives an empty result, not a failure.
    tournament.Achievements.reset();
    EXPECT_TRUE(TournamentsPopupHelper::GetMedalsIds(tournament).empty());

    // The limit is two days, 172800 seconds, and that second still counts: 172800 is due with a
    // visit or with points, 172801 is not even with both. A forced popup ignores age and part,
    // here after three days. A minute after the end, with neither visit nor points, nothing is
    // due.
    const struct {
        bool forced;
        int64_t sinceFinish;
        bool visited;
        bool hasPoints;
        bool due;
    } cases[] = {
        {true, 3 * 86400, false, false, true}, {false, 172800, true, false, true}, {false, 172800, false, true, true},
        {false, 172801, true, true, false},    {false, 60, false, false, false},
    };
    const EventFinishedPopUpHandler handler(*_controller);
    for (const auto& c : cases) {
        tournament.ForceShowFinishPopUp = c.forced;
        tournament.FinishDate = _controller->TimeStamps()->ServerTimeStamp() - c.sinceFinish;
        tournament.Data->Progress().VisitedLeaderboards = c.visited;
        tournament.HasPoints = c.hasPoints;
        EXPECT_EQ(handler.NeedShowNextTimePopUp(tournament), c.due)
            << c.forced << " " << c.sinceFinish << " " << c.visited << " " << c.hasPoints;
    }
}

// One tap opens two windows, the calibration screen and then the tutorial over it, so two screen
// events are expected in that order. The stored flag is read back through a new wrapper over local
// storage, which shows that the value was written and not just kept in memory.
TEST_F(TournamentsUiControllerTest, WithThreeGamesLeftTheBannerOpensCalibrationAndTheTutorialOpensByItselfOnceEver) {
    TournamentEvent& tournament = WaitForTournament();
    ASSERT_EQ(tournament.GetLocalCalibrationGamesLeft(), 3);
    Ui().OnBannerClicked();
    WaitFor("tournaments_tutorial_popup");
    EXPECT_TRUE(IsOpened<TournamentsCalibrationScreenController>());
    ASSERT_EQ(Events("tournaments_screen").size(), 2u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_calibration");
    EXPECT_EQ(Events("tournaments_screen")[1].Param("screen"), "tr_onboarding1");
    _ui.windows->Back();
    WaitFor("tournaments_calibration");
    EXPECT_TRUE(Ui().IsTutorialPopUpShown());
    // Written at once, so a restart does not show it again.
    EXPECT_TRUE(TournamentsUiDataWrapper::Create(_controller->Data()->LocalStorage)->Data().IsTutorialShown);

    // Back on the screen later: no tutorial over it.
    _ui.windows->Back();
    RunFor(0.6);
    Ui().CloseTournamentsScreen();
    Ui().OnBannerClicked();
    WaitFor("tournaments_calibration");
    // Gives a tutorial the time to come up, so that the check below is not merely too early to see
    // it.
    RunFor(0.6);
    EXPECT_EQ(Top(), "tournaments_calibration");
}

// Pages count from zero in code and from one in analytics: opening on page 1 reports
// "tr_onboarding2". Back on a later page reports that page's action and then shows the page before
// it, "tr_onboarding1", without closing the window.
TEST_F(TournamentsUiControllerTest, TheTutorialCountsItsStepsFromThePageItOpensOn) {
    WaitForTournament();
    // The test keeps no pointer to the wrapper, so nothing here holds it once Show has returned,
    // and the popup still has to work.
    ASSERT_TRUE(std::make_shared<TournamentsUiPopupWrapperTutorial>(*_controller)->Show(_ui.windows, 1));
    WaitFor("tournaments_tutorial_popup");
    ASSERT_EQ(Events("tournaments_screen").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_onboarding2");
    // Cleared so that the events below come from the back press alone.
    ClearEvents();
    PressBack();
    ASSERT_EQ(Events("tournaments_screen_action").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen_action")[0].Param("screen"), "tr_onboarding2");
    EXPECT_EQ(Events("tournaments_screen_action")[0].Param("action"), "back");
    ASSERT_EQ(Events("tournaments_screen").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_onboarding1");
}

// The title's height depends on how its text wraps, which is known only once the pages have been
// laid out. The window therefore waits kLayoutDelayFrames frames and then sets the content's
// minimum height from the measured title.
TEST_F(TournamentsUiControllerTest, TheTutorialWindowMeasuresItsTitleThreeFramesInAndKeepsItsCardBelowItAsHigh) {
    WaitForTournament();
    // Opened directly and not through the wrapper, because the test needs the window itself to
    // read its content and title.
    auto* window = _ui.windows->Open<TournamentsTutorialPopUpVc>(
        TournamentsTutorialPopUpVc::CreateSettings(*_controller, "test"), true);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Content(), nullptr);
    // Gives -1 when the content has no layout element, so the check for "not set yet" covers both
    // a missing element and a minimum of zero.
    const auto minimum = [&] {
        const auto* sizes = window->Content()->GetComponent<LayoutElement>();
        return sizes ? sizes->MinHeight() : -1;
    };
    RunFrames(TournamentsTutorialPopUpVc::kLayoutDelayFrames - 1);
    EXPECT_LE(minimum(), 0) << "not before the pages are laid out";
    WaitFor("tournaments_tutorial_popup");
    Label& title = *window->TitleText();
    EXPECT_EQ(title.Text(), localization::Localize(std::string(TournamentsTutorialPopUpVc::kTitleKey)));
    // The title is measured at its present width, where a long text may take several lines. The
    // fixed height of everything except the header is added to that.
    const float expected = title.PreferredSize(title.GetNode()->Width()).y + window->contentHeightExceptHeader;
    EXPECT_FLOAT_EQ(minimum(), expected);
    // The new minimum takes effect with the next layout, so one more frame runs before the real
    // height is read. Half a unit is left for rounding.
    RunFrames(1);
    EXPECT_GE(window->Content()->Height(), expected - 0.5f);
}

// The locked ending and the ordinary next-time popup share one window and one screen name, so
// Top() cannot tell them apart. The test looks for the title's localization key instead.
TEST_F(TournamentsUiControllerTest, ATournamentThatTheGradualLaunchHeldBackEndsWithItsOwnPopup) {
    TournamentEvent& tournament = Calibrated();
    tournament.Data->Progress().Flags = 0;
    tournament.IsFinished = true;
    tournament.ForceShowFinishPopUp = true;
    ASSERT_TRUE(Ui().ShowPopUp_Internal(PopUpType::EventEnded));
    WaitFor("tournaments_tournament_next_time_pop_up");
    // The locked form: its own title, not the next-time one.
    const std::vector<UiItem> items = InspectUi();
    EXPECT_TRUE(std::ranges::any_of(items, [](const UiItem& item) { return item.key == "tournaments_ended_title"; }));
    EXPECT_TRUE(
        std::ranges::none_of(items, [](const UiItem& item) { return item.key == "tournaments_next_time_title"; }));
}

// The loader runs at each Show and its result is not kept over a Hide, so two shows make two
// loads. Adding an image loads nothing, and Hide empties it again.
TEST_F(TournamentsUiControllerTest, LazyImagesLoadWhileShownAndAgainAfterAHide) {
    WaitForTournament();
    int loads = 0;
    const SpritePtr sprite = TournamentsUiAssets::Sprite(*_controller, "star");
    ASSERT_NE(sprite, nullptr);
    Node* root = Node::Create("Root");
    auto* image = root->AddComponent<Image>();
    auto* lazy = root->AddComponent<LazyImageSetterController>();
    lazy->Add(image, LazySpriteReference([&] {
                  ++loads;
                  return sprite;
              }));
    EXPECT_EQ(image->GetSprite(), nullptr);
    lazy->Show();
    EXPECT_EQ(image->GetSprite(), sprite);
    lazy->Hide();
    EXPECT_EQ(image->GetSprite(), nullptr);
    lazy->Show();
    EXPECT_EQ(image->GetSprite(), sprite);
    EXPECT_EQ(loads, 2);
    // The root was created without a parent, so the test removes it itself.
    DestroyImmediate(root);
}

// Covers the slide's text and picture first, then the plain sprite setter. Slide index 1 takes the
// text with the number 2, as keys count from one. An index outside the tutorial, such as -1 or 3,
// leaves the label as it was.
TEST_F(TournamentsUiControllerTest, ASlideTakesItsTextByItsPlaceAndTheTournamentsPictureWhichGoesWithIt) {
    WaitForTournament();
    ASSERT_TRUE(_controller->Settings().UseStars);
    const auto localized = [](const char* key) { return localization::Localize(std::string(key)); };
    const struct {
        int32_t slideIndex;
        std::string text;
    } cases[] = {
        {1, localized("tournaments_tutorial_description_2")},
        {-1, localized("tournaments_ok")},
        {3, localized("tournaments_ok")},
    };
    const SpritePtr star = TournamentsUiAssets::Sprite(*_controller, "star");
    // The nodes hang under the canvas, so they are part of the running scene and get the frame in
    // which they set themselves up.
    Node* scene = ui::WindowsManager::Current()->GetCanvas()->GetNode();
    for (const auto& [slideIndex, text] : cases) {
        Node* slide = Node::Create("Slide", scene);
        Label* label = ui::Text("").Build(slide)->GetComponent<Label>();
        // A known text is put in first, so the cases with an index out of range can show that the
        // slide did not touch it.
        localization::ShowLocalized(label, "tournaments_ok");
        auto* image = slide->AddComponent<Image>();
        int starLoads = 0;
        int cupLoads = 0;
        auto* configurator = slide->AddComponent<TutorialSlideConfigurator>();
        configurator->Setup(label, slideIndex);
        // Both loaders count their calls. Only the picture that fits the tournament may be loaded,
        // so the counts have to be 1 for the star and 0 for the cup.
        configurator->SetPictures(image, LazySpriteReference([&] { return ++starLoads, star; }),
                                  LazySpriteReference([&] { return ++cupLoads, SpritePtr(); }));
        RunFrames(1);
        EXPECT_EQ(label->Text(), text) << slideIndex;
        EXPECT_EQ(image->GetSprite(), star) << "a star tournament shows the star picture";
        EXPECT_EQ(std::pair(starLoads, cupLoads), std::pair(1, 0));
        DestroyImmediate(slide);
    }

    // The setter shows its sprite from its first frame and lets it go with itself, unless it is switched off.
    for (const bool disabled : {false, true}) {
        Node* node = Node::Create("Lazy", scene);
        auto* image = node->AddComponent<Image>();
        int loads = 0;
        // When switched off, the setter does not call its loader at all, so the image stays empty
        // and the count stays 0.
        node->AddComponent<LazySpriteSetter>()->Setup(image, LazySpriteReference([&] { return ++loads, star; }),
                                                      disabled);
        RunFrames(1);
        EXPECT_EQ(image->GetSprite(), disabled ? nullptr : star) << disabled;
        EXPECT_EQ(loads, disabled ? 0 : 1);
        DestroyImmediate(node);
    }
}

// The win screen's widget depends on whether the player has points: promo before the first win,
// progress after it. The first half also follows a click on the promo into the calibration screen
// and its analytics.
TEST_F(TournamentsUiControllerTest, TheWinScreenGetsThePromoUntilThereArePointsThenTheProgress) {
    TournamentEvent& tournament = WaitForTournament();
    const auto promo = Ui().GetWinScreenWidget(0);
    ASSERT_NE(promo, nullptr);
    const auto& data = dynamic_cast<widgets::QuilBaseWidgetData&>(*promo->data);
    const auto& content = dynamic_cast<widgets::QuilPromoWidgetContentData&>(*data.contentData.data);
    // The tournament goes by the banner's name on every screen, in every language.
    EXPECT_EQ(content.title, "Arrow Cup");
    // The four titles are separate keys, and each has to match the banner's title in all six
    // languages.
    for (const char* language : {"en", "de", "es", "fr", "ru", "ar"}) {
        _module.strings->SetLanguage(language);
        const std::string name = ui_helpers::Translate("tournaments_title");
        for (const char* key : {"tournaments_leaderboards_title", "tournaments_calibration_title",
                                "tournaments_widget_title", "tournaments_promo_widget_title"}) {
            EXPECT_EQ(ui_helpers::Translate(key), name) << key << " in " << language;
        }
    }
    // Switched back, so the rest of the test runs in the language it began with.
    _module.strings->SetLanguage("en");
    EXPECT_NE(content.sprite, nullptr);
    EXPECT_NE(content.background, nullptr);
    // The duration is the tournament's whole length, from start to finish, not the time that is
    // left.
    EXPECT_EQ(data.additionalData.duration, static_cast<uint32_t>(tournament.FinishDate - tournament.StartDate));
    // No widget is built here, so the click goes straight through the callback in the button's
    // data.
    data.buttonData->click(*promo->data);
    RunFor(0.6);
    EXPECT_TRUE(IsOpened<TournamentsCalibrationScreenController>());
    ASSERT_EQ(Events("tournaments_widget_action").size(), 1u);
    EXPECT_EQ(Events("tournaments_widget_action")[0].Param("type"), "promo");
    EXPECT_EQ(Events("tournaments_widget_action")[0].Param("state"), "calibraion");
    EXPECT_EQ(Events("tournaments_widget_action")[0].Param("place_sum"), "");

    // Once there are points the widget is the progress one.
    Ui().CloseTournamentsScreen();
    // One win gives the first points, which is enough to change the kind of widget.
    Win(20);
    // The progress widget borrows the base and promo templates and a plain content object, as only
    // the type it reports is checked below.
    TournamentsWidgetTemplates& templates = Ui().WidgetsProvider().Templates;
    templates.ProgressWidgetTemplate = templates.BaseWidgetTemplate;
    templates.ProgressWidgetContentTemplate = templates.PromoWidgetContentTemplate;
    templates.CreateProgressContentData = [](const widgets::QuilWidgetId& id) {
        return std::make_shared<widgets::QuilPromoWidgetContentData>(id, 66.f);
    };
    const auto progress = Ui().GetWinScreenWidget(0);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->data->additionalData.widgetType, widgets::WidgetSelectionHelper::WidgetType::Progress);
}

/// Every level of the tournament earns five points more.
struct PlusFive final : events::IModifierController {
    // Gives the same single modifier whatever tournament is asked about.
    std::vector<events::ModifierData> GetModifiers(const core::QuilId&) const override {
        return {{.id = {1, 1, 2}, .type = events::ModifierType::Addition, .value = 5}};
    }
    std::vector<events::ModifierBadgeDataPair> GetAllModifierBadges() const override { return {}; }
};

class TournamentsUiControllerModifiersTest : public TournamentsUiControllerTest {
protected:
    // Static, as the module may ask for it until it goes.
    TournamentsUiControllerModifiersTest() {
        static PlusFive modifiers;
        // Set before SetUp starts the module, so the modifier already applies to the calibration
        // games.
        _module.modifiers = &modifiers;
    }
};

// The wallet keeps the level's own points and the modifier's share apart. A level that earned 30
// shows an amount of 30 and a modifier entry of 5. A boost of 2 then adds 35 to the extra scores,
// not 30.
TEST_F(TournamentsUiControllerModifiersTest, TheWalletCarriesTheModifiersShareAndItsBoostCountsIt) {
    Calibrated();
    Win(30);
    const auto [initial, modified] = _controller->ModifiersApplier()->GetLastEarnedScore();
    ASSERT_EQ(modified, initial + 5);
    const auto pair = Ui().GetWallet();
    ASSERT_NE(pair, nullptr);
    widgets::QuilWalletData& wallet = *pair->data;
    EXPECT_EQ(wallet.amount, initial);
    ASSERT_EQ(wallet.modifiersData.size(), 1u);
    EXPECT_EQ(wallet.modifiersData[0].amount, 5u);

    // Doubled, the boost adds the whole level's points, the modifier's share with them.
    const int32_t saved = _controller->ExtraScores()->GetSummaryScore();
    wallet.OnWalletCollectReward(2);
    EXPECT_EQ(_controller->ExtraScores()->GetSummaryScore(), saved + modified);
}

/// A badge that puts a mark of its own under the slot it is given.
struct MarkBadge final : events::ModifierBadgeBase {
    // The mark is built under whatever node the board passes in, so its parent's name tells the
    // test which slot was used.
    void Attach(Node& parent) override { mark = ui::Element("ModifierBadge").Build(&parent); }
    void Show() override { ++shown; }
    void Hide() override {}
    Ref<Node> mark;
    // Counts the calls, so a badge shown twice would be noticed.
    int shown = 0;
};

// Offers badges but no modifiers, so scores stay as they are. There are two badges, to tell that
// the board takes the first, id 1, 1, 7, and not the last.
struct BadgedModifiers final : events::IModifierController {
    std::vector<events::ModifierData> GetModifiers(const core::QuilId&) const override { return {}; }
    std::vector<events::ModifierBadgeDataPair> GetAllModifierBadges() const override {
        // A factory, not a finished badge: each call makes a new one, and the caller owns it.
        const auto make = [] { return std::make_unique<MarkBadge>(); };
        return {{.makeTemplate = make, .data = {.id = {1, 1, 7}}}, {.makeTemplate = make, .data = {.id = {1, 1, 8}}}};
    }
};

class TournamentsUiControllerBadgeTest : public TournamentsUiControllerTest {
protected:
    TournamentsUiControllerBadgeTest() {
        // Static, so it is still there for as long as the fixture's module may use it.
        static BadgedModifiers modifiers;
        _module.modifiers = &modifiers;
    }
};

// Three openings in turn: the full-screen board of a finished tournament has no badge, that of a
// running one has the first modifier's, and the modal sheet has none even though the tournament is
// running.
TEST_F(TournamentsUiControllerBadgeTest, TheFullScreenBoardShowsTheFirstModifiersBadgeInItsSlotAndTheSheetNone) {
    TournamentEvent& tournament = Calibrated();
    // A tournament whose result is held has no modifier left to show.
    tournament.IsFinished = true;
    ASSERT_TRUE(Ui().OpenCurrentTournamentInfoScreen({}, "tr_banner", false, false));
    RunFor(0.6);
    ASSERT_TRUE(IsOpened<TournamentsLeaderboardsScreenController>());
    EXPECT_EQ(_ui.windows->GetView<TournamentsLeaderboardsScreenView>()->Badge(), nullptr);
    // The board has to be closed and opened anew, since an open tournaments screen keeps a second
    // one from opening.
    tournament.IsFinished = false;
    Ui().ReturnToPreviousScreen(false);
    Ui().CloseTournamentsScreen();
    RunFor(0.6);

    ASSERT_TRUE(Ui().OpenCurrentTournamentInfoScreen({}, "tr_banner", false, false));
    RunFor(0.6);
    ASSERT_TRUE(IsOpened<TournamentsLeaderboardsScreenController>());
    auto* view = _ui.windows->GetView<TournamentsLeaderboardsScreenView>();
    ASSERT_NE(view, nullptr);
    auto* badge = dynamic_cast<MarkBadge*>(view->Badge());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Data().id, (core::QuilId{1, 1, 7}));
    EXPECT_EQ(badge->shown, 1);
    ASSERT_TRUE(badge->mark);
    // The badge belongs in the view's own slot, a node named "Badge", and not just anywhere on the
    // screen.
    EXPECT_EQ(badge->mark->Parent()->Name(), "Badge");
    Ui().ReturnToPreviousScreen(false);
    Ui().CloseTournamentsScreen();
    RunFor(0.6);

    // The widget opens the modal sheet, where the calls above opened the full-screen board.
    Ui().OnWidgetClicked(TournamentWidgetType::progress);
    RunFor(0.6);
    ASSERT_TRUE(IsOpened<TournamentsLeaderboardsModalScreenController>());
    auto* sheet = _ui.windows->GetView<TournamentsLeaderboardsModalScreenView>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Badge(), nullptr);
}

// The controller turns the bundle's table of windows into scene settings and hands them to the
// windows manager. The settings are made once for each bundle data object and withdrawn when
// another object takes its place.
TEST_F(TournamentsUiControllerTest, TheBundlesWindowTemplatesJoinTheWindowsOnceForEachBundle) {
    WaitForTournament();
    TournamentsBundleDataController& bundles = _controller->EventController()->ResourcesLoader().BundleDataController();
    // A new object with the same content, so the table can be filled in and the result set as the
    // current bundle data.
    auto own = std::make_shared<TournamentsBundleData>(*bundles.CurrentBundleData());
    ASSERT_TRUE(own->Settings.UiScreenSettings);
    // Pairs a window's type name with a template's name in the bundle. The last entry names no
    // window that exists, and it must not keep the other two from being registered.
    own->Settings.UiScreenSettings->Phone = {{"TournamentsLeaderboardsScreenView", "banner"},
                                             {"TournamentsPromoPopup", "promo_content"},
                                             {"NoSuchWindow", "banner"}};
    bundles.SetCurrentBundleData(bundles.ResourceId(), own);

    // The getter does more than return the manager: it also registers the bundle's settings there.
    // That is why it is called below with its result dropped.
    ASSERT_EQ(Ui().WindowsManager(), _ui.windows);
    const ui::UiSceneSettingsPtr settings = Ui().BundleSceneSettings();
    ASSERT_NE(settings, nullptr);
    const ui::UiTemplate board =
        settings->GetView(TypeKey::Of<TournamentsLeaderboardsScreenView>(), false, ui::QuilScreenOrientation::Portrait);
    EXPECT_TRUE(board && board.Type() == TypeKey::Of<TournamentsLeaderboardsScreenView>());
    EXPECT_TRUE(settings->GetViewController(TypeKey::Of<TournamentsPromoPopup>(), false));
    // Tablets fall back on the phone's.
    EXPECT_TRUE(settings->GetViewController(TypeKey::Of<TournamentsPromoPopup>(), true));
    // The tutorial is not in the table, so these settings have nothing for it.
    EXPECT_FALSE(settings->GetViewController(TypeKey::Of<TournamentsTutorialPopUpVc>(), false));
    // Asked again, the same settings, which the manager holds once.
    Ui().WindowsManager();
    EXPECT_EQ(Ui().BundleSceneSettings(), settings);
    // The manager listens to the settings it holds. One subscriber means that the second call did
    // not register them again.
    EXPECT_EQ(settings->TemplatesWithdrawn().SubscriberCount(), 1);

    // A later bundle's settings take the place of the last one's.
    bundles.SetCurrentBundleData(bundles.ResourceId(), std::make_shared<TournamentsBundleData>(*own));
    // The bundle's id and content are the same as before, and only the data object is new. That
    // alone is enough for new settings to be made and for the manager to let go of the old ones.
    Ui().WindowsManager();
    EXPECT_NE(Ui().BundleSceneSettings(), settings);
    EXPECT_EQ(settings->TemplatesWithdrawn().SubscriberCount(), 0);
    bundles.SetCurrentBundleData(bundles.ResourceId(), nullptr);
    // Without bundle data there are no settings at all.
    EXPECT_EQ(Ui().BundleSceneSettings(), nullptr);
}

// The first button of each message popup; the back key repeats it.
TEST_F(TournamentsUiControllerTest, TheMessagePopupsGoBackOnOkUnlessTheWrongOneHasACloseActionToLeaveBy) {
    // The two window kinds differ in who closes them. The no-internet popup goes on OK and also
    // calls its close action. The other one, when given a close action, leaves the going to that
    // action.
    Calibrated();
    RunFor(0.6);
    // The close action here only counts, so wherever staysOpen is true the popup is still on top
    // after OK. The last step of the loop then takes it away, so that the next case starts clean.
    const struct {
        PopUpType type;
        std::string screen;
        bool withClose;
        bool staysOpen;
    } cases[] = {
        {PopUpType::NoInternet, "tournaments_no_internet_pop_up", false, false},
        {PopUpType::NoInternet, "tournaments_no_internet_pop_up", true, false},
        {PopUpType::LeaderboardUpdateFail, "tournaments_no_internet_pop_up", true, false},
        {PopUpType::SmthWrong, "tournaments_issue_waiting_results", false, false},
        {PopUpType::SmthWrong, "tournaments_issue_waiting_results", true, true},
        {PopUpType::NoEvent, "tournaments_issue_waiting_results", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen + (c.withClose ? " with a close action" : ""));
        int closed = 0;
        // Without a close action an empty Action is passed, and that is what makes the popup close
        // by itself.
        ASSERT_TRUE(Ui().ShowPopUp_Internal(c.type, c.withClose ? Action{this, [&closed] { ++closed; }} : Action{}));
        WaitFor(c.screen);
        const int clicks = _module.sounds.clicks;
        PressBack();
        EXPECT_EQ(_module.sounds.clicks, clicks + 1);
        EXPECT_EQ(closed, c.withClose ? 1 : 0);
        EXPECT_EQ(Top() == c.screen, c.staysOpen);
        if (c.staysOpen) {
            _ui.windows->Back();
            RunFor(0.6);
        }
    }
}

// The ended content is optional in the resources. With it, a locked tournament's popup shows the
// ended title; without it, the popup falls back to the next-time content.
TEST_F(TournamentsUiControllerTest, ALockedFinishPopupWithoutTheEndedContentShowsTheNextTimeOne) {
    TournamentEvent& tournament = Calibrated();
    RunFor(0.6);
    tournament.IsFinished = true;
    const auto nextTime = _controller->EventController()->ResourcesLoader().GetNextTimePopupScriptable();
    ASSERT_NE(nextTime, nullptr);
    ASSERT_TRUE(nextTime->TournamentEnded);
    const auto wrapper = std::make_shared<TournamentsUiPopupWrapperFinishSimple>(*_controller);
    wrapper->KeepTournament();
    const auto shows = [&](const std::string& key) {
        const std::vector<UiItem> items = InspectUi();
        return std::ranges::any_of(items, [&](const UiItem& item) { return item.key == key; });
    };
    // Passing true asks for the locked form of the popup.
    ASSERT_TRUE(wrapper->Show(_ui.windows, true, {}));
    WaitFor("tournaments_tournament_next_time_pop_up");
    EXPECT_TRUE(shows(nextTime->TournamentEnded->TitleKey));
    _ui.windows->Back();
    RunFor(0.6);

    // The addresses are compared, which shows that ContentFor hands out the resource's own
    // settings and not a copy of them.
    EXPECT_EQ(&TournamentsUiPopupWrapperFinishSimple::ContentFor(*nextTime, false), &nextTime->NextTimeSettings);
    nextTime->TournamentEnded.reset();
    EXPECT_EQ(&TournamentsUiPopupWrapperFinishSimple::ContentFor(*nextTime, true), &nextTime->NextTimeSettings);
}

// Goes the player's whole way: a real widget is built, its button is tapped, the modal board
// opens, and the back key returns to the win screen and not to the start screen.
TEST_F(TournamentsUiControllerTest, TheWidgetsButtonOpensTheModalBoardWhoseBackReturnsToTheWinScreen) {
    Calibrated();
    const auto pair = Ui().GetWinScreenWidget(0);
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->data->additionalData.widgetType, widgets::WidgetSelectionHelper::WidgetType::Progress);
    Node* slot = test::Show(*this, ui::Column({}, ui::Element("Slot").Width(358)));
    auto* widget = pair->widgetTemplate.Instantiate<TournamentsWidgetController>(slot->Child(0));
    // No host screen runs the widget here, so the test makes the calls itself: data first, then
    // subscribing and showing. Two frames later the widget has to be in its active state, with a
    // button that takes the tap.
    widget->Initialize(pair->data);
    widget->OnScreenShow();
    widget->Subscribe();
    widget->Show();
    RunFrames(2);
    ASSERT_EQ(widget->WidgetContent()->CurrentState()->Id(), TournamentsWidgetStateId::Active);
    ASSERT_TRUE(widget->WidgetButton().IsActive());

    test::Tap(*this, widget->WidgetButton().View());
    RunFor(0.6);
    ASSERT_TRUE(IsOpened<TournamentsLeaderboardsModalScreenController>());
    EXPECT_FALSE(IsOpened<TournamentsLeaderboardsScreenController>());
    // On a first visit the tutorial covers the board. It opens on its first page, where the back
    // key closes it.
    if (Top() == "tournaments_tutorial_popup") PressBack();
    WaitFor("tournaments_leaderboards");

    PressBack();
    EXPECT_EQ(_ui.winScreens, 1);
    EXPECT_EQ(_ui.startScreens, 0);
    EXPECT_FALSE(IsOpened<TournamentsLeaderboardsModalScreenController>());
    // The screen let go of its slot, so the next tap opens the board again.
    EXPECT_FALSE(Ui().IsOnTournamentsScreen());
}

// Two medals make two pages. The button on the first page only moves on and reports "continue"; on
// the last it reports "collect", closes the window and calls the close action, once.
TEST_F(TournamentsUiControllerTest, TheMedalsWindowPagesThroughItsMedalsAndCollectsOnceAtTheEnd) {
    WaitForTournament();
    int closed = 0;
    auto* window = _ui.windows->Open<TournamentsFinishedWithMedals>(
        TournamentMedalsPopUpSettings::Create(*_controller, {2001, 2003}, "tr_screen", {this, [&closed] { ++closed; }}),
        true);
    ASSERT_NE(window, nullptr);
    WaitFor("tournaments_finish_awards");
    ASSERT_EQ(Events("tournaments_screen").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_event_reward");
    EXPECT_EQ(Events("tournaments_screen")[0].Param("placement"), "tr_screen");
    // The button is looked up by its node's name on each press, so the helper does not hold on to
    // one from an earlier page.
    const auto pressButton = [&] {
        for (Button* button : window->GetNode()->GetComponentsInChildren<Button>()) {
            if (button->GetNode()->Name() == "Button") button->Clicked.Raise();
        }
        RunFor(0.6);
    };
    pressButton();
    ASSERT_EQ(Events("tournaments_screen_action").size(), 1u);
    // Actions carry the page's number, counted from one, while the event for opening the window
    // has the plain name.
    EXPECT_EQ(Events("tournaments_screen_action")[0].Param("screen"), "tr_event_reward1");
    EXPECT_EQ(Events("tournaments_screen_action")[0].Param("action"), "continue");
    EXPECT_EQ(closed, 0);
    pressButton();
    RunFrames(3);
    EXPECT_NE(Top(), "tournaments_finish_awards");
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(Events("tournaments_screen_action").size(), 2u);
    EXPECT_EQ(Events("tournaments_screen_action")[1].Param("action"), "collect");
}

// Runs the same checks on two windows that are opened directly with settings made by hand: the
// event on opening, the expected texts, one press of the button, one close call, one click sound
// and one "ok".
TEST_F(TournamentsUiControllerTest, TheFinishWindowsShowTheirContentAndCloseThroughTheirButtonOnce) {
    TournamentEvent& tournament = WaitForTournament();
    int closed = 0;
    TournamentsNextTimePopupSettings nextTime;
    nextTime.Tournament = &tournament;
    nextTime.Placement = "tr_screen";
    nextTime.OnClose = {this, [&closed] { ++closed; }};
    nextTime.ContentSettings = NextTimePopupContentSettings{.TitleKey = "tournaments_ended_title",
                                                            .DescriptionKey = "tournaments_ended_description",
                                                            .ContentSize = {120, 90},
                                                            .PopupHeight = 380};
    TournamentsPopupSettings calibration;
    calibration.Tournament = &tournament;
    calibration.Placement = "tr_calibration";
    // Both windows share the counting close action, so the count is set back to zero at the start
    // of each case.
    calibration.OnClose = nextTime.OnClose;

    const struct {
        std::string screen;
        std::string analytics;
        std::string placement;
        std::vector<std::string> keys;
        std::function<ui::IWindowController*()> open;
    } cases[] = {
        {"tournaments_tournament_next_time_pop_up",
         "tr_event_next_time",
         "tr_screen",
         {"tournaments_ended_title", "tournaments_ended_description"},
         [&] { return _ui.windows->Open<TournamentsNextTimePopUpVc>(nextTime, true); }},
        {"tournaments_calibration_finished_pop_up",
         "tr_event_calibration",
         "tr_calibration",
         {"tournaments_calibration_finish_title", "tournaments_calibration_finish_description_points"},
         [&] { return _ui.windows->Open<TournamentsCalibrationFinishedPopUpVc>(calibration, true); }},
    };
    for (const auto& c : cases) {
        ClearEvents();
        closed = 0;
        const int clicks = _module.sounds.clicks;
        ui::IWindowController* window = c.open();
        ASSERT_NE(window, nullptr) << c.screen;
        WaitFor(c.screen);
        ASSERT_EQ(Events("tournaments_screen").size(), 1u) << c.screen;
        EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), c.analytics);
        EXPECT_EQ(Events("tournaments_screen")[0].Param("placement"), c.placement);
        const std::vector<UiItem> items = InspectUi();
        for (const std::string& key : c.keys) {
            EXPECT_TRUE(std::ranges::any_of(items, [&](const UiItem& item) { return item.key == key; }))
                << c.screen << " " << key;
        }
        // Only the next-time window takes its height from the settings. For the calibration window
        // the cast gives null and the check is skipped.
        if (auto* view = dynamic_cast<TournamentsNextTimePopUpVc*>(window)) {
            EXPECT_FLOAT_EQ(view->PopupTransform()->Height(), 380);
        }
        Button* button = window->GetView()->GetComponentInChildren<Button>();
        ASSERT_NE(button, nullptr);
        button->Clicked.Raise();
        RunFor(0.6);
        EXPECT_NE(Top(), c.screen);
        EXPECT_EQ(closed, 1) << c.screen;
        EXPECT_EQ(_module.sounds.clicks, clicks + 1);
        ASSERT_EQ(Events("tournaments_screen_action").size(), 1u) << c.screen;
        EXPECT_EQ(Events("tournaments_screen_action")[0].Param("screen"), c.analytics);
        EXPECT_EQ(Events("tournaments_screen_action")[0].Param("action"), "ok");
    }
}

// The next-time popup reports its end however it leaves; the calibration one only through its done button.
TEST_F(TournamentsUiControllerTest, ASliderFinishPopupLeftByBackReportsItsEndOnlyWhenItEndsOnHiding) {
    // Both popups are left with Back(), not through their button, which is the path on which the
    // two differ.
    TournamentEvent& tournament = Calibrated();
    RunFor(0.6);
    const struct {
        std::string screen;
        std::string analytics;
        bool reported;
        std::function<bool(Action)> show;
    } cases[] = {
        {"tournaments_calibration_finished_pop_up", "tr_event_calibration", false,
         [&](Action onClosed) {
             return std::make_shared<TournamentsUiPopupWrapperCalibrationFinished>(*_controller)
                 ->Show(_ui.windows, std::move(onClosed));
         }},
        {"tournaments_tournament_next_time_pop_up", "tr_event_next_time", true,
         [&](Action onClosed) {
             // Set inside the second case, so that the calibration popup of the first case still
             // belongs to a running tournament.
             tournament.IsFinished = true;
             return std::make_shared<TournamentsUiPopupWrapperFinishSimple>(*_controller)
                 ->Show(_ui.windows, false, std::move(onClosed));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        int closed = 0;
        ASSERT_TRUE(c.show({this, [&closed] { ++closed; }}));
        WaitFor(c.screen);
        // Cleared once the popup is up, so that only what leaving it reports is counted.
        ClearEvents();
        _ui.windows->Back();
        RunFor(0.6);
        EXPECT_NE(Top(), c.screen);
        EXPECT_EQ(closed, c.reported ? 1 : 0);
        const auto actions = Events("tournaments_screen_action");
        ASSERT_EQ(actions.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(actions[0].Param("screen"), c.analytics);
            EXPECT_EQ(actions[0].Param("action"), "ok");
        }
    }
}

// The calibration screen asks the server, gets an error and opens the "wrong" popup over itself.
// Pressing OK closes that popup, and the screen beneath then leaves for the start screen.
TEST_F(TournamentsUiControllerTest, AFailedCalibrationCheckShowsTheWrongPopupWhoseOkLeavesTheScreen) {
    TournamentEvent& tournament = Calibrated();
    // The tutorial opens by itself only once, so it is shown and closed here to keep it from
    // covering the screen opened next.
    Ui().ShowTutorialPopUp();
    WaitFor("tournaments_tutorial_popup");
    _ui.windows->Back();
    RunFor(0.6);

    Server().Break("/tournaments/2.0", server::Fault::Status(500));
    ASSERT_NE(TournamentsCalibrationScreenController::OpenScreen(*_ui.windows,
                                                                 {.Tournament = &tournament, .Placement = "tr_banner"}),
              nullptr);
    // This wait has its own limit of 20, and RunUntil's result is asserted, so that a wait that
    // runs out ends the test and names the window that was on top.
    ASSERT_TRUE(RunUntil([&] { return Top() == "tournaments_issue_waiting_results"; }, 20)) << Top();
    WaitFor("tournaments_issue_waiting_results");
    const int left = _ui.startScreens;
    // Its OK, which the back key repeats, closes it; the screen then leaves as it takes input again.
    PressBack();
    RunFor(0.6);
    EXPECT_NE(Top(), "tournaments_issue_waiting_results");
    EXPECT_EQ(_ui.startScreens, left + 1);
    Server().Mend();
}

// A saved state that names an unknown tournament has to be replaced by the server's current one
// without a finish popup, a finish event or a stored result.
TEST_F(TournamentsUiControllerTest, ATournamentTheServerNoLongerKnowsGoesWithoutAPopup) {
    const std::string current = WaitForTournament().Id;
    // The state names a tournament that the server has never run; it answers "not.found", and its current one.
    TournamentsManagerData& data = _controller->BackendController()->ManagerData();
    // The made-up id goes into the saved state, so the next request presents it to the server as
    // the tournament being played.
    data.GetLastRequestData().ServerState = "tn-999999";
    data.SaveLastRequestData();
    // Earlier requests stay in the list, so the loop below looks only at those added from here on.
    const size_t requested = _ui.requested.size();
    const size_t posts = Server().Requests("/tournaments/2.0").size();
    _controller->BackendController()->TrySendRequestToServer(RequestReason::session);
    // A new post only shows that the request has arrived. The extra second after it leaves time
    // for the answer to be handled.
    RunUntil([&] { return Server().Requests("/tournaments/2.0").size() > posts; });
    RunFor(1);
    for (size_t i = requested; i < _ui.requested.size(); ++i) {
        EXPECT_NE(_ui.requested[i], TournamentsRequestedPopupType::EventEnded);
    }
    EXPECT_FALSE(Ui().TryShowPendingPopUp());
    EXPECT_TRUE(Events("tournaments_finish").empty());
    // The phantom ended quietly, and the server's current one goes on.
    EXPECT_EQ(data.GetLastRequestData().ServerState, current);
    EXPECT_EQ(data.SingleResponse().TournamentResult(), nullptr);
    RunUntil([&] { return _module.HasTournament(); });
    ASSERT_NE(_controller->CurrentTournament(), nullptr);
    EXPECT_EQ(_controller->CurrentTournament()->Id, current);
}

// The same button does nothing without a tournaments screen and opens the popup over one. The two
// ways out differ: back reports "close", and saving sends the name change with the tournament's
// details.
TEST_F(TournamentsUiControllerTest, TheNicknameButtonOpensItsPopupOnlyOverAnOpenTournamentsScreen) {
    Calibrated();
    TournamentsNicknameProvider& nicknames = *_controller->NicknameProvider();
    nicknames.OnChangeNicknameButtonClicked();
    RunFor(0.6);
    EXPECT_NE(Top(), "tournaments_change_nickname_popup") << "no tournaments screen is open";

    ASSERT_TRUE(Ui().OpenCurrentTournamentInfoScreen({}, "tr_banner", false, false));
    RunFor(1);
    ASSERT_TRUE(Ui().IsOnTournamentsScreen());
    if (Top() == "tournaments_tutorial_popup") PressBack();
    nicknames.OnChangeNicknameButtonClicked();
    WaitFor("tournaments_change_nickname_popup");
    const TournamentEvent& tournament = *_controller->CurrentTournament();
    // Gives an empty Json when there is no such event. Its fields then differ from the expected
    // text, so the check fails without reading from an empty list.
    const auto lastOf = [&](const char* name) {
        const auto events = Events(name);
        return events.empty() ? Json() : events.back().Params();
    };
    EXPECT_EQ(lastOf("tournaments_screen")["screen"], "tr_change_nickname_popup");
    EXPECT_EQ(lastOf("tournaments_screen")["placement"], "tr_screen");

    // The back key closes it as the cross does, and says so.
    PressBack();
    EXPECT_NE(Top(), "tournaments_change_nickname_popup");
    EXPECT_EQ(lastOf("tournaments_screen_action")["screen"], "tr_change_nickname_popup");
    EXPECT_EQ(lastOf("tournaments_screen_action")["action"], "close");

    nicknames.OnChangeNicknameButtonClicked();
    WaitFor("tournaments_change_nickname_popup");
    // The cast to a reference throws if another window is on top, so the test cannot go on with
    // the wrong one.
    auto& popup = dynamic_cast<TournamentsChangeNicknamePopupVc&>(*_ui.windows->GetTop());
    popup.Input().SetText("Ada");
    popup.OnSaveButtonClick();
    RunFor(0.6);
    ASSERT_EQ(Events("tournaments_name_change").size(), 1u);
    const Json change = lastOf("tournaments_name_change");
    // The event names the tournament by its Name, not by the Id that other tests compare.
    EXPECT_EQ(change["id"], tournament.Name);
    EXPECT_EQ(change["skill_group"], tournament.ScoreGroup);
    EXPECT_EQ(change["time_zone"], tournament.TimeZone);
}

}  // namespace
}  // namespace veltrix::tournaments
