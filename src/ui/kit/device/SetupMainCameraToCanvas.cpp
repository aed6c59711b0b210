/*
 * Binds the canvas to the main camera at once and again after each scene load, since a new scene
 * may bring another main camera.
 */
#include "ui/kit/device/SetupMainCameraToCanvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace veltrix::kit {

void SetupMainCameraToCanvas::Awake() {
    _canvas = GetNode()->GetComponent<Canvas>();
    BindCamera();
    Scenes::Loaded().Subscribe(this, [this](const std::string&) { BindCamera(); });
}

void SetupMainCameraToCanvas::BindCamera() {
    if (_canvas) _canvas->SetWorldCamera(Camera::Main());
}

}  // namespace veltrix::kit
