#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>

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

/// The name of a record's latest copy: the last of the run of numbers that starts at the lowest, as the ring wraps.
std::string LatestCopy(const std::filesystem::path& folder, const std::string& record) {
    std::set<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(record + "_back") && name.size() == record.size() + 7) {
            ids.insert(std::stoi(name.substr(name.size() - 2)));
        }
    }
    int latest = *ids.begin();
    while (ids.contains(latest + 1)) ++latest;
    return fmt::format("{}_back{:02}", record, latest);
}

std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return contents;
}

// A save that the device will not give, as one that a run as root left to the player: the start says so over the menu,
// an older copy does not stand in for it, nothing of the run is written over it, and once it can be read again every
// level won is there.
TEST_F(MainRoadTest, ASaveThatTheDeviceWillNotGiveIsToldAndKeptAsItWas) {
    Do("progress 13");
    Do("start");
    Do("solve");
    Do("until win_screen");
    ASSERT_EQ(Do("state")["levelsCompleted"], 14);
    Quit();
    const std::filesystem::path saves = options.host.dataFolder / "files/save";
    const std::string latest = LatestCopy(saves, "GameProfileData");
    const auto before = Contents(saves);

    std::optional<FileFault> refused(std::in_place, FileFault::Plan{.kind = FileFault::Kind::FailAlways,
                                                                    .operation = core::FileOperation::Read,
                                                                    .pathContains = "/" + latest,
                                                                    .errorCode = EACCES});
    Launch();
    bool isTold = false;
    for (double waited = 0; waited < 30 && !isTold; waited += 0.25) {
        const Json state = Do("state");
        isTold = state["screen"] == "save_unreadable";
        const Json& stack = state["stack"];
        // Greetings over the menu are closed; the notice comes once the menu is calm.
        if (!isTold && state["ready"] == true && state["screen"] != "main_screen" &&
            std::ranges::find(stack, Json("main_screen")) != stack.end()) {
            Do("back");
        }
        Do("wait 0.25");
    }
    ASSERT_TRUE(isTold) << "on the menu, though no level seems won";
    std::vector<std::string> texts;
    for (const Json& item : FindItems("")) {
        if (item.contains("text") && item["text"].is_string()) texts.push_back(item["text"]);
    }
    EXPECT_THAT(texts, testing::Contains("Progress Not Loaded"));
    EXPECT_EQ(Do("state")["levelsCompleted"], 0) << "no older copy stands in for the latest";
    Do("back");
    UntilMainMenu();
    Quit();
    const auto after = Contents(saves);
    for (const auto& [name, content] : before) {
        if (name.starts_with("GameProfileData_back")) EXPECT_EQ(after.at(name), content) << name;
    }

    refused.reset();
    Launch();
    UntilMainMenu();
    EXPECT_EQ(Do("state")["levelsCompleted"], 14);
    EXPECT_NE(Do("state")["screen"], "save_unreadable");
}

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
    // With its saves' root beside the pack, the folder is one that the game has run in, and not one that holds other
    // things, in which the game would make a folder of its own.
    std::filesystem::create_directories(options.host.dataFolder / "files");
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
