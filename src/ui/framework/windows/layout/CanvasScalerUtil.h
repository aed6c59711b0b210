#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace veltrix::ui {

class IWindowsManager;

/// Sets the `CanvasScaler` on its node so that a unit is one of the platform's points.
class CanvasScalerUtil final : public Component {
public:
    /// A native scale of 0 changes nothing.
    void ApplyReferenceResolution();
    void ApplyDynamicReferenceResolution(float scaleFactor);
    /// Keeps the resolution that the scaler was given.
    void ApplyDefaultReferenceResolution() {}

    /// The device's points per pixel, or 0 when it knows none; a failing platform call reaches the caller.
    static float GetNativeScale();

private:
    void Awake() override;
    void FindSiblings();

    Ref<IWindowsManager> _windowsManager;
    Ref<CanvasScaler> _canvasScaler;
};

}  // namespace veltrix::ui
