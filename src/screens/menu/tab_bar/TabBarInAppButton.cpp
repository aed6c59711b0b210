/*
 * Extends the kit's tab button with a selection pill, themed label colours and badges. `Compose`
 * calls the base class's version and adds to its element; what hangs on the icon is built in the
 * `Finish` callbacks, because it needs the icon's node. `SetState` also goes through the base
 * class first and then updates the added parts, so it must come after the button has been built.
 */
#include "screens/menu/tab_bar/TabBarInAppButton.h"

#include "game_data/theme/GameColorsKey.h"
#include "screens/menu/me/MeBadgeCounters.h"
#include "themes/ThemeManager.h"
#include "ui/kit/Kit.h"
#include "ui/kit/badges/SmallBadges.h"

namespace veltrix::screens {

ui::Element TabBarInAppButton::Compose(const kit::TabLook& look, bool isTablet) {
    // Starts hidden; `SetState` shows it for the selected tab.
    ui::Element selection =
        ui::Pill(ui::Themed("game_tab_bar_selection")).Name("Selected").Hidden().Into(_selectedRoot);
    // On a tablet the pill follows the tab's size, less the insets; otherwise it is a fixed 56 by
    // 30 at the top, where the icon is.
    if (isTablet) {
        selection.Inset({20, 6});
    } else {
        selection.At(Align::Top, {0, -5}).Size(56, 30);
    }
    const bool isMe = look.type == kit::TabBarButtonType::Me;
    return TabBarButton::Compose(look, isTablet).Add(selection).Finish([this, isMe, isTablet](Node&) {
        // The pill was added after the base class's children; as the first sibling it lies behind
        // the icon and the label.
        _selectedRoot->SetAsFirstSibling();
        // Unread help-desk answers and unwatched awards wait behind the Me tab. On a tablet the label stands right
        // of the icon, so the badge takes the icon's other corner.
        if (isMe) {
            const auto corner =
                isTablet ? std::pair{Align::TopLeft, Vec2{-13, 7}} : std::pair{Align::TopRight, Vec2{13, 7}};
            ui::Build<MeCounterController>(
                _icon->GetNode(),
                kit::BadgeSmall::Template().With<MeCounterController>().At(corner.first, corner.second).IgnoreInput());
        }
    });
}

void TabBarInAppButton::SetState(bool isSelected) {
    TabBarButton::SetState(isSelected);
    _text->SetColor(themes::ColorOf(isSelected ? _enabledTabTextColorKey : _disabledTabTextColorKey));
    _selectedRoot->SetActive(isSelected);
}

ui::Element TabBarInAppButtonShop::Compose(const kit::TabLook& look, bool isTablet) {
    // The anchor has no size: it only marks the point at the tab's top edge that `TooltipAnchor`
    // hands out.
    return TabBarInAppButton::Compose(look, isTablet)
        .Add(ui::Element("TooltipAnchor").At(Align::Top).Size(0).Into(_tooltipAnchor))
        .Finish([this](Node&) {
            _freeGiftController = ui::Build<TabBarFreeGiftController>(
                _icon->GetNode(), TabBarFreeGiftController::Template().At(Align::TopRight, {5, 2}));
        });
}

void TabBarInAppButtonShop::SetState(bool isSelected) {
    TabBarInAppButton::SetState(isSelected);
    // The dot has a colour for each state, so it must follow the selection along with the pill and
    // the label. The controller is set in the `Finish` callback above and is used here without a
    // check.
    _freeGiftController->SetSelected(isSelected);
}

}  // namespace veltrix::screens
