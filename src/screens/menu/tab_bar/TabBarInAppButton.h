#pragma once

#include "game_data/theme/GameColorsKey.h"
#include "screens/menu/tab_bar/TabBarFreeGiftController.h"
#include "ui/kit/tab_bar/TabBarButton.h"

namespace veltrix::screens {

/// A tab of the game: the selected one stands on a pale pill.
class TabBarInAppButton : public kit::TabBarButton {
public:
    void SetState(bool isSelected) override;
    ui::Element Compose(const kit::TabLook& look, bool isTablet) override;

    /// The label's colours, selected and not.
    game_data::GameColorsKey _enabledTabTextColorKey = game_data::GameColorsKey::game_tab_bar_text_enabled;
    game_data::GameColorsKey _disabledTabTextColorKey = game_data::GameColorsKey::game_tab_bar_text_disabled;

private:
    Ref<Node> _selectedRoot;
};

/// The store's tab, with the free-gift badge and a place for the free-gift tooltip.
class TabBarInAppButtonShop final : public TabBarInAppButton {
public:
    Node* TooltipAnchor() const { return _tooltipAnchor; }

    void SetState(bool isSelected) override;
    ui::Element Compose(const kit::TabLook& look, bool isTablet) override;

private:
    Ref<TabBarFreeGiftController> _freeGiftController;
    Ref<Node> _tooltipAnchor;
};

}  // namespace veltrix::screens
