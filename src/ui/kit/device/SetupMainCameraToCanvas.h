#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/canvas/Canvas.h"

namespace veltrix::kit {

/// Keeps the canvas on its node bound to the main camera of whichever scene is loaded.
class SetupMainCameraToCanvas : public Component {
private:
    void Awake() override;
    void BindCamera();

    Ref<Canvas> _canvas;
};

}  // namespace veltrix::kit
