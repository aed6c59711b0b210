#include <gtest/gtest.h>

#include "e2e/GameTest.h"

namespace veltrix::test {
namespace {

/// The win screen's holiday widget in the running game: on this date the spring scene counts any won level.
class HolidayWidgetTest : public GameTest {
protected:
    HolidayWidgetTest() { options.date = DateTime::From(2026, 12, 29, 10); }

    std::string Screen() { return Do("state")["screen"]; }

    /// The first visible item of the holiday widget whose path ends so.
    std::optional<Json> WidgetItem(const std::string& pathEnd) {
        for (const Json& item : FindItems("EventPreparationBaseWidgetController")) {
            if (item["path"].get<std::string>().ends_with(pathEnd)) return item;
        }
        return std::nullopt;
    }
};

TEST_F(HolidayWidgetTest, AWonLevelFillsTheWidgetWhoseButtonOpensTheSceneAndBackReturnsToTheWinScreen) {
    Do("progress 3");
    Do("wait 5");
    Do("until main_screen");
    Do("start");
    Do("solve");
    Do("until win_screen");
    // The widgets play after the screen's own opening.
    Do("wait 8");
    const std::optional<Json> count = WidgetItem("EventPreparationWidgetContent/Row/Column/Row/Text");
    ASSERT_TRUE(count.has_value()) << "no holiday widget on the win screen";
    EXPECT_EQ((*count)["text"], "1/2") << "the level's step";
    Do("events");

    const std::optional<Json> button = WidgetItem("Header/QuilWidgetButton");
    ASSERT_TRUE(button.has_value());
    const Json& rect = (*button)["rect"];
    Do("tap " + std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
       std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2));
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

    // The scene's tutorial opens over it the first time; past it, back leads to the win screen.
    for (int page = 0; page < 8 && Screen() == "events_tutorial_common"; ++page) {
        TapAt("CommonTutorialPopupVc/Card/Button");
        Do("wait 1");
    }
    ASSERT_EQ(Screen(), "ge_screen");
    Do("back");
    Do("until win_screen");
    EXPECT_EQ(Do("state")["stack"], Json::array({"win_screen"}));
}

}  // namespace
}  // namespace veltrix::test
