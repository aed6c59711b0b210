#pragma once

#include "game_data/theme/GameScreenThemeProvider.h"
#include "ui/kit/fade/GlobalFade.h"

namespace veltrix::game_services {

/// The game's fade, which takes the game screen's gradient in a theme that asks for it.
class GlobalFadeVeltrix final : public kit::GlobalFade {
public:
    /// No theme does: the white one, the only one, fades in one colour, and a value cast from elsewhere is no theme.
    static bool UseLinearGradientGlobalFade(game_data::GameScreenTheme /*theme*/) { return false; }

    void Initialize() override;

private:
    void OnThemeChanged() override;

    Ref<game_data::GameScreenThemeProvider> _gameScreenThemeProvider;
};

}  // namespace veltrix::game_services
