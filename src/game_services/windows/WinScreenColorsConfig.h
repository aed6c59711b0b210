#pragma once

#include "ui/kit/buttons/QuilButtonColors.h"

namespace veltrix::game_services {

/// The colours in which a game mode dresses the win screen.
struct WinScreenColorsConfig {
    Color overlayTop;
    Color overlayBottom;
    Color rays;
    Color backgroundGradientTop;
    Color backgroundGradientMiddle;
    Color backgroundGradientBottom;
    Color previewShadow;
    kit::QuilButtonColors buttonColors;

    /// From the current theme.
    static WinScreenColorsConfig GetDefaultColorsConfig();

    bool operator==(const WinScreenColorsConfig&) const = default;
};

}  // namespace veltrix::game_services
