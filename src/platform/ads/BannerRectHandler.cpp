#include "platform/ads/BannerRectHandler.h"

#include "engine/scene/Screen.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "platform/ads/IAdsManager.h"

namespace veltrix::platform {

Rect GetNativeAdPos(const Node& area) {
    const Rect pixels = ScreenRectOf(area);
    const Vec2 screen = Screen::Size();
    Rect position{pixels.x / screen.x, 1 - pixels.Max().y / screen.y, pixels.width / screen.x,
                  pixels.height / screen.y};
    // No banner fits into less than half the width.
    if (position.x > 0.5f) position.x = 0;
    if (position.width < 0.5f) position.width = 1;
    return position;
}

void BannerRectHandler::Apply(IAdsImplementation& adsManager) const {
    adsManager.SetBannerNormalizedRect(GetNativeAdPos(*GetNode()), false);
}

}  // namespace veltrix::platform
