/*
 * Holds the built-in light theme for the rewarded screens to the enums that name its entries: the
 * JSON is read from the built-in assets, parsed into a table, and compared with the setting name,
 * the colour keys and the sprite key.
 */
#include <gtest/gtest.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Enum.h"
#include "screens/store/rewarded/RewardedKeys.h"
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
    // Each key was found above, so equal sizes also rule out a colour in the JSON that no key
    // names.
    EXPECT_EQ(table.colors.size(), colors.size());
    ASSERT_EQ(table.sprites.size(), 1u);
    EXPECT_TRUE(table.sprites.contains(engine::EnumName(RewardedThemeSpritesKey::rw_popup_bg)));
}

}  // namespace
}  // namespace veltrix::screens
