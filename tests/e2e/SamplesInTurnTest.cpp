#include <gmock/gmock.h>

#include "GameTest.h"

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
    };
    for (const auto& [before, after] : pairs) {
        SCOPED_TRACE(std::string(before) + " then " + after);
        Do(std::string("open ") + before);
        Do(std::string("open ") + after);
        Do("wait 1");
    }
}

}  // namespace
}  // namespace veltrix::test
