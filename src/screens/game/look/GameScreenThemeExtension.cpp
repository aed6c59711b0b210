/*
 * Maps the current game-screen theme to a kind of background, and that kind to a UI template. The
 * template getters read the theme anew at each call, so an element handed out earlier does not
 * follow a later change of theme.
 */
#include "screens/game/look/GameScreenThemeExtension.h"

#include <algorithm>
#include <stdexcept>

#include "core/container/ProjectContext.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "game_services/ui/GlobalFadeVeltrix.h"

namespace veltrix::screens {

using game_data::GameScreenTheme;

GameScreenTheme GameScreenThemeExtension::Current() {
    // With no provider in the project container the theme is white, which GetBackgroundType
    // accepts.
    const auto* provider = core::ProjectContext::GetInstance<game_data::GameScreenThemeProvider>();
    return provider ? provider->GameScreenTheme() : GameScreenTheme::white;
}

GameWindowBackgroundType GameScreenThemeExtension::GetBackgroundType(GameScreenTheme theme) {
    // GetFadeType, GetBackgroundTemplate and GetFadeTemplate all pass through here, so they throw
    // for the same themes.
    if (theme != GameScreenTheme::white) throw std::out_of_range("theme");
    return GameWindowBackgroundType::SingleColor;
}

bool GameScreenThemeExtension::UseLinearGradientGlobalFade(GameScreenTheme theme) {
    return game_services::GlobalFadeVeltrix::UseLinearGradientGlobalFade(theme);
}

ui::Element ThemeTemplates::GetTemplate(GameWindowBackgroundType type) const {
    const auto found = std::ranges::find(items, type, &Item::type);
    return found == items.end() ? defaultTemplate : found->element;
}

ui::Element ThemeTemplates::GetBackgroundTemplate() const {
    return GetTemplate(GameScreenThemeExtension::GetBackgroundType(GameScreenThemeExtension::Current()));
}

ui::Element ThemeTemplates::GetFadeTemplate() const {
    return GetTemplate(GameScreenThemeExtension::GetFadeType(GameScreenThemeExtension::Current()));
}

}  // namespace veltrix::screens
