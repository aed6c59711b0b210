#pragma once

#include "engine/scene/Component.h"

namespace veltrix::kit {

/// Keeps the canvas on its node bound to the main camera of whichever scene is loaded.
class SetupMainCameraToCanvas : public Component {
private:
    void Awake() override;
    void BindCamera();
};

}  // namespace veltrix::kit
