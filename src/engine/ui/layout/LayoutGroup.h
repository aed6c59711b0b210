#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/layout/LayoutComponent.h"

namespace veltrix::engine {

/// Base of components that place their node's children. Positions run from the left edge rightwards and from the top
/// edge downwards, and placed children are anchored to the top left corner.
///
/// A child that code has moved, as an animation does, stays there until its place changes or `Layout::RebuildNow` runs.
class LayoutGroup : public LayoutComponent, public ILayoutElement {
public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { SetAndMarkDirty(_padding, padding); }
    Align ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Align alignment) { SetAndMarkDirty(_childAlignment, alignment); }

    virtual bool ControlsChildSize(Axis) const { return true; }

    /// For `Layout`. `afresh` puts moved children back.
    void Arrange(Axis axis, bool afresh);

protected:
    /// Places the children along one axis.
    virtual void SetLayout(Axis axis) = 0;

    /// The active children that do not ignore layout.
    std::vector<Node*> LayoutChildren() const;
    /// The group's size without its padding.
    float InnerSize(Axis axis) const;
    /// 0 for left or top, 0.5 for the middle, 1 for right or bottom.
    float AlignmentOnAxis(Axis axis) const;
    /// Where something of this size starts when it is aligned inside the padding.
    float StartOffset(Axis axis, float requiredSize) const;
    void SetChildAlongAxis(Node& child, Axis axis, float position, float size);

    void OnEnable() override;
    void OnChildrenChanged() override;

private:
    Insets _padding;
    Align _childAlignment = Align::TopLeft;
    /// The anchored position that each child was last given, by axis.
    std::unordered_map<const Node*, float> _given[2];
};

}  // namespace veltrix::engine
