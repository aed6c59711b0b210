#include "ui/kit/device/SetupMainCameraToCanvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"

namespace veltrix::kit {

void SetupMainCameraToCanvas::Awake() {
    BindCamera();
    Scenes::Loaded().Subscribe(this, [this](const std::string&) { BindCamera(); });
}

void SetupMainCameraToCanvas::BindCamera() {
    if (auto* canvas = GetNode()->GetComponent<Canvas>()) canvas->SetWorldCamera(Camera::Main());
}

}  // namespace veltrix::kit
