/*
 * Checks two lookups with a fixed fallback: portal colours by type, where a missing set is
 * reported as a handled failure, and the game screen theme, which stays white even when the
 * configuration asks for dark.
 */
#include "game_data/config/ConfigGroups.h"
#include "game_data/settings/PortalColorsConfig.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "support/platform/PlatformFixture.h"
#include "themes/ThemeManager.h"

namespace veltrix::game_data {
namespace {

using BoardColorsTest = test::PlatformFixture;

TEST_F(BoardColorsTest, PortalColorsFallBackWithAReport) {
    const PortalColorsConfig config{{{PortalVisualType::Blue}, {PortalVisualType::Purple}}};
    EXPECT_EQ(config.GetColors(PortalVisualType::Purple), &config.colors[1]);
    // A type without a set gets the first set in the list, as a pointer into the config. With no
    // sets at all the result is null, so callers have to check it.
    EXPECT_EQ(config.GetColors(PortalVisualType::Yellow), &config.colors[0]);
    EXPECT_EQ(PortalColorsConfig().GetColors(PortalVisualType::Blue), nullptr);
    RunFrames();
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 2u);
    for (const auto& failure : failures) {
        EXPECT_EQ(failure.Param("reason"), "no_data");
        EXPECT_EQ(failure.Param("object"), "PortalColorsConfig");
    }
    EXPECT_EQ(failures[0].Param("message"), "no color set for Yellow, falling back to Blue");
    EXPECT_EQ(failures[1].Param("message"), "no color sets configured, requested Blue");
}

TEST_F(BoardColorsTest, ThemeIsWhiteWhateverIsConfigured) {
    const ConfigGroups config(R"({"ui": {"game_screen_theme": "dark"}})");
    GameScreenThemeProvider provider(config);
    std::vector<GameScreenTheme> changes;
    provider.GameScreenThemeChanged.Subscribe(this, [&](GameScreenTheme theme) { changes.push_back(theme); });
    // The raised change reaches the provider's subscribers once, and the value passed on is still
    // white.
    themes::ThemeManager::OnThemeChanged().Raise();
    EXPECT_TRUE(provider.IsWhite());
    EXPECT_EQ(changes, std::vector{GameScreenTheme::white});
}

}  // namespace
}  // namespace veltrix::game_data
