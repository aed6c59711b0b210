#include "ui/framework/windows/layout/CanvasScalerUtil.h"

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "platform/device/NativeDevice.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::ui {

float CanvasScalerUtil::GetNativeScale() {
    return platform::GetNativeScale();
}

void CanvasScalerUtil::FindSiblings() {
    if (!_windowsManager) _windowsManager = GetNode()->GetComponent<IWindowsManager>();
    _canvasScaler = GetNode()->GetComponent<CanvasScaler>();
}

void CanvasScalerUtil::Awake() {
    FindSiblings();
    // A desktop window can be resized without a turn, which the manager does not re-apply on, and the canvas would
    // keep the old size's resolution.
    Screen::Changed().Subscribe(this, &CanvasScalerUtil::ApplyReferenceResolution);
    ApplyReferenceResolution();
}

void CanvasScalerUtil::ApplyReferenceResolution() {
    const float scale = GetNativeScale();
    if (scale != 0) ApplyDynamicReferenceResolution(scale);
}

void CanvasScalerUtil::ApplyDynamicReferenceResolution(float scaleFactor) {
    if (!_canvasScaler) FindSiblings();
    if (_canvasScaler) _canvasScaler->SetReferenceResolution(Screen::Size() / scaleFactor);
}

}  // namespace veltrix::ui
