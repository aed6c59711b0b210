/*
 * Passes one graphic's colour and enabled state on to the graphics in `images`, skipping empty
 * references.
 */
#include "ui/kit/visual/ComplexImage.h"

namespace veltrix::kit {

void ComplexImage::SetColor(Color color) {
    EmptyGraphic::SetColor(color);
    Apply();
}

void ComplexImage::Apply() {
    for (const Ref<Graphic>& image : images) {
        if (image) image->SetColor(GetColor());
    }
}

void ComplexImage::Awake() {
    // Without `_autoApply` the graphics keep their own colours until `SetColor` or `Apply` is
    // called.
    if (_autoApply) Apply();
}

void ComplexImage::OnEnable() {
    EmptyGraphic::OnEnable();
    SetImagesEnabled(true);
}

void ComplexImage::OnDisable() {
    EmptyGraphic::OnDisable();
    SetImagesEnabled(false);
}

void ComplexImage::SetImagesEnabled(bool enabled) {
    for (const Ref<Graphic>& image : images) {
        if (image) image->SetEnabled(enabled);
    }
}

}  // namespace veltrix::kit
