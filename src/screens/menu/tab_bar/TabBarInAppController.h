#pragma once

#include "ui/kit/tab_bar/TabBarController.h"

namespace veltrix::screens {

/// The game's tab bar. On a tablet it keeps the kit's row of buttons of one width centred side by side, which also
/// narrows them where the bar cannot hold them all at full width, as four tabs on a portrait tablet.
class TabBarInAppController final : public kit::TabBarController {
public:
    TabBarInAppController();

    /// Null without a store tab.
    Node* ShopTooltipAnchor() const;

    void Show() override;
};

}  // namespace veltrix::screens
