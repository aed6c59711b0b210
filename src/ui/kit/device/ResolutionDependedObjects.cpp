#include "ui/kit/device/ResolutionDependedObjects.h"

#include "core/screen/ScreenUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace veltrix::kit {
namespace {

/// In points per unit: by pixels, a bar would be half as high on a screen twice as sharp.
float CanvasScale(const Node& node) {
    const auto* scaler = node.GetComponentInParent<CanvasScaler>();
    return scaler ? core::ScreenUtils::GetScaleForExpandMode(scaler->ReferenceResolution()) / Screen::Scale() : 1;
}

}  // namespace

void UiElementsResolutionDependedObject::Start() {
    GetNode()->SetHeight(GetNode()->Height() / CanvasScale(*GetNode()));
}

void UiElementsResolutionDependedLayoutElement::Start() {
    if (!_layoutElement) _layoutElement = GetNode()->GetComponent<LayoutElement>();
    // Put on a node without a layout element it has no heights to keep.
    if (!_layoutElement) return;
    const float scale = CanvasScale(*GetNode());
    _layoutElement->SetMinHeight(_layoutElement->MinHeight() / scale);
    _layoutElement->SetPreferredHeight(_layoutElement->PreferredHeight() / scale);
}

void ResolutionDependedObjectWithMinSize::Start() {
    GetNode()->SetHeight(GetNode()->Height() * std::max(1 / CanvasScale(*GetNode()), _minElementSize));
}

}  // namespace veltrix::kit
