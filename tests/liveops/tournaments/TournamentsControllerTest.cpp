#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/TournamentsModuleFixture.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "storage/Serializer.h"

namespace veltrix::tournaments {
namespace {

constexpr std::string_view kPost = "/tournaments/2.0";

/// The whole module as the game starts it, against the real back end and its packed tournament bundle.
class TournamentsControllerTest : public test_support::TournamentsModuleFixture {
protected:
    TournamentsController& Restart() {
        _controller.reset();
        _awards.reset();
        _prefs.reset();
        _strings.reset();
        RestartGame();
        return Start();
    }

    std::vector<server::Request> Posts() { return Server().Requests(std::string(kPost)); }
};

TEST_F(TournamentsControllerTest, AnAnswerBecomesATournamentWithItsBundleAndWonLevelsClimbSortedBoards) {
    TournamentsController& controller = Start();
    TournamentEvent& tournament = WaitForTournament();
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_EQ(TournamentsController::Instance(), &controller);
    EXPECT_FALSE(tournament.Name.empty());
    EXPECT_EQ(tournament.State, TournamentState::Active);
    EXPECT_EQ(tournament.CalibrationGamesLeft, 3);
    EXPECT_EQ(controller.BannersProvider()->GetVisibleBanners().size(), 1u);
    ASSERT_EQ(Events("tournaments_new").size(), 1u);
    EXPECT_EQ(Events("tournaments_new")[0].Param("module_ver"), "2.13.0");
    EXPECT_EQ(Events("tournaments_new")[0].Param("state"), "active");

    std::vector<int32_t> scores;
    controller.LevelCompleted.Subscribe(this, [&scores](int32_t score) { scores.push_back(score); });
    for (const int32_t arrows : {20, 22, 24}) Win(arrows);
    RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; });
    EXPECT_EQ(scores, (std::vector<int32_t>{20, 22, 24}));
    const std::vector<server::Request> posts = Posts();
    ASSERT_GE(posts.size(), 4u);
    EXPECT_EQ(posts[1].headers.Get("X-Quil-Action"), "game");
    EXPECT_EQ(storage::DeserializeContainer<TournamentsRequestData>(posts[1].body).Games.at(0).Score, 20);

    ASSERT_TRUE(tournament.HasLeaderboards());
    ASSERT_EQ(tournament.Leaderboards->size(), 2u);
    for (size_t i = 0; i < tournament.Leaderboards->size(); ++i) {
        const LeaderboardData& board = (*tournament.Leaderboards)[i];
        // Each board in its own order: the server's is the total's.
        EXPECT_TRUE(std::ranges::is_sorted(board.data, std::greater<>(), &LeaderboardUserData::GetActualScore));
        const auto player = std::ranges::find_if(board.data, &LeaderboardUserData::IsPlayer);
        ASSERT_NE(player, board.data.end());
        EXPECT_EQ(tournament.GetPlayerRank(static_cast<int32_t>(i)), player - board.data.begin());
    }
    EXPECT_EQ(tournament.GetPlayerScore(0), 66);
    EXPECT_EQ(tournament.GetPlayerScore(1), 24);
    ASSERT_EQ(Events("tournaments_calibration_finish").size(), 1u);
    EXPECT_EQ(Events("tournaments_calibration_finish")[0].Param("loc"), "3");

    // Nothing goes out twice after a restart.
    Restart();
    WaitForTournament();
    RunFrames(5);
    EXPECT_TRUE(Events("tournaments_new").empty());
    EXPECT_TRUE(Events("tournaments_calibration_finish").empty());
}

TEST_F(TournamentsControllerTest, OnlyExactlyOneSwitchesTheModuleOn) {
    SetRemoteConfig(R"({"tournaments_enabled": 2})");
    TournamentsController& controller = Start();
    RunFrames(5);
    EXPECT_FALSE(controller.IsEnabled());
    EXPECT_EQ(controller.CurrentTournament(), nullptr);
    EXPECT_FALSE(controller.OpenTournamentsScreenFromDeeplink("game://tournaments"));
    _appState.OnLevelCompleted.Raise(10);
    RunFrames(3);
    EXPECT_TRUE(Posts().empty());
}

TEST_F(TournamentsControllerTest, AnInvalidBundleSendsAContentErrorAndShowsNoBanner) {
    Server().Publish(TournamentsSettings().DefaultBundleDataName, std::string_view("not a bundle"));
    TournamentsController& controller = Start();
    RunUntil([this] { return !Events("tournaments_content_error").empty(); });
    RunFrames(3);
    EXPECT_EQ(controller.EventController()->ResourcesLoader().BundleDataController().CurrentBundleData(), nullptr);
    EXPECT_TRUE(controller.BannersProvider()->GetVisibleBanners().empty());
    EXPECT_EQ(Events("tournaments_content_error")[0].Param("content"), "resources");
}

TEST(TournamentsDeepLinkTest, ParsesLowerCasedLinksOfTheSupportedTargetsOnly) {
    const std::vector<std::string> targets = {"tournaments", "universal"};
    const auto link = BaseDeepLink::ParseDeepLink("Game://Tournaments?From=Push&b&=x&c=", targets);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->UrlScheme, "game");
    EXPECT_EQ(link->Target, "tournaments");
    std::optional<std::string> value;
    EXPECT_TRUE(link->TryGetParameter("from", value));
    EXPECT_EQ(value, "push");
    EXPECT_TRUE(link->TryGetParameter("b", value));
    EXPECT_EQ(value, std::nullopt);
    EXPECT_TRUE(link->TryGetParameter("c", value));
    EXPECT_EQ(link->Parameters->size(), 3u);

    const auto bare = BaseDeepLink::ParseDeepLink("game://tournaments", targets);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->TryGetParameter("from", value));

    for (const char* text : {"game://shop", "https://tournaments", "", "game?x://tournaments", "g?://tournaments"}) {
        EXPECT_FALSE(BaseDeepLink::ParseDeepLink(text, targets)) << text;
    }

    BaseDeepLink written{.UrlScheme = "game", .Target = "tournaments", .Parameters = {{{"a", "1"}, {"b", "2"}}}};
    EXPECT_EQ(written.ToString(), "game://tournaments?a=1&b=2");
}

TEST(TournamentsResourceIdTest, RefusesIdsThatLeaveTheCacheFolder) {
    EXPECT_TRUE(TournamentsResourceManager::IsSafeResourceId("liveops/tournaments/tournaments_default.bundle"));
    for (const char* id : {"", "../x", "liveops/../../x", "/etc/passwd", "a/./b", "a\\..\\b", "a/"}) {
        EXPECT_FALSE(TournamentsResourceManager::IsSafeResourceId(id)) << id;
    }
}

}  // namespace
}  // namespace veltrix::tournaments
