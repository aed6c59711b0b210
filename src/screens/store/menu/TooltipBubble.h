#pragma once

#include "ui/kit/Kit.h"

namespace veltrix::screens {

/// The body of the main menu's tooltips.
inline ui::Element TooltipBubble(const ui::Element& text, Color color) {
    return ui::Row({.padding = {14, 10}}, text).Background({.color = color, .radius = 10}).Name("Bubble").IgnoreInput();
}

/// Points up. Its base is one unit too long, to lie under the bubble's edge.
inline ui::Element TooltipArrow(Color color) {
    return ui::Picture("store/tooltip_arrow", color).Name("Triangle").Size(24, 14);
}

}  // namespace veltrix::screens
