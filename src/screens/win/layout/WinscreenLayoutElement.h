#pragma once

#include <optional>

#include "engine/ui/layout/LayoutComponent.h"

namespace veltrix::screens {

/// A height that a profile may leave to the phone's.
using WinscreenOverrideFloat = std::optional<float>;

struct WinscreenLayoutProfile {
    WinscreenOverrideFloat minHeight;
    WinscreenOverrideFloat preferredHeight;
    WinscreenOverrideFloat flexibleHeight;
};

/// A gap whose height depends on the device and on whether the screen has widgets.
class WinscreenLayoutElement final : public LayoutComponent, public ILayoutElement {
public:
    struct Profiles {
        WinscreenLayoutProfile phone;
        WinscreenLayoutProfile phoneWidgets;
        WinscreenLayoutProfile tablet;
        WinscreenLayoutProfile tabletWidgets;
    };

    explicit WinscreenLayoutElement(const Profiles& profiles);

    void Initialize(bool isTablet, bool useWidgets);
    const WinscreenLayoutProfile& ActiveProfile() const;

    LayoutSizes GetLayoutSizes(Axis axis) const override;
    int LayoutPriority() const override { return 1; }

private:
    float Resolve(WinscreenOverrideFloat WinscreenLayoutProfile::* height) const;

    Profiles _profiles;
    bool _isTablet;
    bool _useWidgets = false;
};

}  // namespace veltrix::screens
