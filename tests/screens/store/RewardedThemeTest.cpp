#include <gtest/gtest.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Enum.h"
#include "engine/base/Problems.h"
#include "screens/store/rewarded/RewardedKeys.h"
#include "screens/store/rewarded/RewardedThemeSettingOverride.h"
#include "support/engine/EngineTest.h"
#include "themes/Palette.h"
#include "themes/catalog/BuiltInThemes.h"

namespace veltrix::screens {
namespace {

using engine::BuiltInAssets;

TEST(RewardedTheme, ItsSettingIsNamedAndHoldsEveryColourAndItsSprite) {
    const themes::ThemeTable table =
        themes::ParseThemeTable("rewarded", BuiltInAssets::ReadText("themes/light/rewarded.json").value());
    EXPECT_EQ(table.settingName, kRewardedThemeSettingName);
    const std::vector<RewardedThemeColorsKey> colors = engine::EnumValues<RewardedThemeColorsKey>();
    EXPECT_EQ(colors.size(), 16u);
    for (const auto key : colors) EXPECT_TRUE(table.colors.contains(engine::EnumName(key))) << engine::EnumName(key);
    EXPECT_EQ(table.colors.size(), colors.size());
    ASSERT_EQ(table.sprites.size(), 1u);
    EXPECT_TRUE(table.sprites.contains(engine::EnumName(RewardedThemeSpritesKey::rw_popup_bg)));
}

using RewardedThemeOverrideTest = test::EngineTest;

// The game's colours come first; the popup's own setting answers the rest, as one setting.
TEST_F(RewardedThemeOverrideTest, TheGamesRewardedColoursStandOverThePopupsOwnSetting) {
    themes::ThemeSettings theme{.settings = {themes::ParseThemeTable("", R"({"settingName": "Rewarded",
        "colors": {"rw_main": "#000000", "rw_counter_bottom": "#FFFFFF"}})")}};
    OverrideRewardedTheme(theme);
    ASSERT_EQ(theme.settings.size(), 1u);
    EXPECT_EQ(theme.settings[0].settingName, "Rewarded.Override");
    EXPECT_EQ(theme.settings[0].colors.at("rw_main"), palette::kBlue);
    EXPECT_EQ(theme.settings[0].colors.at("rw_counter_bottom"), Color::White());

    themes::ThemeSettings none;
    OverrideRewardedTheme(none);
    ASSERT_EQ(none.settings.size(), 1u);
    EXPECT_EQ(none.settings[0].settingName, "Empty.Override");

    const auto shipped = themes::LoadBuiltInThemes(&OverrideRewardedTheme);
    EXPECT_EQ(shipped->GetColor(0, "rw_main"), palette::kBlue);
    EXPECT_EQ(shipped->GetColor(0, "rw_counter_bottom"), palette::kInk) << "from the popup's own setting";
    EXPECT_TRUE(Problems::All().empty()) << "no key is in two settings";
}

}  // namespace
}  // namespace veltrix::screens
