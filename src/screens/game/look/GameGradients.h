#pragma once

#include "engine/ui/builder/Element.h"

namespace veltrix::screens {

/// Where the game screen's elliptic gradient lies in a window of that size, from the window's centre.
Rect EllipseRect(Vec2 windowSize);
/// Lays `ellipse` over `window` where that gradient lies.
void PlaceEllipse(Node& ellipse, const Node& window);
/// That gradient's colour at a point, from the window's centre.
Color EllipseColorAt(Vec2 point, Vec2 windowSize);

/// The gradients themselves, each filling its room.
ui::Element EllipseGradientFill();
ui::Element LinearGradientFill();

}  // namespace veltrix::screens
