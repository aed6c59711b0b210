/*
 * Builds the default win screen colours by looking up theme keys.
 */
#include "game_services/windows/WinScreenColorsConfig.h"

#include "themes/ThemeManager.h"

namespace veltrix::game_services {

using themes::ColorOf;

// Looks the colours up anew on each call and returns them by value, so a config taken earlier
// keeps its colours when the theme changes. The keys form two groups: "quilkit_winscreen_" for the
// screen itself and "game_winscreen_button_" for its buttons.
WinScreenColorsConfig WinScreenColorsConfig::GetDefaultColorsConfig() {
    return {.overlayTop = ColorOf("quilkit_winscreen_overlay_top"),
            .overlayBottom = ColorOf("quilkit_winscreen_overlay_bottom"),
            .rays = ColorOf("quilkit_winscreen_rays_default"),
            .backgroundGradientTop = ColorOf("quilkit_winscreen_background_top"),
            .backgroundGradientMiddle = ColorOf("quilkit_winscreen_background_middle"),
            .backgroundGradientBottom = ColorOf("quilkit_winscreen_background_bottom"),
            .previewShadow = ColorOf("quilkit_winscreen_gamepreview_shadow"),
            .buttonColors = {.background = ColorOf("game_winscreen_button_color"),
                             .shadow = ColorOf("game_winscreen_button_shadow_color"),
                             .text = ColorOf("game_winscreen_button_text_color")}};
}

}  // namespace veltrix::game_services
