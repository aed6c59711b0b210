#include <gmock/gmock.h>

#include "GameTest.h"
#include "app/Game.h"
#include "server/LocalServer.h"

namespace veltrix::test {
namespace {

class TournamentsTest : public GameTest {
protected:
    /// The scores that the back end has counted for the player, oldest first.
    std::vector<int64_t> CountedScores() {
        std::vector<int64_t> scores;
        for (const server::SqlRow& row :
             GetDriver().GetGame().Server()->Store().Query("SELECT score FROM games WHERE extra = 0 ORDER BY rowid"))
            scores.push_back(row.Int(0));
        return scores;
    }
};

TEST_F(TournamentsTest, AWonLevelPostsItsArrowCountToTheTournament) {
    Do(R"(native Ads {"interstitial": false})");
    Do("progress 4");
    Do("start");
    const auto arrows = static_cast<int64_t>(Do("board")["arrows"].size());
    ASSERT_GT(arrows, 0);
    Do("solve");
    Do("until win_screen");
    Do("wait 2");
    EXPECT_THAT(CountedScores(), testing::ElementsAre(arrows));
}

}  // namespace
}  // namespace veltrix::test
