/*
 * Holds size overrides for two kinds of device and offers them to the layout system as one
 * element. Each number has its own switch, so a profile can replace one size and leave the rest to
 * the fallback.
 */
#pragma once

#include <optional>

#include "engine/ui/layout/LayoutComponent.h"

namespace veltrix::kit {

struct OverrideFloat {
    bool enabled = false;
    float value = -1;

    float Resolve(float fallback) const { return enabled ? value : fallback; }
};

struct ResponsiveLayoutProfile {
    OverrideFloat minWidth;
    OverrideFloat minHeight;
    OverrideFloat preferredWidth;
    OverrideFloat preferredHeight;
    OverrideFloat flexibleWidth;
    OverrideFloat flexibleHeight;
};

/// Sizes for phones, of which tablets override those that their profile enables.
class ResponsiveLayoutElement : public LayoutComponent, public ILayoutElement {
public:
    ResponsiveLayoutElement(ResponsiveLayoutProfile phone, ResponsiveLayoutProfile tablet)
        : _phone(phone), _tablet(tablet) {}

    /// Chosen at first use.
    const ResponsiveLayoutProfile& ActiveProfile() const;

    LayoutSizes GetLayoutSizes(Axis axis) const override;
    int LayoutPriority() const override { return 1; }

private:
    ResponsiveLayoutProfile _phone;
    ResponsiveLayoutProfile _tablet;
    // Mutable because const queries fill it. It is a copy that nothing here resets, so the first
    // choice holds for as long as the object lives.
    mutable std::optional<ResponsiveLayoutProfile> _currentProfile;
};

}  // namespace veltrix::kit
