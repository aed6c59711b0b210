#pragma once

#include "ui/kit/tab_bar/TabBarController.h"

namespace veltrix::screens {

/// The game's tab bar.
class TabBarInAppController final : public kit::TabBarController {
public:
    TabBarInAppController();

    /// Null without a store tab.
    Node* ShopTooltipAnchor() const;

    void Show() override;
};

}  // namespace veltrix::screens
