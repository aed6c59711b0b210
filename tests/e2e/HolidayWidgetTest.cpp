#include <gtest/gtest.h>

#include "e2e/GameTest.h"

namespace veltrix::test {
namespace {

/// The win screen's holiday widget in the running game: on this date the spring scene counts any won level.
class HolidayWidgetTest : public GameTest {
protected:
    HolidayWidgetTest() { options.date = DateTime::From(2027, 3, 29, 10); }

    std::string Screen() { return Do("state")["screen"]; }

    /// A new player's first level of the menu, up to its win screen.
    void WinALevel() {
        Do("progress 3");
        Do("wait 5");
        Do("until main_screen");
        Do("start");
        Do("solve");
        Do("until win_screen");
    }

    void TapRect(const Json& item) {
        const Json& rect = item["rect"];
        Do("tap " + std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
           std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2));
    }

    /// The scene's tutorial opens over it the first time: step through it as a player would.
    void PassTheTutorial() {
        for (int page = 0; page < 8 && Screen() == "events_tutorial_common"; ++page) {
            TapAt("CommonTutorialPopupVc/Card/Button");
            Do("wait 1");
        }
    }

    /// Taps the currency's collect screen once it shows within that many seconds; false when it never does.
    bool CollectWithin(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            if (!FindItems("QuilWalletsCollectScreenView").empty()) {
                TapAt("QuilWalletsCollectScreenView");
                return true;
            }
            Do("wait 1");
        }
        return false;
    }

    /// The names of the analytics sent since the last call, and their "type".
    std::vector<std::pair<std::string, std::string>> Sent() {
        std::vector<std::pair<std::string, std::string>> sent;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            const Json& params = event["params"];
            sent.emplace_back(event["name"], params.contains("type") ? params["type"].get<std::string>() : "");
        }
        return sent;
    }

    /// The first visible item of the holiday widget whose path ends so.
    std::optional<Json> WidgetItem(const std::string& pathEnd) {
        for (const Json& item : FindItems("EventPreparationBaseWidgetController")) {
            if (item["path"].get<std::string>().ends_with(pathEnd)) return item;
        }
        return std::nullopt;
    }
};

TEST_F(HolidayWidgetTest, AWonLevelFillsTheWidgetWhoseButtonOpensTheSceneAndBackReturnsToTheWinScreen) {
    WinALevel();
    // The widgets play after the screen's own opening.
    Do("wait 8");
    const std::optional<Json> count = WidgetItem("EventPreparationWidgetContent/Row/Column/Row/Text");
    ASSERT_TRUE(count.has_value()) << "no holiday widget on the win screen";
    EXPECT_EQ((*count)["text"], "1/2") << "the level's step";
    Do("events");

    const std::optional<Json> button = WidgetItem("Header/QuilWidgetButton");
    ASSERT_TRUE(button.has_value());
    TapRect(*button);
    Do("until events_tutorial_common");
    const Json sent = Do("events")["events"];
    std::vector<Json> taps;
    std::vector<Json> screens;
    for (const Json& event : sent) {
        if (event["name"] == "lo_widget_action") taps.push_back(event["params"]);
        if (event["name"] == "lo_screen" && event["params"]["type"] == "ge_screen") screens.push_back(event["params"]);
    }
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0]["action"], "open");
    EXPECT_EQ(taps[0]["type"], "progress");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]["placement"], "widget");

    // Past the tutorial, back leads to the win screen.
    PassTheTutorial();
    ASSERT_EQ(Screen(), "ge_screen");
    Do("back");
    Do("until win_screen");
    EXPECT_EQ(Do("state")["stack"], Json::array({"win_screen"}));
}

TEST_F(HolidayWidgetTest, ALevelsCurrencyIsCollectedOnceEvenAfterTheEventScreenOpenedFromTheWinScreen) {
    // A winter day, when the winter scene runs in the currency mode.
    options.date = DateTime::From(2026, 12, 29, 10);
    WinALevel();
    Sent();
    // The currency scene offers what the level earned; its widget is tapped while the win screen still plays.
    ASSERT_TRUE(CollectWithin(12)) << "no collect screen for the level's currency";
    Do("wait 3");
    std::optional<Json> button;
    for (const Json& item : FindItems("/ContentParent/Card/Header/QuilWidgetButton")) {
        const std::string path = item["path"];
        if (path.find("QuilBaseWidgetController_[1000.101.") != std::string::npos) button = item;
    }
    ASSERT_TRUE(button.has_value()) << "no widget of the currency scene";
    TapRect(*button);
    Do("until ge_screen");
    PassTheTutorial();
    ASSERT_EQ(Screen(), "ge_screen");
    Do("back");
    Do("until win_screen");
    EXPECT_FALSE(CollectWithin(10)) << "the level's currency was offered a second time";

    int collectShows = 0;
    for (const auto& [name, type] : Sent()) collectShows += name == "lo_widget" && type == "currency";
    EXPECT_EQ(collectShows, 1) << "one collect screen for one won level";
}

}  // namespace
}  // namespace veltrix::test
