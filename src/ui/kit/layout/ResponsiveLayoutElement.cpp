/*
 * Answers layout queries from two profiles: the device decides once which one is active, and each
 * size is then resolved separately against the phone's.
 */
#include "ui/kit/layout/ResponsiveLayoutElement.h"

#include "ui/kit/device/DeviceSpecificValue.h"

namespace veltrix::kit {

const ResponsiveLayoutProfile& ResponsiveLayoutElement::ActiveProfile() const {
    if (!_currentProfile) _currentProfile = ByDevice(_phone, _tablet);
    return *_currentProfile;
}

LayoutSizes ResponsiveLayoutElement::GetLayoutSizes(Axis axis) const {
    using Profile = ResponsiveLayoutProfile;
    const auto value = [this](OverrideFloat Profile::* field) {
        // The fallback is the phone's raw value, whatever its own flag says: with 120 there, an
        // enabled 200 gives 200 and a disabled one gives 120.
        return (ActiveProfile().*field).Resolve((_phone.*field).value);
    };
    if (axis == Axis::Horizontal) {
        return {value(&Profile::minWidth), value(&Profile::preferredWidth), value(&Profile::flexibleWidth)};
    }
    return {value(&Profile::minHeight), value(&Profile::preferredHeight), value(&Profile::flexibleHeight)};
}

}  // namespace veltrix::kit
