/*
 * Reports the heights of one of four profiles, chosen by two flags. The constructor starts from
 * the detected device and no widgets; Initialize replaces both and marks the layout dirty, because
 * the sizes follow from them.
 */
#include "screens/win/layout/WinscreenLayoutElement.h"

#include "core/screen/ScreenUtils.h"

namespace veltrix::screens {

WinscreenLayoutElement::WinscreenLayoutElement(const Profiles& profiles)
    : _profiles(profiles), _isTablet(core::ScreenUtils::IsTablet()) {}

void WinscreenLayoutElement::Initialize(bool isTablet, bool useWidgets) {
    _isTablet = isTablet;
    _useWidgets = useWidgets;
    MarkLayoutDirty();
}

const WinscreenLayoutProfile& WinscreenLayoutElement::ActiveProfile() const {
    if (_isTablet) return _useWidgets ? _profiles.tabletWidgets : _profiles.tablet;
    return _useWidgets ? _profiles.phoneWidgets : _profiles.phone;
}

LayoutSizes WinscreenLayoutElement::GetLayoutSizes(Axis axis) const {
    if (axis == Axis::Horizontal) return {};
    return {.min = Resolve(&WinscreenLayoutProfile::minHeight),
            .preferred = Resolve(&WinscreenLayoutProfile::preferredHeight),
            .flexible = Resolve(&WinscreenLayoutProfile::flexibleHeight)};
}

float WinscreenLayoutElement::Resolve(WinscreenOverrideFloat WinscreenLayoutProfile::* height) const {
    // Each height falls back on its own: a tablet profile that sets just its minimum takes the
    // other two from the phone. Where the phone has none either, -1 is reported.
    return (ActiveProfile().*height).value_or((_profiles.phone.*height).value_or(-1));
}

}  // namespace veltrix::screens
