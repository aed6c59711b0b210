#pragma once

#include <string>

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
    // Theme colours of the dot; the game's colour keys have none for it.
    std::string _deselectedColorKey = "game_tab_bar_badge_deselected";
    std::string _selectedColorKey = "game_tab_bar_badge_selected";
};

}  // namespace veltrix::screens
