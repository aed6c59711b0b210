/*
 * Turns control points into a tween that sets the mover's position from a cubic polynomial on each
 * update. Create and CreateArc only work out the two control points, from fractions or from an
 * angle, and hand everything else to CreateWithAbsoluteControlPoints.
 */
#include "ui/framework/tween/OneSegmentBezierTween.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::ui {

Tween OneSegmentBezierTween::CreateWithAbsoluteControlPoints(Node* mover, Owner setTarget, Vec2 start, Vec2 finish,
                                                             std::optional<Curve> progressCurve, Vec2 p1, Vec2 p2,
                                                             float duration, float delay) {
    // In powers of u, worked out once, so that each frame costs a few multiply-adds.
    const Vec2 c = 3.0f * (p1 - start);
    const Vec2 b = 3.0f * (p2 - 2.0f * p1 + start);
    const Vec2 a = finish - start + 3.0f * p1 - 3.0f * p2;
    // The slope at u = 1, as c is the slope at u = 0. Outside 0 to 1 the node follows these
    // straight lines, which join the curve without a kink, where the cubic would soon swing away.
    const Vec2 endTangent = 3.0f * (finish - p2);
    const auto move = [=, curve = std::move(progressCurve)](float progress) {
        const float u = curve ? curve->Evaluate(progress) : progress;
        if (u <= 0) {
            mover->SetPosition(start + c * u);
        } else if (u >= 1) {
            mover->SetPosition(finish + endTangent * (u - 1));
        } else {
            mover->SetPosition(((a * u + b) * u + c) * u + start);
        }
    };
    // Linear, because move already bends the progress with its own curve, and a second ease would
    // distort it.
    const Tween tween = tween::Float(mover, 0, 1, duration, move).SetEase(Ease::Linear).SetDelay(delay);
    return setTarget.IsAlive() ? tween.SetTarget(std::move(setTarget)) : tween;
}

Tween OneSegmentBezierTween::Create(Node* mover, Owner setTarget, Vec2 start, Vec2 finish,
                                    std::optional<Curve> progressCurve, Vec2 startOutNorm, Vec2 finishInNorm,
                                    float duration, float delay) {
    // Each axis is scaled by itself: from (0, 0) to (100, 50), a startOutNorm of (0.5, 0) gives p1
    // = (50, 0) and the same finishInNorm gives p2 = (50, 50).
    const Vec2 way = finish - start;
    return CreateWithAbsoluteControlPoints(mover, std::move(setTarget), start, finish, std::move(progressCurve),
                                           start + way * startOutNorm, finish - way * finishInNorm, duration, delay);
}

Tween OneSegmentBezierTween::CreateArc(Node* mover, Owner setTarget, Vec2 start, Vec2 finish,
                                       std::optional<Curve> progressCurve, float arcAngleDeg, float duration,
                                       float delay) {
    const Vec2 way = finish - start;
    // Handles of a third make a straight line at even speed. An angle near 0 keeps them, since the
    // arc formula would divide 0 by 0.
    Vec2 along = way / 3.0f;
    Vec2 aside(0, 0);
    if (!Approximately(arcAngleDeg, 0)) {
        const float angle = arcAngleDeg * kDegToRad;
        // The handle's length in radii, by the usual cubic approximation of an arc. At 90 degrees
        // it is about 0.552, which puts each control point 0.276 of the chord inwards and as far
        // aside.
        const float handle = 4.0f / 3 * std::tan(angle / 4);
        along = way * (handle / (2 * std::tan(angle / 2)));
        aside = Vec2(way.y, -way.x) * (handle / 2);
    }
    return CreateWithAbsoluteControlPoints(mover, std::move(setTarget), start, finish, std::move(progressCurve),
                                           start + along + aside, finish - along + aside, duration, delay);
}

}  // namespace veltrix::ui
