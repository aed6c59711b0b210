/*
 * Builds the main menu's element tree once, then fills the parts that depend on the player.
 * `Template` composes the page, the bars and several empty named elements, and `Into` binds these
 * to the members. The `Create` methods build their controllers inside those bound elements, so
 * they need a composed tree. The page and the tab bar have separate canvas groups, which lets one
 * fade while the other stays put.
 */
#include "screens/menu/main/MainMenuLayout.h"

#include "screens/menu/main/LogoLayout.h"
#include "screens/store/menu/MainMenuFreeGiftTooltipController.h"
#include "screens/store/menu/MainMenuNoAdsTimerController.h"
#include "screens/store/menu/MainMenuOffersController.h"
#include "screens/win/wallet/CoinsWalletController.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

ui::Element MainMenuLayout::Template(ui::Element banners, ui::Element buttons) {
    return ui::View<MainMenuLayout>([=](MainMenuLayout& layout) { return layout.Compose(banners, buttons); });
}

ui::Element MainMenuLayout::Compose(ui::Element banners, ui::Element buttons) {
    // The logo's space is the flexible one in this column: it takes the height that the banners,
    // the buttons and the tooltip room leave over, so a change in any of these moves the logo.
    const ui::Element content =
        ui::Column(TopBar(), ui::Padded({0, 4, 0, 0}, banners).Name("Banners").Into(_bannersSpaceRect),
                   ui::Element("LogoSpace").Flex().Add(LogoLayout::Template().Into(_logo)),
                   buttons.Name("Buttons").Into(_buttonsSpace), ui::Element("TooltipRoom").Height(0).Into(_tooltipRoom))
            .Name("Page")
            .Flex();

    // The offers measure their room in the whole safe area, but fade with the page.
    const ui::Element page = ui::Column(content, ui::Element("TabBarSpace").Height(0).Into(_tabBarSpaceRect))
                                 .Add(ui::Element("Offers").Inset().Into(_offersRect));
    return ui::InSafeArea(ui::Box(page).Name("Root").Into(_rootContent).Into(_canvasGroupContent),
                          ui::Element("TabBar").Into(_canvasGroupTabBar),
                          ui::Element("FreeGiftTooltip").Into(_freeGiftTooltipParent));
}

ui::Element MainMenuLayout::TopBar() {
    return ui::Element("TopBar")
        .Height(kit::ByDevice(52, 64))
        .Into(_navBarRect)
        .Add(NavBarController::Template().Into(_navBar), ui::Element("NoAdsTimer").Into(_noAdsTimerParent),
             ui::Box().Name("Wallet").Hug().Into(_coinsWalletTransform));
}

MainMenuWindowOffersLayoutConfig MainMenuLayout::OffersLayoutConfig() const {
    // Both sets share the same upper bound. On a small phone the buttons are left out of the lower
    // one, so only the tab bar's space limits the offers from below.
    const std::vector<Ref<Node>> top{_navBarRect, _bannersSpaceRect};
    return {.offersDependentElements = {top, {_buttonsSpace, _tabBarSpaceRect}},
            .smallPhoneOffersDependentElements = {top, {_tabBarSpaceRect}},
            .titleObject = _logo,
            .rootContent = _rootContent};
}

void MainMenuLayout::CreateCoinsWallet(bool atTrailingEdge) {
    CoinsWalletController::Template({.background = ui::Themed(themes::CommonThemeColor::Background2)})
        .Build(_coinsWalletTransform);
    if (!atTrailingEdge) return;
    // With anchors and pivot all at the right middle, the offset is measured from the bar's right
    // edge to the wallet's own, and a negative x moves it inwards: 20 or 32 by device.
    _coinsWalletTransform->SetAnchors({1, 0.5f}, {1, 0.5f});
    _coinsWalletTransform->SetPivot({1, 0.5f});
    _coinsWalletTransform->SetAnchoredPosition({-kit::ByDevice(20.0f, 32.0f), 0});
}

MainMenuOffersController* MainMenuLayout::CreateOffersController() {
    auto* offers = ui::Build<MainMenuOffersController>(_offersRect, MainMenuOffersController::Template());
    offers->Initialize(OffersLayoutConfig());
    return offers;
}

MainMenuNoAdsTimerController* MainMenuLayout::CreateNoAdsTimerController() {
    auto* timer = ui::Build<MainMenuNoAdsTimerController>(_noAdsTimerParent, MainMenuNoAdsTimerController::Template());
    timer->Initialize(_coinsWalletTransform);
    return timer;
}

MainMenuFreeGiftTooltipController* MainMenuLayout::CreateFreeGiftTooltipController(Node* anchor,
                                                                                   std::vector<Node*> buttons) {
    auto* tooltip = ui::Build<MainMenuFreeGiftTooltipController>(_freeGiftTooltipParent,
                                                                 MainMenuFreeGiftTooltipController::Template());
    tooltip->Initialize(anchor);
    // The caller passes null for a button it does not have. Those entries go first, and with none
    // left the tooltip gets nothing to keep clear of.
    std::erase(buttons, nullptr);
    if (!buttons.empty()) tooltip->KeepClearOf(std::move(buttons), *_tooltipRoom, _offersRect);
    return tooltip;
}

kit::TabBarController* MainMenuLayout::CreateTabBar(const ui::Element& tabBarTemplate) {
    _tabBar = ui::Build<kit::TabBarController>(_canvasGroupTabBar->GetNode(), tabBarTemplate);
    // The bar lies in its own layer over the page, not in the page's column. This spacer starts at
    // height 0 and takes the bar's height here, so that the page's content ends above the bar.
    _tabBarSpaceRect->SetHeight(_tabBar->GetPreferredHeight());
    return _tabBar;
}

}  // namespace veltrix::screens
