#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace veltrix::engine {

/// How a row or column deals out its length.
enum class SpaceSharing {
    /// All get their minimum, then move together towards their preferred size; flexible children share what is left.
    /// The group is as flexible as its children.
    Proportional,
    /// Children that are not flexible get their preferred size, the largest giving way first; flexible ones split the
    /// rest by weight, whatever they hold. Flexibility counts only along the line and is not passed upwards, and a
    /// child with no preferred size across the line spans it.
    Weighted,
};

/// Children in one line.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetAndMarkDirty(_spacing, spacing); }
    /// Off, the children keep their own size on that axis.
    bool ControlsChildSize(Axis axis) const override { return _controlsSize[static_cast<int>(axis)]; }
    void SetControlChildSize(Axis axis, bool on) { SetAndMarkDirty(_controlsSize[static_cast<int>(axis)], on); }
    /// On, every child is flexible on that axis, up to its maximum.
    bool ForcesExpand(Axis axis) const { return _forcesExpand[static_cast<int>(axis)]; }
    void SetForceExpand(Axis axis, bool on) { SetAndMarkDirty(_forcesExpand[static_cast<int>(axis)], on); }
    bool IsReversed() const { return _reversed; }
    void SetReversed(bool reversed) { SetAndMarkDirty(_reversed, reversed); }
    void SetSpaceSharing(SpaceSharing sharing) { SetAndMarkDirty(_sharing, sharing); }

    LayoutSizes GetLayoutSizes(Axis axis) const override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

    void SetLayout(Axis axis) override;

private:
    LayoutSizes MeasureChild(const Node& child, Axis axis) const;
    void PlaceAlong(const std::vector<Node*>& children);
    void PlaceAcross(const std::vector<Node*>& children, Axis axis);
    void PlaceInCell(Node& child, Axis axis, float position, float cellSize);

    Axis _direction;
    SpaceSharing _sharing = SpaceSharing::Proportional;
    float _spacing = 0;
    bool _controlsSize[2] = {true, true};
    bool _forcesExpand[2] = {false, false};
    bool _reversed = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace veltrix::engine
