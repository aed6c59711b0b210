/*
 * Builds the strip with no height at the bottom edge, then sizes it by device class or hands it to
 * the ads; both paths raise `OnSizeChanged` last, so listeners read the height after the change.
 */
#include "screens/game/window/BannerAreaController.h"

#include "core/screen/ScreenUtils.h"
#include "platform/ads/BannerRectHandler.h"

namespace veltrix::screens {

ui::Element BannerAreaController::Template() {
    return ui::Element("BannerArea")
        .Left()
        .Right()
        .Bottom()
        .Height(0)
        .With<platform::BannerRectHandler>()
        .With<BannerAreaController>();
}

void BannerAreaController::UpdateLayout() {
    // A phone's strip keeps the ratio 32:5, so a width of 320 gives a height of 50; a tablet
    // ignores the width.
    const float phoneHeight = GetNode()->Width() * kPhoneAdBannerHeightRatio / kPhoneAdBannerWidthRatio;
    GetNode()->SetHeight(core::ScreenUtils::IsTablet() ? kTabletAdBannerHeight : phoneHeight);
    OnSizeChanged.Raise();
}

void BannerAreaController::ApplyAdaptiveBannerRect(platform::IAdsImplementation& adsManager) {
    GetNode()->GetComponent<platform::BannerRectHandler>()->Apply(adsManager);
    OnSizeChanged.Raise();
}

}  // namespace veltrix::screens
