#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "driver/Sample.h"
#include "driver/Windows.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Engine.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/calibration/TournamentsCalibrationScreen.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/LeaderboardView.h"
#include "liveops/tournaments/leaderboards/LeaderboardsSampleData.h"
#include "liveops/tournaments/leaderboards/TournamentsChangeNicknamePopup.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::driver {
namespace {

using namespace tournaments;

/// A game with an avatar service, which this one does not have: every place's avatar is the gift picture.
class AvatarsHost final : public PlainTournamentsScreensHost {
public:
    bool HasAvatars() override { return true; }
    void LoadAvatar(uint32_t, Callback<std::shared_ptr<Sprite>> onLoaded, Action) override {
        onLoaded(Sprites::Get("gift"));
    }
    // The medals are the game's awards, as the module's own host gives them.
    void LoadMedalSprite(uint32_t medalId, Callback<std::shared_ptr<Sprite>> onLoaded) override {
        TournamentsUiController* ui =
            TournamentsController::Instance() ? TournamentsController::Instance()->UiController() : nullptr;
        if (!ui) return onLoaded(nullptr);
        ui->LoadMedalSprite(medalId, std::move(onLoaded));
    }
    void UnloadMedalSprite(const std::shared_ptr<Sprite>& sprite) override {
        if (TournamentsController::Instance() && TournamentsController::Instance()->UiController())
            TournamentsController::Instance()->UiController()->UnloadMedalSprite(sprite);
    }
};

/// The sample tournaments, each with the id of the screen that was opened on it. The game keeps one view of each
/// screen: a tournament goes once its screen has closed, or has been opened on another, as everything that the screen
/// keeps of it follows it by a `Ref` that reads null once it is gone.
struct SampleTournaments {
    std::vector<std::pair<std::string, std::unique_ptr<TournamentEvent>>> held;
    std::unique_ptr<AvatarsHost> avatars;
};

TournamentsController& Root() {
    TournamentsController* controller = TournamentsController::Instance();
    if (!controller || !controller->Data()) throw std::runtime_error("the tournaments are off");
    return *controller;
}

LeaderboardsSampleData SampleData(int32_t gamesLeft, int32_t place) {
    const int64_t now = Root().TimeStamps()->ServerTimeStamp();
    return {.playerPlace = place, .gamesLeft = gamesLeft, .start = now - 3600, .end = now + 2 * 86400 + 5 * 3600 + 30};
}

/// 300 rivals on two boards; the player climbed from place `seenPlace` + 1 to `place` + 1 since the last look.
std::unique_ptr<TournamentEvent> SampleTournamentOf(int32_t gamesLeft, int32_t place = 3, int32_t seenPlace = 9) {
    return SampleData(gamesLeft, place).Create(Root(), seenPlace);
}

/// Opens the screen on the tournament, which then lasts until the screen shows another.
template <class Screen, class Settings>
Screen* OpenOn(Driver& driver, std::unique_ptr<TournamentEvent> tournament, Settings settings) {
    settings.Tournament = tournament.get();
    // The screen opened again over itself would stay on the tournament before: it is closed first.
    ui::WindowsManager& windows = Windows(driver);
    if (const ui::IWindowController* top = windows.GetTop(); top && dynamic_cast<const Screen*>(top)) {
        windows.CloseTopmost(/*withOpenPrevious=*/true);
        Run(driver, "wait 0.5");
    }
    Screen* screen = Screen::OpenScreen(windows, settings);
    if (!screen) throw std::runtime_error("the screen did not open");
    auto& held = Engine::State<SampleTournaments>().held;
    const std::vector<std::string> open = ui::WindowsManager::Current()->ScreenIds();
    std::erase_if(held, [&open, screen](const auto& each) {
        return each.first == screen->ScreenId() || std::ranges::find(open, each.first) == open.end();
    });
    held.emplace_back(screen->ScreenId(), std::move(tournament));
    return screen;
}

/// A first visit opens the tutorial over the screen once the screen has come in; the samples look at it without.
/// The windows manager refuses a close while a window comes in, so the close is asked again until it is taken.
void PassTheTutorial(Driver& driver, const std::string& screenId) {
    for (double waited = 0; waited < 10; waited += 0.25) {
        Run(driver, "wait 0.25");
        const std::string top = TopScreen();
        if (top == screenId && waited >= 5) break;
        // Its back key turns its slides and never closes it.
        if (top == "tournaments_tutorial_popup") Windows(driver).CloseTopmost(/*withOpenPrevious=*/true);
    }
    WaitForScreen(driver, screenId);
}

const Sample kLeaderboards("tournaments_leaderboards", [](Driver& driver) {
    OpenOn<TournamentsLeaderboardsScreenController>(driver, SampleTournamentOf(0),
                                                    TournamentsLeaderboardScreenSettings{.Placement = "sample"});
    // The climb plays as the screen opens; it is looked at once it has landed.
    PassTheTutorial(driver, TournamentsLeaderboardsScreenController::kScreenId);
    Run(driver, "wait 4");
});

/// The climb from place 10 to place 4 as an answer brings it, once the tutorial of the first visit is closed.
const Sample kClimb("tournaments_leaderboards_climb", [](Driver& driver) {
    std::unique_ptr<TournamentEvent> held = SampleTournamentOf(0, 9);
    TournamentEvent& tournament = *held;
    OpenOn<TournamentsLeaderboardsScreenController>(driver, std::move(held),
                                                    TournamentsLeaderboardScreenSettings{.Placement = "sample"});
    PassTheTutorial(driver, TournamentsLeaderboardsScreenController::kScreenId);
    const TournamentsResponseData climbed = SampleData(0, 3).Response();
    tournament.UpdateWithResponse(&climbed.TournamentOptionalField[0], true);
    Root().TournamentUpdated.Raise();
    // Where the climb lands, with its burst; the moving row is seen in the screen's own tests.
    Run(driver, "wait 4");
});

/// The first three places win an avatar: their gifts fly in from the top.
const Sample kGifts("tournaments_leaderboards_gifts", [](Driver& driver) {
    SampleTournaments& sample = Engine::State<SampleTournaments>();
    if (!sample.avatars) sample.avatars = std::make_unique<AvatarsHost>();
    ITournamentsScreensHost::Set(sample.avatars.get());
    // Seen where it stands: no climb, the list at its top.
    auto* screen = OpenOn<TournamentsLeaderboardsScreenController>(
        driver, SampleTournamentOf(0, 30, 30), TournamentsLeaderboardScreenSettings{.Placement = "sample"});
    PassTheTutorial(driver, TournamentsLeaderboardsScreenController::kScreenId);
    Run(driver, "wait 1.2");
    screen->WindowView()->TryGetLeaderboardView()->ListView().SetScrollPosition(0);
    Run(driver, "wait 0.1");
    screen->WindowView()->PlayFlyGiftAnimation();
    Run(driver, "wait 0.05");
});

const Sample kModal("tournaments_leaderboards_modal", [](Driver& driver) {
    OpenOn<TournamentsLeaderboardsModalScreenController>(
        driver, SampleTournamentOf(0),
        TournamentsLeaderboardScreenSettings{.Placement = "sample", .ReturnToWinScreen = true});
    Run(driver, "wait 0.1");
});

const Sample kCalibration("tournaments_calibration", [](Driver& driver) {
    TournamentEvent* current = Root().CurrentTournament();
    if (current && !current->IsCalibrated()) {
        TournamentsCalibrationScreenController::OpenScreen(Windows(driver),
                                                           {.Tournament = current, .Placement = "sample"});
    } else {
        OpenOn<TournamentsCalibrationScreenController>(driver, SampleTournamentOf(3),
                                                       TournamentsCalibrationScreenSettings{.Placement = "sample"});
    }
    PassTheTutorial(driver, TournamentsCalibrationScreenController::kScreenId);
});

const Sample kNickname("tournaments_change_nickname_popup", [](Driver& driver) {
    TournamentsChangeNicknamePopupVc::OpenPopup(Windows(driver), "tr_screen");
    WaitForScreen(driver, TournamentsChangeNicknamePopupVc::kScreenId);
});

}  // namespace
}  // namespace veltrix::driver
