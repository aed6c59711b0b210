/*
 * Builds tweens that move a node along a single cubic Bézier arc, by its position or by its local
 * position. The one-factor forms turn their factor into two per-axis factors and call the
 * two-factor forms, which read where the node stands at that moment, let GetPoints place the
 * control points and hand the result to the tween library. A null node gives an empty tween.
 */
#include "liveops/events_ui/core/CurvePathAnimation.h"

#include "engine/tween/Tweens.h"

namespace veltrix::events_ui {

std::array<Vec2, 3> CurvePathAnimation::GetPoints(Vec2 start, Vec2 finish, Vec2 startFactor, Vec2 finishFactor) {
    const Vec2 way = finish - start;
    // The start shapes the arc but is not returned. From (0, 0) to (100, 200) with a curve factor
    // of 0.75 the factors are (0, 0.75) and (0.25, 0), so the control points are (0, 150) and (75,
    // 200).
    return {finish, start + startFactor * way, finish - finishFactor * way};
}

Tween CurvePathAnimation::GetPathTween(Node* node, Vec2 target, float duration, const Easing& ease, float curveFactor) {
    return GetPathTween(node, target, duration, ease, StartFactor(curveFactor), FinishFactor(curveFactor));
}

Tween CurvePathAnimation::GetPathTween(Node* node, Vec2 target, float duration, const Easing& ease, Vec2 startFactor,
                                       Vec2 finishFactor) {
    if (!node) return {};
    const auto points = GetPoints(node->Position(), target, startFactor, finishFactor);
    return tween::Path(node, {points.begin(), points.end()}, duration, tween::PathType::CubicBezier, kPathResolution)
        .SetEase(ease);
}

Tween CurvePathAnimation::GetLocalPathTween(Node* node, Vec2 target, float duration, const Easing& ease,
                                            float curveFactor) {
    return GetLocalPathTween(node, target, duration, ease, StartFactor(curveFactor), FinishFactor(curveFactor));
}

Tween CurvePathAnimation::GetLocalPathTween(Node* node, Vec2 target, float duration, const Easing& ease,
                                            Vec2 startFactor, Vec2 finishFactor) {
    if (!node) return {};
    const auto points = GetPoints(node->LocalPosition(), target, startFactor, finishFactor);
    return tween::LocalPath(node, {points.begin(), points.end()}, duration, tween::PathType::CubicBezier,
                            kPathResolution)
        .SetEase(ease);
}

}  // namespace veltrix::events_ui
