/*
 * Sets a node's size from its own side, one axis per call: from what its content measures, from
 * its other side by a ratio, or from the room its anchors give, up to a limit. The first two
 * return early when the parent's group sets that axis. The ratio is also given out as a measured
 * size, so such a group can still follow it.
 */
#include "engine/ui/layout/Fitters.h"

#include "engine/scene/Node.h"

namespace veltrix::engine {

void ContentSizeFitter::SetLayout(Axis axis) {
    Node& node = *GetNode();
    if (Fit(axis) == SizeFit::Unconstrained || Layout::IsSizedByParent(node, axis)) return;
    const LayoutSizes sizes = Layout::Measure(node, axis);
    Layout::SetSize(node, axis, Fit(axis) == SizeFit::MinSize ? sizes.min : sizes.preferred);
}

void AspectRatioFitter::SetLayout(Axis axis) {
    Node& node = *GetNode();
    if (_ratio <= 0 || Layout::IsSizedByParent(node, axis)) return;
    if (_mode == AspectMode::WidthControlsHeight || _mode == AspectMode::HeightControlsWidth) {
        // Either side may have changed in either pass.
        const Axis derived = Derives(Axis::Vertical) ? Axis::Vertical : Axis::Horizontal;
        Layout::SetSize(node, derived, DerivedSize(derived));
        return;
    }
    if (!node.Parent()) return;
    const Vec2 room = node.Parent()->Size();
    // In a parent of 200 by 100 with a ratio of 1.5, fitting takes min(200, 150) and gives 150 by
    // 100; enveloping takes 200 and gives 200 by about 133.
    const float width =
        _mode == AspectMode::FitInParent ? std::min(room.x, room.y * _ratio) : std::max(room.x, room.y * _ratio);
    node.SetAnchors({0, 0}, {1, 1});
    node.SetAnchoredPosition({0, 0});
    node.SetSize({width, width / _ratio});
}

LayoutSizes AspectRatioFitter::GetLayoutSizes(Axis axis) const {
    if (_ratio <= 0 || !Derives(axis)) return {};
    // The minimum stays negative, so other elements may still state one, though the maximum caps
    // it.
    return {.preferred = DerivedSize(axis), .max = DerivedSize(axis)};
}

bool AspectRatioFitter::Derives(Axis axis) const {
    return _mode == (axis == Axis::Vertical ? AspectMode::WidthControlsHeight : AspectMode::HeightControlsWidth);
}

float AspectRatioFitter::DerivedSize(Axis axis) const {
    return axis == Axis::Vertical ? GetNode()->Width() / _ratio : GetNode()->Height() * _ratio;
}

void SizeLimit::SetLayout(Axis axis) {
    Node& node = *GetNode();
    const bool isStretched = Along(node.AnchorMin(), axis) != Along(node.AnchorMax(), axis);
    if (!isStretched || std::isinf(Along(_max, axis))) return;
    // With a maximum of 300 and anchors that give 400, 100 is withheld. When the parent then
    // shrinks by 150, the node is at 150, the offer is 250, and nothing stays withheld.
    const float offered = Along(node.Size(), axis) + Along(_withheld, axis);
    const float size = std::min(offered, Along(_max, axis));
    Along(_withheld, axis) = offered - size;
    if (!Approximately(size, Along(node.Size(), axis))) Layout::SetSize(node, axis, size);
}

}  // namespace veltrix::engine
