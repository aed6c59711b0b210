/*
 * Checks that themes packed in a bundle are chosen by key, with a default to fall back on, and
 * answer for colours, sprites and states, and that malformed settings are refused. Problems gather
 * in one shared list, so a test that expects some clears them before it goes on.
 */
#include "engine/assets/BundleWriter.h"
#include "engine/base/Problems.h"
#include "engine/render/Sprite.h"
#include "support/engine/EngineTest.h"
#include "themes/BundleThemesProvider.h"
#include "themes/ThemeManager.h"

namespace veltrix::themes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kSvg = R"(<svg width="30" height="20"><rect width="30" height="20"/></svg>)";

// `dark` has only a colour, while `light`, the default, also has a state, a good sprite and one
// that names nothing in the bundle.
constexpr std::string_view kThemes = R"({"$type": "ThemesProvider", "themes": [
    {"Key": "dark", "Theme": {"colors": {"title": "#FFFFFF"}}},
    {"Key": "light", "IsDefault": true, "Theme": {
        "colors": {"title": "#2E2A3B"},
        "sprites": {"back": {"name": "back", "ppu": 2}, "missing": "no_such_sprite"},
        "states": {"glows": true}}}]})";

// Built anew on each call. `Unsound` gives the number 1 where a theme's key must be text.
BundlePtr EventBundle() {
    return Bundle::Open(BundleWriter("event")
                            .AddSprite("back", AsBytes(kSvg))
                            .AddSettings("Themes", kThemes, "ThemesProvider")
                            .AddSettings("Unsound", R"({"themes": [{"Key": 1}]})", "ThemesProvider")
                            .Finish());
}

using BundleThemesProviderTest = test::EngineTest;

TEST_F(BundleThemesProviderTest, ABundlesThemesAnswerForTheThemeOfTheirKeyOrElseTheDefault) {
    const auto provider = BundleThemesProvider::LoadFirst(*EventBundle());
    ASSERT_TRUE(provider);
    // Without a theme manager the app's theme has no name, so the default pair serves.
    EXPECT_EQ(provider->CurrentKey(), "light");
    EXPECT_EQ(provider->GetColor("title"), Color::Parse("#2E2A3B"));
    EXPECT_EQ(provider->GetState("glows"), true);
    const std::optional<ThemeSprite> back = provider->GetSpriteExtended("back");
    ASSERT_TRUE(back);
    // The size is the SVG's own, 30 by 20; the `ppu` of 2 comes through separately, as the
    // multiplier.
    EXPECT_EQ(back->sprite->Size(), Vec2(30, 20));
    EXPECT_EQ(back->ppuMultiplier, 2);
    EXPECT_FALSE(provider->GetSpriteExtended("missing"));
    EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("no_such_sprite")));
    Problems::Clear();

    provider->ThemeChanged("dark");
    EXPECT_EQ(provider->GetColor("title"), Color::White());
    // No answer at all, rather than an answer of false: `dark` does not borrow the state that
    // `light` has.
    EXPECT_FALSE(provider->GetState("glows"));
    // An unknown name leads to the default, not to `dark`, which was in force until now.
    provider->ThemeChanged("sepia");
    EXPECT_EQ(provider->CurrentKey(), "light");
}

TEST_F(BundleThemesProviderTest, ThemesWithoutADefaultAnswerNothingForAnotherThemeAndUnsoundOnesDoNotLoad) {
    const BundlePtr bundle =
        Bundle::Open(BundleWriter()
                         .AddSettings("Themes", R"({"themes": [{"Key": "dark", "Theme": {"colors": {"a": "#000"}}}]})")
                         .Finish());
    const auto provider = BundleThemesProvider::Load(*bundle, "Themes");
    ASSERT_TRUE(provider);
    // The one theme, `dark`, is not marked as default and the app's theme has no name here, so
    // none is chosen and even `a`, which `dark` defines, finds nothing.
    EXPECT_EQ(provider->CurrentKey(), "");
    EXPECT_FALSE(provider->GetColor("a"));

    EXPECT_FALSE(BundleThemesProvider::Load(*EventBundle(), "Unsound"));
    EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("ThemesProvider.themes[0].Key must be a text")));
    Problems::Clear();
    EXPECT_FALSE(BundleThemesProvider::Load(*EventBundle(), "Absent"));
}

}  // namespace
}  // namespace veltrix::themes
