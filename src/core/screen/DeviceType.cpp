/*
 * Sorts devices into classes: one detector looks for a tablet by aspect and physical size, the
 * other by model name, and both share the same aspect limits for phones.
 */
#include "core/screen/DeviceType.h"

#include "core/extensions/EnumExt.h"
#include "core/screen/ScreenUtils.h"

namespace veltrix::core {

namespace {

constexpr float kMaxTabletAspect = 1.5f;
constexpr float kMinTabletInches = 7.8f;
constexpr float kTallPhoneAspect = 1.9f;
constexpr double kShortPhoneAspect = 1.778;

// An aspect of 2.17 gives `PhoneX` and 1.85 gives `Phone`; 1920 by 1080 is 1.7778, just under the
// lower limit, and gives `Phone5`.
TypeOfMobileDevice PhoneType(float aspect) {
    if (aspect > kTallPhoneAspect) return TypeOfMobileDevice::PhoneX;
    return aspect > kShortPhoneAspect ? TypeOfMobileDevice::Phone : TypeOfMobileDevice::Phone5;
}

}  // namespace

TypeOfMobileDevice DeviceTypeDetectorCommon::GetDeviceType(float aspect) const {
    // The diagonal in inches: 1600 by 2560 pixels at 320 DPI is 3019 / 320, about 9.4, so large. A
    // DPI of 0 also counts as large, and testing it first avoids the division.
    const bool isLarge = Screen::Dpi() == 0 || glm::length(Screen::Size()) / Screen::Dpi() >= kMinTabletInches;
    return aspect <= kMaxTabletAspect || isLarge ? TypeOfMobileDevice::Tablet : PhoneType(aspect);
}

TypeOfMobileDevice DeviceTypeDetectorIos::GetDeviceType(float aspect) const {
    return _deviceModel.find("iPad") != std::string::npos ? TypeOfMobileDevice::Tablet : PhoneType(aspect);
}

bool DeviceTypeProvider::IsTablet() const {
    return HasFlag(ScreenUtils::DeviceType(), TypeOfMobileDevice::Tablet);
}

}  // namespace veltrix::core
