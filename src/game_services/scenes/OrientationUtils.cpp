/*
 * Sets the screen's rotation by the kind of device.
 */
#include "game_services/scenes/OrientationUtils.h"

#include "core/screen/ScreenUtils.h"
#include "engine/scene/Screen.h"

namespace veltrix::game_services {

void OrientationUtils::CalculateOrientation(bool autoRotate) {
    using enum ScreenOrientation;
    if (core::ScreenUtils::IsTablet()) {
        // Requesting the present orientation pins the tablet to it.
        return Screen::RequestOrientation(autoRotate ? AutoRotation : Screen::Orientation());
    }
    Screen::RequestOrientation(Portrait);
    // On a phone `autoRotate` has no effect: portrait alone stays allowed, and the other three
    // directions are switched off.
    for (const ScreenOrientation orientation : {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight}) {
        Screen::AllowAutoRotation(orientation, orientation == Portrait);
    }
}

}  // namespace veltrix::game_services
