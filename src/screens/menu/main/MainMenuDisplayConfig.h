#pragma once

#include "screens/menu/nav_bar/NavBarConfig.h"
#include "screens/menu/tab_bar/TabBarHelper.h"

namespace veltrix::screens {

/// What the main menu's controller decides once, for its view.
struct MainMenuDisplayConfig {
    NavBarConfig navBar;
    ui::Element tabBarTemplate;
    /// The list of the scene's `TabBarHelper`; null for no tab bar.
    const TabBarButtonTypes* tabBarButtons = nullptr;
    kit::TabBarButtonType activeTabBarButton = kit::TabBarButtonType::Main;
    /// The layout's coin wallet, by which the ad-free timer stands. Without the in-app features there is no store
    /// tab to fill it from, and it is left out.
    bool showWallet = false;
    bool showOffers = false;
    bool showNoAdsTimer = false;
    bool showFreeGiftTooltip = false;
};

}  // namespace veltrix::screens
