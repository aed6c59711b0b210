#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace veltrix::events_ui {

/// Moves a node from where it is to a point along one cubic Bézier arc. The factors place the two control points as
/// shares of the way on each axis: the first measured from the start, the second back from the finish.
class CurvePathAnimation {
public:
    /// The straight pieces that measure the arc, along which the speed is even.
    static constexpr int kPathResolution = 10;

    /// The finish, then the two control points: the order of a cubic Bézier path.
    static std::array<Vec2, 3> GetPoints(Vec2 start, Vec2 finish, Vec2 startFactor, Vec2 finishFactor);

    /// With one factor c the node first rises or falls towards the target's height, then swings across to it.
    static Tween GetPathTween(Node* node, Vec2 target, float duration, const Easing& ease, float curveFactor);
    static Tween GetPathTween(Node* node, Vec2 target, float duration, const Easing& ease, Vec2 startFactor,
                              Vec2 finishFactor);
    /// The same in the parent's coordinates.
    static Tween GetLocalPathTween(Node* node, Vec2 target, float duration, const Easing& ease, float curveFactor);
    static Tween GetLocalPathTween(Node* node, Vec2 target, float duration, const Easing& ease, Vec2 startFactor,
                                   Vec2 finishFactor);

    static Vec2 StartFactor(float curveFactor) { return {0, curveFactor}; }
    static Vec2 FinishFactor(float curveFactor) { return {1 - curveFactor, 0}; }
};

}  // namespace veltrix::events_ui
