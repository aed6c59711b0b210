/*
 * Draws the gift dot and keeps its visibility and colour up to date. Visibility comes from the
 * free-gift controller, read once in `Awake` and then followed through its event, while the colour
 * comes from the tab, which calls `SetSelected`. The two are independent, so a hidden dot can be
 * recoloured too.
 */
#include "screens/menu/tab_bar/TabBarFreeGiftController.h"

#include "core/container/ProjectContext.h"
#include "screens/store/menu/MainMenuFreeGiftController.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::screens {

ui::Element TabBarFreeGiftController::Template() {
    return ui::View<TabBarFreeGiftController>(&TabBarFreeGiftController::Compose).Name("FreeGiftBadge");
}

ui::Element TabBarFreeGiftController::Compose() {
    // The rim, in the bar's colour, sets the dot off from the icon.
    return ui::Circle(14, ui::Themed(kit::UiElementsThemeColorKey::tab_bar_background))
        .Add(ui::Circle(10, themes::ColorOf(_deselectedColorKey)).Into(_badgeImage))
        .IgnoreInput();
}

void TabBarFreeGiftController::Awake() {
    auto* freeGift = core::ProjectContext::GetInstance<MainMenuFreeGiftController>();
    if (freeGift) freeGift->OnSetBadgeActive.Subscribe(this, [this](bool isActive) { GetNode()->SetActive(isActive); });
    // Sets the starting state, as the event reports only later changes. Without a free-gift
    // controller the dot is hidden.
    GetNode()->SetActive(freeGift && freeGift->ShowTooltipAndBadge());
}

void TabBarFreeGiftController::SetSelected(bool isSelected) {
    _badgeImage->SetColor(themes::ColorOf(isSelected ? _selectedColorKey : _deselectedColorKey));
}

}  // namespace veltrix::screens
