/*
 * Samples a damped oscillation around 1 into evenly spaced keys, starting from 0.
 */
#include "ui/framework/tween/AnimationUtils.h"

#include <cmath>

namespace veltrix::ui {

Curve SpringCurve::CreateCurve(float tension, float friction, int keyCount, float maxTime) {
    const float frequency = std::sqrt(tension);
    // The damping ratio, about 0.26 with the defaults. It must stay below 1, or the root is 0 or
    // not a number and the keys are useless.
    const float damping = friction / (2 * frequency);
    const float root = std::sqrt(1 - damping * damping);
    const float step = keyCount > 1 ? maxTime / (keyCount - 1) : 0;

    Curve curve;
    for (int i = 0; i < keyCount; ++i) {
        const float time = step * i;
        const float phase = frequency * root * time;
        const float swing = std::cos(phase) + damping / root * std::sin(phase);
        curve.AddKey(time / maxTime, 1 - std::exp(-damping * frequency * time) * swing);
    }
    return curve;
}

}  // namespace veltrix::ui
