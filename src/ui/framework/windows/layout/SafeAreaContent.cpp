#include "ui/framework/windows/layout/SafeAreaContent.h"

#include "core/extensions/ComponentExt.h"

namespace veltrix::ui {

void SafeAreaContent::Start() {
    if (!_options.manualApply) ApplyForce();
}

std::optional<Vec2> SafeAreaContent::MeasureFullScreen() {
    if (IsApplied()) GetNode()->Stretch();
    return GetNode()->Size();
}

void SafeAreaContent::Fit(const Rect& area, Vec2 fullSize) {
    _bottomSafeAreaSize = area.y;
    _topSafeAreaSize = fullSize.y - area.height - area.y;
    const float bottom = _options.ignoreBottom ? 0 : area.y;
    const float top = _options.ignoreTop ? fullSize.y : area.y + area.height;

    Node& node = *GetNode();
    node.SetAnchors({node.AnchorMin().x, 0}, {node.AnchorMax().x, 0});
    node.SetOffsets({node.OffsetMin().x, bottom}, {node.OffsetMax().x, top});
}

void SafeAreaContent::OnRotate(QuilScreenOrientation newOrientation) {
    if (std::exchange(_currentOrientation, newOrientation) == newOrientation) return;
    // The measured size needs no swap: each apply turns it to the screen's shape.
    GetNode()->Stretch();
    // The delayed call does not come while the node is inactive.
    ForgetLastArea();
    core::DelayFrames(this, {this, &SafeAreaContent::ApplyForce}, 1);
}

Element InSafeArea(const SafeAreaOptions& options) {
    return Element("Content").With<SafeAreaContent>(options);
}

}  // namespace veltrix::ui
