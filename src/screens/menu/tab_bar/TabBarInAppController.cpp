/*
 * Builds the game's tab bar by pairing each of the kit's default looks with an in-app button
 * class, and schedules a second layout shortly after the bar is shown.
 */
#include "screens/menu/tab_bar/TabBarInAppController.h"

#include "screens/menu/tab_bar/TabBarInAppButton.h"

namespace veltrix::screens {

namespace {

constexpr double kRelayoutDelay = 0.01;

std::vector<kit::TabBarButtonTemplate> GameTemplates() {
    std::vector<kit::TabBarButtonTemplate> templates;
    for (const kit::TabLook& look : kit::TabBarController::DefaultLooks()) {
        // The look is captured by copy, since the stored template outlives this loop pass.
        const auto layout = [look](bool isTablet) {
            return look.type == kit::TabBarButtonType::CustomButton1
                       ? kit::TabBarButton::Template<TabBarInAppButtonShop>(look, isTablet)
                       : kit::TabBarButton::Template<TabBarInAppButton>(look, isTablet);
        };
        templates.push_back({look.type, layout});
    }
    return templates;
}

}  // namespace

TabBarInAppController::TabBarInAppController() : TabBarController(GameTemplates()) {}

Node* TabBarInAppController::ShopTooltipAnchor() const {
    // The shop button is found by its class, so the search depends on the choice made in
    // GameTemplates.
    for (const Ref<kit::TabBarButton>& button : Buttons()) {
        if (auto* shop = dynamic_cast<TabBarInAppButtonShop*>(button.Get())) return shop->TooltipAnchor();
    }
    return nullptr;
}

void TabBarInAppController::Show() {
    TabBarController::Show();
    // By then the window around it has its final size.
    CallAfterRealSeconds(kRelayoutDelay, {this, &TabBarInAppController::UpdateLayout});
}

}  // namespace veltrix::screens
