#pragma once

#include <optional>

#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace veltrix::ui {

/// Moves a node's world position along one cubic Bézier segment. A progress curve that overshoots carries on along
/// the end's tangent. `setTarget`, unless it is `{}`, is what `tween::Kill` finds the tween by.
class OneSegmentBezierTween {
public:
    static Tween CreateWithAbsoluteControlPoints(Node* mover, Owner setTarget, Vec2 start, Vec2 finish,
                                                 std::optional<Curve> progressCurve, Vec2 p1, Vec2 p2, float duration,
                                                 float delay);
    /// The control points are fractions of the segment on each axis, from its start and from its end.
    static Tween Create(Node* mover, Owner setTarget, Vec2 start, Vec2 finish, std::optional<Curve> progressCurve,
                        Vec2 startOutNorm, Vec2 finishInNorm, float duration, float delay);
    /// A circular arc; a positive angle bulges to the right of the way travelled.
    static Tween CreateArc(Node* mover, Owner setTarget, Vec2 start, Vec2 finish, std::optional<Curve> progressCurve,
                           float arcAngleDeg, float duration, float delay);
};

}  // namespace veltrix::ui
