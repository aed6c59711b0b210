#include <gmock/gmock.h>

#include "GameTest.h"
#include "app/Game.h"
#include "core/container/ProjectContext.h"
#include "driver/Windows.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "liveops/tournaments/avatars/TournamentsAvatarPopups.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "server/LocalServer.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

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

// Both scenes know the tournaments' windows from the module's scene settings, on a phone and on a tablet.
TEST_F(TournamentsTest, TheMenuAndGameScenesKnowTheTournamentsWindows) {
    Do("progress 4");
    using game_services::ProjectScenes;
    const auto& scenes = core::ProjectContext::Require<game_services::ConfigurableSceneSettingsController>();
    for (const ProjectScenes scene : {ProjectScenes::Menu, ProjectScenes::Game}) {
        for (const bool tablet : {false, true}) {
            const auto knows = [&](auto&& find) {
                return std::ranges::any_of(scenes.SceneSettingsOf(scene), [&](const ui::UiSceneSettingsPtr& settings) {
                    return static_cast<bool>(find(*settings));
                });
            };
            EXPECT_TRUE(knows([&](ui::UiSceneSettingsBase& settings) {
                return settings.GetView(TypeKey::Of<tournaments::TournamentsLeaderboardsScreenView>(), tablet,
                                        ui::QuilScreenOrientation::Portrait);
            })) << static_cast<int>(scene)
                << tablet;
            EXPECT_TRUE(knows([&](ui::UiSceneSettingsBase& settings) {
                return settings.GetViewController(TypeKey::Of<tournaments::TournamentsAvatarsPromotionPopup>(), tablet);
            })) << static_cast<int>(scene)
                << tablet;
        }
    }
}

// A link comes from outside and may be of any length: its report keeps its first 128 characters.
TEST_F(TournamentsTest, ALinkThatOpensTheTournamentIsReportedByItsFirstCharacters) {
    Do("progress 5");
    Do("wait 3");
    const std::string link = "veltrix://tournaments?from=" + std::string(400, 'x');
    Do("events");
    Do("link " + link);
    Do("wait 3");
    std::vector<std::string> reported;
    for (const Json& event : Json(Do("events")["events"])) {
        if (event["name"] == "tournaments_deeplink_opened") reported.push_back(event["params"]["link"]);
    }
    EXPECT_THAT(reported, testing::ElementsAre(link.substr(0, 128)));
}

// A link that comes during the splash waits there; a returning player's menu then opens it in place of the main
// screen, which would otherwise cover it.
TEST_F(TournamentsTest, ALinkThatWaitedOutTheSplashOpensInsteadOfTheMainScreen) {
    Do("progress 5");
    Do("wait 3");
    Launch();
    GetDriver().WaitUntil([] { return driver::TopScreen() == "splash_window"; }, "the splash");
    Do("events");
    Do("link veltrix://tournaments");
    Do("wait 8");
    std::vector<std::string> reported;
    for (const Json& event : Json(Do("events")["events"])) {
        if (event["name"] == "tournaments_deeplink_opened") reported.push_back(event["params"]["link"]);
    }
    EXPECT_THAT(reported, testing::ElementsAre("veltrix://tournaments"));
    EXPECT_NE(driver::TopScreen(), "main_screen");
}

}  // namespace
}  // namespace veltrix::test
