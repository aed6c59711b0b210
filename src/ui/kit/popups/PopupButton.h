#pragma once

#include "engine/ui/Ui.h"
#include "themes/Themed.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

/// A button of the kit's popups, whose label they set.
inline ui::Element PopupButton(bool isMain) {
    using enum UiElementsThemeColorKey;
    return ui::Pill(ui::Themed(isMain ? button_background : button_tonal_background))
        .Height(52)
        .Add(ui::Text("", {.weight = FontWeight::Bold, .color = ui::Themed(isMain ? button_text : button_tonal_text)}))
        .Tappable();
}

}  // namespace veltrix::kit
