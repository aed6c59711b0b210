/*
 * Turns two control points into a two-key weighted curve. KeyAt works out the tangents and weights
 * of one key, and Create places the keys at times 0 and 1.
 */
#include "game_services/AnimationCurveUtils.h"

namespace veltrix::game_services {

namespace {

Keyframe KeyAt(float time, float x, float y, WeightedMode mode) {
    // The value equals the time, which puts the keys on (0, 0) and (1, 1).
    Keyframe key{.time = time, .value = time, .weightedMode = mode};
    switch (mode) {
        case WeightedMode::In:
            // The slope from the control point to (1, 1), so this fits the key at time 1 and needs
            // x below 1. The point (0.85, 1) gives the slope 0 and the weight 0.15.
            key.inTangent = (1 - y) / (1 - x);
            key.inWeight = 1 - x;
            break;
        case WeightedMode::Out:
            // The slope from (0, 0) to the control point, so this fits the key at time 0 and needs
            // x above 0.
            key.outTangent = y / x;
            key.outWeight = x;
            break;
        case WeightedMode::Both:
            // Here the two numbers serve directly as the in and out slopes, and their difference
            // as both weights.
            key.inTangent = x;
            key.outTangent = y;
            key.inWeight = y - x;
            key.outWeight = y - x;
            break;
        case WeightedMode::None: break;
    }
    return key;
}

}  // namespace

Curve AnimationCurveUtils::Create(float x1, float y1, WeightedMode mode1, float x2, float y2, WeightedMode mode2) {
    return Curve({KeyAt(0, x1, y1, mode1), KeyAt(1, x2, y2, mode2)});
}

}  // namespace veltrix::game_services
