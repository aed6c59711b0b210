/*
 * Spreads children over the full inner width and can set them on an arc. The horizontal pass sets
 * position, width and tilt; the vertical pass sets height and lift. Both use the child's share of
 * the row, so tilt and lift match.
 */
#include "ui/kit/layout/JustifiedHorizontalLayoutGroup.h"

#include "engine/scene/Node.h"

namespace veltrix::kit {
namespace {

/// From 0 for the first child to 1 for the last.
float ShareOfRow(size_t index, size_t count) {
    // A lone child counts as the middle, which avoids dividing by zero and leaves it without tilt.
    return count == 1 ? 0.5f : static_cast<float>(index) / (count - 1);
}

}  // namespace

void JustifiedHorizontalLayoutGroup::SetLayout(Axis axis) {
    axis == Axis::Horizontal ? Spread(LayoutChildren()) : Bend(LayoutChildren());
}

void JustifiedHorizontalLayoutGroup::Spread(const std::vector<Node*>& children) {
    constexpr Axis kAxis = Axis::Horizontal;
    const size_t count = children.size();
    const auto widthOf = [&](const Node& child) {
        // Several controlled children take their preferred widths unclamped; a lone one is held to
        // the inner width.
        return count > 1 && ControlsChildSize(kAxis) ? Layout::PreferredWidth(child) : FittedSize(child, kAxis);
    };

    float spare = InnerSize(kAxis);
    for (const Node* child : children) spare -= widthOf(*child);
    // The gap turns negative when the children are too wide, so they overlap: three of 120 in 300
    // give -60 / 2 = -30.
    const float gap = count > 1 ? spare / (count - 1) : 0;

    float position = Padding().left;
    for (size_t i = 0; i < count; ++i) {
        const float width = widthOf(*children[i]);
        SetChildAlongAxis(*children[i], kAxis, position, width);
        // The tilt runs evenly from the arc angle to its negative: an angle of 10 gives three
        // children 10, 0 and -10.
        children[i]->SetLocalRotation(_arcAngle * (1 - 2 * ShareOfRow(i, count)));
        position += width + gap;
    }
}

void JustifiedHorizontalLayoutGroup::Bend(const std::vector<Node*>& children) {
    for (size_t i = 0; i < children.size(); ++i) {
        const float height = FittedSize(*children[i], Axis::Vertical);
        const float share = ShareOfRow(i, children.size());
        // A parabola that is 0 at both ends and the full arc height in the middle; a share of 0.25
        // gives three quarters of it.
        const float rise = 4 * _arcHeight * share * (1 - share);
        SetChildAlongAxis(*children[i], Axis::Vertical, StartOffset(Axis::Vertical, height) - rise, height);
    }
}

float JustifiedHorizontalLayoutGroup::FittedSize(const Node& child, Axis axis) const {
    if (!ControlsChildSize(axis)) return Along(child.Size(), axis);
    const LayoutSizes sizes = Layout::Measure(child, axis);
    return Clamp(InnerSize(axis), sizes.min, sizes.preferred);
}

}  // namespace veltrix::kit
