#include "GameTest.h"
#include "core/container/ProjectContext.h"
#include "game_data/profiles/UserProfileManager.h"

namespace veltrix::test {
namespace {

class SettingsTest : public GameTest {
protected:
    /// Taps the visible item with that string key, or that name in its path.
    void Press(const std::string& name) {
        const Json ui = Do("ui");
        for (const Json& item : ui["items"]) {
            if (item.value("key", Json()) != name && !item["path"].get<std::string>().ends_with("/" + name)) continue;
            const auto rect = item["rect"].get<std::array<float, 4>>();
            Do(fmt::format("tap {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
            Do("wait 1");
            return;
        }
        FAIL() << name;
    }

    std::string Screen() { return Do("state")["screen"]; }
    static std::array<bool, 3> Preferences() {
        const auto& profile = core::ProjectContext::Require<game_data::UserProfileManager>();
        return {profile.IsSound(), profile.IsMusic(), profile.IsVibration()};
    }
};

TEST_F(SettingsTest, SwitchesLastOverARestart) {
    Do("progress 13");
    Do("open options");
    const auto before = Preferences();
    Press("options_settings");
    ASSERT_EQ(Screen(), "settings");
    for (const char* name : {"SoundRow/Switch", "MusicRow/Switch", "VibrationRow/Switch"}) Press(name);
    Do("back");
    Do("until options");

    Launch();
    Do("until main_screen");
    EXPECT_EQ(Preferences(), (std::array{!before[0], !before[1], !before[2]}));
}

TEST_F(SettingsTest, BackClosesThePageOfTheMeTabBeforeTheTab) {
    Do("progress 13");
    Do("wait 1");
    Press("kit_tab_me");
    Press("options_about");
    for (const char* expected : {"me", "main_screen"}) {
        Do("back");
        Do("wait 1");
        EXPECT_EQ(Screen(), expected);
    }
}

}  // namespace
}  // namespace veltrix::test
