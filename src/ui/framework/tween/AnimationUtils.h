#pragma once

#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace veltrix::ui {

/// Ease curves.
class AnimationUtils {
public:
    /// The cubic Bézier timing function with these two control points. `x1` must not be 0, nor `x2` 1.
    static Curve CreateCurve(float x1, float y1, float x2, float y2) { return Curve::CubicBezier(x1, y1, x2, y2); }
    /// The ease of most of the UI.
    static Curve StandardCurve() { return CreateCurve(0.25f, 0.1f, 0.25f, 1); }
};

/// Curves that overshoot and settle.
class SpringCurve {
public:
    /// The step response of an under-damped spring over `maxTime` seconds, with its times scaled to end at 1.
    static Curve CreateCurve(float tension = 381.47f, float friction = 10.17f, int keyCount = 120, float maxTime = 2);
};

/// Helpers for tweens that may be gone.
class UiTweenUtils {
public:
    static void SafeKill(const Tween& sequence, bool complete = false) {
        if (sequence.IsActive()) sequence.Kill(complete);
    }
};

}  // namespace veltrix::ui
