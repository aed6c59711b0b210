#pragma once

#include "core/screen/ScreenUtils.h"

namespace veltrix::kit {

/// One value for phones and one for tablets each way up, picked anew at every read.
template <class T>
struct DeviceSpecificValue {
    DeviceSpecificValue() = default;
    DeviceSpecificValue(T all) : DeviceSpecificValue(all, all) {}
    DeviceSpecificValue(T phone, T tablet) : DeviceSpecificValue(std::move(phone), tablet, tablet) {}
    DeviceSpecificValue(T phone, T tabletPortrait, T tabletLandscape)
        : phoneValue(std::move(phone)),
          tabletPortraitValue(std::move(tabletPortrait)),
          tabletLandscapeValue(std::move(tabletLandscape)) {}

    const T& Value() const {
        if (!core::ScreenUtils::IsTablet()) return phoneValue;
        return core::ScreenUtils::IsLandscape() ? tabletLandscapeValue : tabletPortraitValue;
    }

    /// For values that have an `ApplyTo`, such as those of LayoutSettings.h.
    template <class Target>
    void Apply(Target& target) const {
        Value().ApplyTo(target);
    }

    T phoneValue{};
    T tabletPortraitValue{};
    T tabletLandscapeValue{};
};

using DeviceSpecificFloat = DeviceSpecificValue<float>;
using DeviceSpecificInt = DeviceSpecificValue<int>;
using DeviceSpecificVector2 = DeviceSpecificValue<Vec2>;

/// The same, with a value of its own for narrow phones.
template <class T>
struct DeviceAndScreenSpecificValue {
    DeviceAndScreenSpecificValue() = default;
    DeviceAndScreenSpecificValue(T phoneNarrow, T phoneWide, T tabletPortrait, T tabletLandscape)
        : phoneNarrowValue(std::move(phoneNarrow)),
          phoneWideValue(std::move(phoneWide)),
          tabletPortraitValue(std::move(tabletPortrait)),
          tabletLandscapeValue(std::move(tabletLandscape)) {}

    /// A width equal to the threshold is wide; a tablet never looks at the width.
    const T& GetValue(float width) const {
        if (!core::ScreenUtils::IsTablet()) return width < widthThreshold ? phoneNarrowValue : phoneWideValue;
        return core::ScreenUtils::IsLandscape() ? tabletLandscapeValue : tabletPortraitValue;
    }

    template <class Target>
    void Apply(float width, Target& target) const {
        GetValue(width).ApplyTo(target);
    }

    float widthThreshold = 360;
    T phoneNarrowValue{};
    T phoneWideValue{};
    T tabletPortraitValue{};
    T tabletLandscapeValue{};
};

/// For templates: the value for this device's class, which never changes.
template <class T>
T ByDevice(T phone, T tablet) {
    return core::ScreenUtils::IsTablet() ? tablet : phone;
}

}  // namespace veltrix::kit
