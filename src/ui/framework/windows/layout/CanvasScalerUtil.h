#pragma once

#include "engine/scene/Component.h"

namespace veltrix::ui {

/// Sets the `CanvasScaler` on its node so that a unit is one of the platform's points.
class CanvasScalerUtil final : public Component {
public:
    /// A native scale of 0 changes nothing.
    void ApplyReferenceResolution();
    void ApplyDynamicReferenceResolution(float scaleFactor);

private:
    void Awake() override;
};

}  // namespace veltrix::ui
