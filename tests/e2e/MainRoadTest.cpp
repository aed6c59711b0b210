#include <fstream>

#include "GameTest.h"
#include "driver/BoardPlay.h"
#include "driver/Interruptions.h"
#include "driver/Windows.h"
#include "levels/model/LevelDataDummy.h"
#include "levels/pack/LevelFiles.h"

namespace veltrix::test {
namespace {

using namespace driver;

class MainRoadTest : public GameTest {
protected:
    void WinLevel() {
        DismissUntil(GetDriver(), "game_screen", IsBoardReady);
        Do("solve");
    }

    void GoToNextLevel() {
        std::optional<Vec2> next;
        DismissUntil(GetDriver(), "win_screen", [&] {
            return IsTopScreenReady() && TopScreen() == "win_screen" && (next = FindTappable({"/Next"}));
        });
        GetDriver().Tap(*next);
    }

    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) names.push_back(event["name"]);
        return names;
    }
};

TEST_F(MainRoadTest, AFreshStartShowsLevelOneAndAfterAWinTheMenuOnlineOrNot) {
    for (const bool offline : {false, true}) {
        options.host.offline = offline;
        options.host.dataFolder = Folder() / (offline ? "offline" : "online");
        Launch();
        driver::Driver& driver = GetDriver();
        driver.WaitUntil([] { return TopScreen() == "splash_window"; }, "the splash");
        Do("until game_screen");
        WinLevel();
        Do("until win_screen");

        Launch();
        // Online, a live event may greet the player over the menu; they close it.
        DismissUntil(GetDriver(), "main_screen", [] { return IsTopScreenReady() && TopScreen() == "main_screen"; });
        EXPECT_EQ(Do("state")["levelsCompleted"], 1);
    }
}

// A newer downloaded pack that covers the first level only, and that level does not decode: the supply is ready
// but has nothing to give.
TEST_F(MainRoadTest, AFirstRunWithoutAPlayableLevelTriesThreeTimesAndReportsOnce) {
    levels::LevelData broken = levels::LevelDataDummy(levels::LevelDifficulty::Basic);
    broken.id = 1;
    broken.fieldWidth = -1;
    const Bytes pack = levels::LevelsPackFile::FromLevels(90000, std::span(&broken, 1)).Serialize();
    const std::filesystem::path local = options.host.dataFolder / "TolvaneData/resources/game";
    std::filesystem::create_directories(local);
    std::ofstream(local / "arrowsdata.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));

    Launch();
    GetDriver().WaitUntil([] { return TopScreen() == "splash_window"; }, "the splash");
    Do("wait 15");
    std::vector<std::string> failures;
    int attempts = 0;
    const Json answer = Do("events");
    for (const Json& event : answer["events"]) {
        if (event["name"] != "game_handled_exception") continue;
        const std::string message = event["params"].value("message", "");
        if (event["params"].value("object", "") == "LoadFirstLevel") failures.push_back(message);
        if (message.starts_with("All ")) ++attempts;
    }
    EXPECT_EQ(attempts, 3);
    EXPECT_THAT(failures, testing::ElementsAre("Failed to load first level after 3 attempts"));
    EXPECT_NE(Do("state")["screen"], "game_screen");
}

/// Ten levels from the given one on.
class FirstLevelsTest : public MainRoadTest, public testing::WithParamInterface<int> {};

TEST_P(FirstLevelsTest, AreWonByTapsThroughTheRealScreens) {
    const int first = GetParam();
    if (first > 1) Do(fmt::format("progress {}", first - 1));
    Do("start");
    for (int level = first; level < first + 10; ++level) {
        WinLevel();
        GoToNextLevel();
        ASSERT_EQ(Do("state")["levelsCompleted"], level);
    }
    const std::vector<std::string> events = TakeEventNames();
    EXPECT_THAT(events, testing::Contains("g_game_finish").Times(10));
    EXPECT_THAT(events, testing::Not(testing::Contains(testing::AnyOf("g_match_failed", "game_handled_exception"))));
}

INSTANTIATE_TEST_SUITE_P(From, FirstLevelsTest, testing::Range(1, 71, 10), testing::PrintToStringParamName());

}  // namespace
}  // namespace veltrix::test
