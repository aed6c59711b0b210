#pragma once

#include "engine/ui/builder/Element.h"
#include "ui/framework/effects/gradients/LinearGradients.h"

namespace veltrix::screens {

/// The page's gradient of three colours, whose middle one can be moved up and down.
class WinScreenBackgroundController final : public Component {
public:
    static ui::Element Template();

    void SetColors(Color top, Color middle, Color bottom);
    void ApplyCenterOnRect(const Node* rect);
    void ApplyCenterPosition(Vec2 worldPoint);
    /// From 0 at the bottom to 1 at the top.
    void ApplyCenterPosition(float normalized);

private:
    ui::Element Compose();
    ui::QuilLinearGradientData ThreeStopData() const;

    Ref<ui::QuilLinearGradient> _gradient;
};

}  // namespace veltrix::screens
