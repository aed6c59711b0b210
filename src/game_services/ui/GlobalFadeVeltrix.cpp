/*
 * Sets the overlay's gradient for the current game screen theme, then leaves the rest of the
 * change to the base fade.
 */
#include "game_services/ui/GlobalFadeVeltrix.h"

#include "core/container/ProjectContext.h"
#include "themes/ThemeManager.h"

namespace veltrix::game_services {

void GlobalFadeVeltrix::Initialize() {
    // Fetched first, so that it is there should the base initialization already apply a theme.
    _gameScreenThemeProvider = core::ProjectContext::GetInstance<game_data::GameScreenThemeProvider>();
    GlobalFade::Initialize();
}

void GlobalFadeVeltrix::OnThemeChanged() {
    if (_gameScreenThemeProvider && UseLinearGradientGlobalFade(_gameScreenThemeProvider->GameScreenTheme())) {
        Overlay().SetGradient(themes::ColorOf("game_gamescreen_linear_gradient_start"),
                              themes::ColorOf("game_gamescreen_linear_gradient_end"));
    } else {
        // Two equal ends give one flat colour.
        Overlay().SetGradient(Color::White(), Color::White());
    }
    GlobalFade::OnThemeChanged();
}

}  // namespace veltrix::game_services
