#pragma once

#include "engine/ui/layout/LinearLayoutGroup.h"

namespace veltrix::kit {

/// A row whose gaps spread the children over its whole width, fanned out on an arc if it has one.
class JustifiedHorizontalLayoutGroup : public HorizontalLayoutGroup {
public:
    explicit JustifiedHorizontalLayoutGroup(float arcAngle = 0, float arcHeight = 0)
        : _arcAngle(arcAngle), _arcHeight(arcHeight) {}

    /// How far the outermost children are turned.
    float ArcAngle() const { return _arcAngle; }
    void SetArcAngle(float degrees) { SetAndMarkDirty(_arcAngle, degrees); }
    /// How far the middle rises above the ends.
    float ArcHeight() const { return _arcHeight; }
    void SetArcHeight(float height) { SetAndMarkDirty(_arcHeight, height); }

protected:
    void SetLayout(Axis axis) override;

private:
    void Spread(const std::vector<Node*>& children);
    void Bend(const std::vector<Node*>& children);
    float FittedSize(const Node& child, Axis axis) const;

    float _arcAngle;
    float _arcHeight;
};

}  // namespace veltrix::kit
