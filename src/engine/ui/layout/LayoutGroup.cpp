/*
 * Turns positions counted from the top left into anchored positions for the children, and
 * remembers the last one given on each axis. A child is moved only when that value changes, which
 * leaves alone a child that other code has moved. Clearing the memory, as a fresh arrangement or a
 * change of children does, makes the next pass place them all again.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Node.h"

namespace veltrix::engine {

void LayoutGroup::Arrange(Axis axis, bool afresh) {
    if (afresh) _given[static_cast<int>(axis)].clear();
    SetLayout(axis);
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
    std::vector<Node*> children = GetNode()->Children();
    std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf() || Layout::IsIgnored(*child); });
    return children;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return Along(GetNode()->Size(), axis) - _padding.Total(axis);
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    const Vec2 point = PointOf(_childAlignment);
    // The point counts upwards from the bottom, while groups count downwards from the top.
    return axis == Axis::Horizontal ? point.x : 1 - point.y;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSize) const {
    return _padding.Leading(axis) + AlignmentOnAxis(axis) * (InnerSize(axis) - requiredSize);
}

void LayoutGroup::SetChildAlongAxis(Node& child, Axis axis, float position, float size) {
    const Vec2 topLeft{0, 1};
    const bool reanchored = child.AnchorMin() != topLeft || child.AnchorMax() != topLeft;
    child.SetAnchors(topLeft, topLeft);
    Layout::SetSize(child, axis, size);

    const Vec2 pivot = child.Pivot();
    // Anchored positions grow upwards, hence the minus: position 10, size 40 and a pivot in the
    // middle give -10 - 20 = -30.
    const float place = axis == Axis::Horizontal ? position + size * pivot.x : -position - size * (1 - pivot.y);
    if (reanchored) {
        // New anchors change what the anchored position means on both axes, so neither remembered
        // value holds.
        for (auto& given : _given) given.erase(&child);
    }
    const auto [given, isNew] = _given[static_cast<int>(axis)].try_emplace(&child, place);
    if (std::exchange(given->second, place) == place && !isNew) return;

    Vec2 anchored = child.AnchoredPosition();
    Along(anchored, axis) = place;
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::OnEnable() {
    LayoutGroup::OnChildrenChanged();
}

void LayoutGroup::OnChildrenChanged() {
    for (auto& given : _given) given.clear();
    MarkLayoutDirty();
}

}  // namespace veltrix::engine
