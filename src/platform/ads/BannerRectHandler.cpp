#include "platform/ads/BannerRectHandler.h"

#include "engine/scene/Screen.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "platform/ads/IAdsManager.h"

namespace veltrix::platform {

Rect GetNativeAdPos(const Node& area) {
    // The area's screen bounds: for an unturned area they are its top-left and bottom-right corners, and a banner
    // strip is never turned.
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
