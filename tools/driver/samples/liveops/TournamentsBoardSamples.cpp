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
};

/// The sample tournaments outlive the screens that show them: each lasts the run, since a later sample may open over
/// the screen of an earlier one.
struct SampleTournament {
    std::vector<std::unique_ptr<TournamentEvent>> tournaments;
    std::unique_ptr<AvatarsHost> avatars;

    TournamentEvent& Keep(std::unique_ptr<TournamentEvent> tournament) {
        return *tournaments.emplace_back(std::move(tournament));
    }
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

/// 300 rivals on two boards; the player climbed from place 10 to `place` + 1 since the last look.
TournamentEvent& SampleTournamentOf(int32_t gamesLeft, int32_t place = 3) {
    return Engine::State<SampleTournament>().Keep(SampleData(gamesLeft, place).Create(Root(), 9));
}

/// A first visit opens the tutorial over the screen once the screen has come in; the samples look at it without.
void PassTheTutorial(Driver& driver, const std::string& screenId) {
    Run(driver, "wait 2");
    // Its back key turns its slides and never closes it.
    if (TopScreen() != screenId) Windows(driver).CloseTopmost(/*withOpenPrevious=*/true);
    WaitForScreen(driver, screenId);
}

const Sample kLeaderboards("tournaments_leaderboards", [](Driver& driver) {
    TournamentsLeaderboardsScreenController::OpenScreen(Windows(driver),
                                                        {.Tournament = &SampleTournamentOf(0), .Placement = "sample"});
    // The climb plays as the screen opens; it is looked at once it has landed.
    PassTheTutorial(driver, TournamentsLeaderboardsScreenController::kScreenId);
    Run(driver, "wait 4");
});

/// The climb from place 10 to place 4 as an answer brings it, once the tutorial of the first visit is closed.
const Sample kClimb("tournaments_leaderboards_climb", [](Driver& driver) {
    TournamentEvent& tournament = SampleTournamentOf(0, 9);
    TournamentsLeaderboardsScreenController::OpenScreen(Windows(driver),
                                                        {.Tournament = &tournament, .Placement = "sample"});
    PassTheTutorial(driver, TournamentsLeaderboardsScreenController::kScreenId);
    const TournamentsResponseData climbed = SampleData(0, 3).Response();
    tournament.UpdateWithResponse(&climbed.TournamentOptionalField[0], true);
    Root().TournamentUpdated.Raise();
    // Where the climb lands, with its burst; the moving row is seen in the screen's own tests.
    Run(driver, "wait 4");
});

/// The first three places win an avatar: their gifts fly in from the top.
const Sample kGifts("tournaments_leaderboards_gifts", [](Driver& driver) {
    SampleTournament& sample = Engine::State<SampleTournament>();
    if (!sample.avatars) sample.avatars = std::make_unique<AvatarsHost>();
    ITournamentsScreensHost::Set(sample.avatars.get());
    // Seen where it stands: no climb, the list at its top.
    TournamentEvent& tournament = sample.Keep(SampleData(0, 30).Create(Root(), 30));
    auto* screen = TournamentsLeaderboardsScreenController::OpenScreen(
        Windows(driver), {.Tournament = &tournament, .Placement = "sample"});
    PassTheTutorial(driver, TournamentsLeaderboardsScreenController::kScreenId);
    Run(driver, "wait 1.2");
    screen->WindowView()->TryGetLeaderboardView()->ListView().SetScrollPosition(0);
    Run(driver, "wait 0.1");
    screen->WindowView()->PlayFlyGiftAnimation();
    Run(driver, "wait 0.05");
});

const Sample kModal("tournaments_leaderboards_modal", [](Driver& driver) {
    TournamentsLeaderboardsModalScreenController::OpenScreen(
        Windows(driver), {.Tournament = &SampleTournamentOf(0), .Placement = "sample", .ReturnToWinScreen = true});
    Run(driver, "wait 0.1");
});

const Sample kCalibration("tournaments_calibration", [](Driver& driver) {
    TournamentEvent* current = Root().CurrentTournament();
    TournamentEvent* tournament = current && !current->IsCalibrated() ? current : &SampleTournamentOf(3);
    TournamentsCalibrationScreenController::OpenScreen(Windows(driver),
                                                       {.Tournament = tournament, .Placement = "sample"});
    PassTheTutorial(driver, TournamentsCalibrationScreenController::kScreenId);
});

const Sample kNickname("tournaments_change_nickname_popup", [](Driver& driver) {
    TournamentsChangeNicknamePopupVc::OpenPopup(Windows(driver), "tr_screen");
    WaitForScreen(driver, TournamentsChangeNicknamePopupVc::kScreenId);
});

}  // namespace
}  // namespace veltrix::driver
