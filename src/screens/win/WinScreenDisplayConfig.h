#pragma once

#include "game_services/widgets/WidgetsConfig.h"
#include "game_services/windows/WinScreenColorsConfig.h"
#include "game_services/windows/WinScreenData.h"
#include "screens/menu/nav_bar/NavBarConfig.h"

namespace veltrix::screens {

/// What the win screen's controller has its view show.
struct WinScreenDisplayConfig {
    NavBarConfig navBarConfig;
    game_services::WinScreenColorsConfig colorsConfig;
    std::vector<game_services::WinScreenButtonType> activeButtons;
    /// In the order shown.
    std::vector<game_services::WidgetData> widgetsData;
    bool showCoins = false;
};

}  // namespace veltrix::screens
