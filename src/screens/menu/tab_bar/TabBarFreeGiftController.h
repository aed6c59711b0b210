#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// The dot on the store's tab, shown while free coins are waiting.
class TabBarFreeGiftController final : public Component {
public:
    static ui::Element Template();

    void SetSelected(bool isSelected);

private:
    ui::Element Compose();
    void Awake() override;

    Ref<Graphic> _badgeImage;
};

}  // namespace veltrix::screens
