#include "GameTest.h"
#include "driver/BoardPlay.h"
#include "driver/Interruptions.h"
#include "driver/Windows.h"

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
        Do("until main_screen");
        EXPECT_EQ(Do("state")["levelsCompleted"], 1);
    }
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
