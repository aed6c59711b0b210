#include <gmock/gmock.h>

#include "GameTest.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "ui/framework/windows/WindowsManager.h"

// One session opening samples one after another: each must find the game as a fresh session would, whatever the one
// before left over it.
namespace veltrix::test {
namespace {

class SamplesInTurnTest : public GameTest {};

TEST_F(SamplesInTurnTest, EachSampleOpensAfterOneThatLeftSomethingBehind) {
    const struct {
        const char* before;
        const char* after;
    } pairs[] = {
        // A desktop module's screen takes the game's input.
        {"achievements", "are_you_sure"},
        // The gallery lies over every scene and takes every tap.
        {"engine_gallery", "eraser_popup"},
        // The store turned off in the configuration hides the menu's no-ads timer.
        {"boosters_no_inapps_grid", "no_ads_tooltip"},
        // The leaderboard of the first stays under the second, over its own tournament.
        {"tournaments_leaderboards", "tournaments_leaderboards_climb"},
        // The calendar opens past the cup's window that the first left on top.
        {"dc_calendar_cup", "dc_calendar"},
    };
    for (const auto& [before, after] : pairs) {
        SCOPED_TRACE(std::string(before) + " then " + after);
        Do(std::string("open ") + before);
        Do(std::string("open ") + after);
        Do("wait 1");
    }
}

// A leaderboard sample's tournament is the sample's own: opened again, the screen shows a new one and the old goes.
TEST_F(SamplesInTurnTest, ASampleTournamentGoesOnceItsScreenShowsAnother) {
    const auto shown = [] {
        auto* screen = dynamic_cast<tournaments::TournamentsLeaderboardsScreenController*>(
            ui::WindowsManager::Current()->GetTop());
        return screen ? screen->WindowView()->CurrentTournament : Ref<tournaments::TournamentEvent>();
    };
    Do("open tournaments_leaderboards");
    const Ref<tournaments::TournamentEvent> first = shown();
    ASSERT_NE(first.Get(), nullptr);
    Do("open tournaments_leaderboards");
    EXPECT_NE(shown().Get(), nullptr);
    EXPECT_EQ(first.Get(), nullptr) << "the first sample tournament is still held";
}

}  // namespace
}  // namespace veltrix::test
