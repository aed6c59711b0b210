#include "ui/framework/windows/layout/CanvasScalerUtil.h"

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "platform/device/NativeDevice.h"

namespace veltrix::ui {

void CanvasScalerUtil::Awake() {
    // A desktop window can be resized as well as turned.
    Screen::Changed().Subscribe(this, &CanvasScalerUtil::ApplyReferenceResolution);
    ApplyReferenceResolution();
}

void CanvasScalerUtil::ApplyReferenceResolution() {
    const float scale = platform::GetNativeScale();
    if (scale != 0) ApplyDynamicReferenceResolution(scale);
}

void CanvasScalerUtil::ApplyDynamicReferenceResolution(float scaleFactor) {
    if (auto* scaler = GetNode()->GetComponent<CanvasScaler>()) {
        scaler->SetReferenceResolution(Screen::Size() / scaleFactor);
    }
}

}  // namespace veltrix::ui
