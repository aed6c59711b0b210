/*
 * Turns a node's corners into fractions of the camera's viewport, and scales such fractions by
 * another node's size to get a rectangle there.
 */
#include "ui/widgets/framework/UiUtils.h"

#include <cmath>

namespace veltrix::widgets {

UiUtils::Corners UiUtils::GetRectCorners(const Node& rect, const Camera* camera, bool isArabic) {
    if (!camera) return {Vec2(0), Vec2(0)};
    const std::array<Vec2, 4> world = rect.WorldCorners();
    Corners corners{camera->WorldToViewportPoint(world[0]), camera->WorldToViewportPoint(world[2])};
    if (isArabic) {
        for (Vec2& corner : corners) corner.x = 1 - corner.x;
    }
    return corners;
}

Rect UiUtils::SetRectByCorners(const Corners& corners, const Node& fullScreen) {
    const Vec2 bottomLeft = fullScreen.Size() * corners[0];
    const Vec2 size = fullScreen.Size() * (corners[1] - corners[0]);
    // Mirrored corners have the larger x first: 0.8 and 0.5 differ by -0.3, yet the width must be
    // positive.
    return {bottomLeft.x, bottomLeft.y, std::abs(size.x), std::abs(size.y)};
}

}  // namespace veltrix::widgets
