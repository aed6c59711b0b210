#pragma once

#include <vector>

#include "screens/menu/main/MainMenuWindowOffersLayoutConfig.h"
#include "screens/menu/nav_bar/NavBarController.h"
#include "ui/kit/tab_bar/TabBarController.h"

namespace veltrix::screens {

class MainMenuFreeGiftTooltipController;
class MainMenuNoAdsTimerController;
class MainMenuOffersController;

/// Where everything on the main menu goes. It also makes the parts that only some players see.
class MainMenuLayout final : public Component {
public:
    static ui::Element Template(ui::Element banners, ui::Element buttons);

    NavBarController* NavBar() const { return _navBar; }
    /// Null until created.
    kit::TabBarController* TabBar() const { return _tabBar; }
    CanvasGroup* CanvasGroupContent() const { return _canvasGroupContent; }
    CanvasGroup* CanvasGroupTabBar() const { return _canvasGroupTabBar; }

    /// Without banners, the logo has their room too.
    void SetHasBanners(bool hasBanners) { _bannersSpaceRect->SetActive(hasBanners); }

    /// In the middle of the top bar, or at its end when the navigation bar leaves that free.
    void CreateCoinsWallet(bool atTrailingEdge);
    kit::TabBarController* CreateTabBar(const ui::Element& tabBarTemplate);
    MainMenuOffersController* CreateOffersController();
    MainMenuNoAdsTimerController* CreateNoAdsTimerController();
    /// It keeps clear of the start button and of the restart row under it while that shows.
    MainMenuFreeGiftTooltipController* CreateFreeGiftTooltipController(Node* anchor, std::vector<Node*> buttons);

private:
    ui::Element Compose(ui::Element banners, ui::Element buttons);
    ui::Element TopBar();
    MainMenuWindowOffersLayoutConfig OffersLayoutConfig() const;

    Ref<Node> _rootContent;
    Ref<Node> _navBarRect;
    Ref<NavBarController> _navBar;
    Ref<Node> _bannersSpaceRect;
    Ref<Node> _logo;
    Ref<Node> _buttonsSpace;
    Ref<Node> _tabBarSpaceRect;
    /// Under the buttons: the height by which they rise over the free-gift tooltip.
    Ref<Node> _tooltipRoom;
    Ref<kit::TabBarController> _tabBar;
    Ref<CanvasGroup> _canvasGroupContent;
    Ref<CanvasGroup> _canvasGroupTabBar;
    Ref<Node> _offersRect;
    Ref<Node> _noAdsTimerParent;
    Ref<Node> _coinsWalletTransform;
    Ref<Node> _freeGiftTooltipParent;
};

}  // namespace veltrix::screens
