#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"

namespace veltrix::preparation {

/// The ease curves of the preparation screens.
class PreparationEventAnimationUtils {
public:
    /// The cubic-Bézier timing function with these control points. A handle at its own end point stays plain, so
    /// (0, 0, x2, y2) and (x1, y1, 1, 1) divide by nothing.
    static Curve CreateCurve(float x1, float y1, float x2, float y2);
    /// The same with x, y, z and w as x1, y1, x2 and y2: settings store their eases so.
    static Curve CreateCurve(Vec4 parameters) {
        return CreateCurve(parameters.x, parameters.y, parameters.z, parameters.w);
    }
    /// The step response of an under-damped spring, with time scaled to 0..1. Named apart, since a call of the
    /// Bézier form with whole numbers would pick it.
    static Curve CreateSpringCurve(float tension, float friction, int keyCount, float maxTime);
};

class BezierCurveHelper {
public:
    /// The arc from `start` to `end` on a circle of `radius` (raised to reach both points and written back), as a
    /// cubic path: the end point, then its two control points. False, with no points and a zero centre, for two
    /// points that coincide.
    static bool TryGetBezierPointsForCurveOnCircle(Vec2 start, Vec2 end, float& radius, bool isRightSideCircle,
                                                   Vec2& centerPoint, std::vector<Vec2>& bezierPoints);
};

/// Moves the pivot of a rectangle and its position with it, so that it stays where it is drawn.
void SetPivot(Node& rect, Vec2 pivot);

/// Paints it on the workers at its own size, at which an emitter reads its silhouette.
void PaintSilhouetteAhead(const SpritePtr& picture);

}  // namespace veltrix::preparation
