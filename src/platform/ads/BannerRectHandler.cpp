#include "platform/ads/BannerRectHandler.h"

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "platform/ads/IAdsManager.h"

namespace veltrix::platform {

Rect GetNativeAdPos(const Node& area) {
    // A ends as the top-left corner of the four and B as the bottom-right one; a turned area keeps the corners found.
    const Rect local = area.LocalRect();
    const Vec2 corners[] = {LocalToScreen(area, local.Min()), LocalToScreen(area, {local.x, local.Max().y}),
                            LocalToScreen(area, local.Max()), LocalToScreen(area, {local.Max().x, local.y})};
    Vec2 a = corners[1];
    Vec2 b = corners[1];
    for (const Vec2& corner : corners) {
        if (corner.x <= a.x && corner.y >= a.y) a = corner;
        if (corner.x >= b.x && corner.y <= b.y) b = corner;
    }
    const Vec2 screen = Screen::Size();
    Rect position{a.x / screen.x, 1 - a.y / screen.y, std::abs(b.x - a.x) / screen.x, std::abs(b.y - a.y) / screen.y};
    // No banner fits into less than half the width.
    if (position.x > 0.5f) position.x = 0;
    if (position.width < 0.5f) position.width = 1;
    return position;
}

void BannerRectHandler::Apply(IAdsImplementation& adsManager) const {
    adsManager.SetBannerNormalizedRect(GetNativeAdPos(*GetNode()), false);
}

}  // namespace veltrix::platform
