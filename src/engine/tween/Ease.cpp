/*
 * Maps progress to eased progress. A curve is sampled over its own length; a named ease is split
 * by arithmetic into a family and a side, so a single formula for each family serves its three
 * variants. That arithmetic needs Ease, from InSine on, to list its families in the order of
 * Family and its variants in the order of Side.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace veltrix::engine {

namespace {

// The enumeration lists each family as in, out, in-out; the last two are mirror images of the first.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

float BounceOut(float t) {
    // 7.5625 is 2.75 squared, so each arc meets 1 at its edges: in the second, 0.5 * 0.5 + 0.75 =
    // 1.
    const auto arc = [t](float center, float floor) { return 7.5625f * (t - center) * (t - center) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
    // Below 1 the arcsine would be NaN. The phase shift makes the result exactly 1 at t = 1.
    amplitude = std::max(amplitude, 1.0f);
    const float phase = (t - 1) * 2 * kPi / period - std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

float EaseIn(Family family, float t, float overshoot, bool halved) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t, overshoot, halved ? 0.45f : 0.3f);
        case Family::Back: overshoot *= halved ? 1.525f : 1; return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Easing::operator()(float t) const {
    // This comes first because an easing made from a curve leaves `_ease` at Linear.
    if (_curve) return _curve->Evaluate(t * _curve->EndTime());
    // The ends are set by hand, as some formulas miss them: InExpo would give about 0.001 at 0.
    if (_ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);

    // InOutCubic has index 8: 8 / 3 is 2, Cubic, and 8 % 3 is 2, InOut.
    const int index = static_cast<int>(_ease == Ease::Unset ? Ease::OutQuad : _ease) - static_cast<int>(Ease::InSine);
    const auto side = static_cast<Side>(index % 3);
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / 3), x, _overshoot, side == Side::InOut); };
    if (side == Side::In) return in(t);
    if (side == Side::Out) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace veltrix::engine
