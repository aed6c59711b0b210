#pragma once

#include "engine/scene/Component.h"

namespace veltrix::ui {

/// Sets the `CanvasScaler` on its node so that a unit is one of the platform's points.
class CanvasScalerUtil final : public Component {
public:
    /// A native scale of 0 changes nothing.
    void ApplyReferenceResolution();
    void ApplyDynamicReferenceResolution(float scaleFactor);
    /// Keeps the resolution that the scaler was given.
    void ApplyDefaultReferenceResolution() {}

private:
    void Awake() override;
};

}  // namespace veltrix::ui
