#pragma once

#include "engine/base/Namespace.h"
#include "engine/tween/Curve.h"

namespace veltrix::game_services {

/// Builds curves from (0, 0) to (1, 1) whose keys are shaped by a control point and a weighting mode each.
class AnimationCurveUtils {
public:
    /// `Out` for the first key and `In` for the second give the cubic Bézier timing function of the two points.
    static Curve Create(float x1, float y1, WeightedMode mode1, float x2, float y2, WeightedMode mode2);
};

}  // namespace veltrix::game_services
