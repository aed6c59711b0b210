#include <fmt/format.h>
#include <gmock/gmock.h>

#include "GameTest.h"
#include "core/container/ProjectContext.h"
#include "screens/menu/tab_bar/TabBarHelper.h"

// Whatever way leads to a window, a back key on it leads somewhere a player expects, and a window that comes back
// shows its content.
namespace veltrix::test {
namespace {

using kit::TabBarButtonType;
using testing::ElementsAre;

class NavigationTest : public GameTest {
protected:
    /// Taps the visible item with that string key; then runs a second, or not at all.
    void Press(const std::string& key, bool waits = true) {
        for (const Json& item : Json(Do("ui")["items"])) {
            if (item.value("key", Json()) != key || item["tappable"] != true) continue;
            const auto rect = item["rect"].get<std::array<float, 4>>();
            Do(fmt::format("tap {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
            if (waits) Do("wait 1");
            return;
        }
        FAIL() << "nothing to tap shows " << key;
    }

    bool IsTappable(const std::string& key) {
        const Json items = Do("ui")["items"];
        return std::ranges::any_of(
            items, [&](const Json& item) { return item.value("key", Json()) == key && item["tappable"] == true; });
    }

    std::vector<std::string> Stack() { return Do("state")["stack"]; }
};

// A tab's click in a level loads the menu's scene, which had no main menu under the tab's window: a back on it
// closed the last window.
TEST_F(NavigationTest, ATabsWindowOpenedFromALevelGoesBackToTheMainMenu) {
    Do("progress 13");
    core::ProjectContext::Require<screens::TabBarHelper>().SetAllowMeTab(true);
    for (const auto& [tab, screen] :
         {std::pair{TabBarButtonType::CustomButton1, "store"}, {TabBarButtonType::Me, "me"}}) {
        Do("start");
        // The Game scene's helper, as its tab bars call it.
        core::ProjectContext::Require<screens::TabBarHelper>().HandleTabBarClick(tab, nullptr);
        Do(fmt::format("until {}", screen));
        EXPECT_THAT(Stack(), ElementsAre("main_screen", screen));
        Do("back");
        Do("wait 1");
        EXPECT_THAT(Stack(), ElementsAre("main_screen")) << screen;
    }
}

// The privacy preferences open after the row's click: a back meanwhile closed the Me window under them.
TEST_F(NavigationTest, ABackWhileAModulesScreenOpensGoesToThatScreenAlone) {
    Do("progress 13");
    Do("wait 1");
    Press("kit_tab_me");
    Press("options_privacy_preferences", false);
    Do("back");
    Do("wait 1");
    const Json state = Do("state");
    EXPECT_TRUE(state["overlay"].is_null()) << state["overlay"];
    EXPECT_EQ(state["stack"], Json::array({"main_screen", "me"}));
    EXPECT_EQ(state["ready"], true);
}

// A page left open on a phone was dropped when the Me window came back, but the list stayed hidden behind it: only
// the tab bar showed.
TEST_F(NavigationTest, TheMeWindowShowsItsRowsAgainAfterAPageWasLeftOpen) {
    Do("progress 30");
    Do("wait 1");
    Press("kit_tab_me");
    Press("me_awards");
    Press("kit_tab_main");
    Press("kit_tab_me");
    EXPECT_TRUE(IsTappable("me_awards"));
    Press("me_awards");
    const Json items = Do("ui")["items"];
    EXPECT_TRUE(
        std::ranges::any_of(items, [](const Json& item) { return item.value("text", Json()) == "Challenges"; }));
}

}  // namespace
}  // namespace veltrix::test
