/*
 * Gives a value over time from a list of keys. Evaluate finds the two keys around a time by binary
 * search and joins them with a cubic Bézier segment, whose inner points come from the tangents and
 * weights. Where a weight counts, the share of time must first be solved for the segment's
 * parameter. The factories differ in the tangents and weights they hand out. The search relies on
 * the keys being sorted by time, which the constructor and AddKey see to.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace veltrix::engine {

namespace {

// With the inner points at one and two thirds of the span, time runs evenly with the parameter, so
// an unweighted segment needs no solving.
constexpr float kThird = 1.0f / 3;

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

/// The parameter at which a segment with these two inner time coordinates has come to `time`.
float SolveForTime(float x1, float x2, float time) {
    // Newton's method inside a shrinking bracket: quick, and safe where the segment stands still.
    float low = 0;
    float high = 1;
    float t = time;
    for (int step = 0; step < 24; ++step) {
        const float error = BezierPoint(0.0f, x1, x2, 1.0f, t) - time;
        if (std::abs(error) < 1e-6f) break;
        (error > 0 ? high : low) = t;
        // The derivative of the time coordinate at `t`, for the Newton step.
        const float slope = 3 * ((1 - t) * (1 - t) * x1 + 2 * (1 - t) * t * (x2 - x1) + t * t * (1 - x2));
        t -= error / slope;
        // A zero slope throws `t` out to infinity, and then the bracket's midpoint is taken
        // instead. The test is negated so that NaN takes that way too.
        if (!(t > low && t < high)) t = (low + high) / 2;
    }
    return t;
}

float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
    // The value jumps at the next key itself, since Evaluate already counts that moment to the
    // following segment.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const bool weightedOut = from.weightedMode == WeightedMode::Out || from.weightedMode == WeightedMode::Both;
    const bool weightedIn = to.weightedMode == WeightedMode::In || to.weightedMode == WeightedMode::Both;
    const float out = weightedOut ? from.outWeight : kThird;
    const float in = weightedIn ? to.inWeight : kThird;
    const float span = to.time - from.time;
    // Evaluate passes from.time <= time < to.time, so the span is above 0 even where keys share a
    // time.
    const float share = (time - from.time) / span;
    return BezierPoint(from.value, from.value + from.outTangent * out * span, to.value - to.inTangent * in * span,
                       to.value, weightedOut || weightedIn ? SolveForTime(out, 1 - in, share) : share);
}

}  // namespace

// The sort is stable, so keys at one time keep their order and make a jump: from that moment the
// last of them counts.
Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float value) {
    return EaseInOut({{0, value}});
}

Curve Curve::Linear(std::initializer_list<std::pair<float, float>> points) {
    Curve curve = EaseInOut(points);
    std::vector<Keyframe>& keys = curve._keys;
    // For (0, 0) and (2, 4) both facing tangents are 2, which puts the inner values at 4/3 and
    // 8/3, evenly along the line.
    for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    return curve;
}

Curve Curve::EaseInOut(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframe> keys;
    for (const auto& [time, value] : points) keys.push_back({time, value});
    return Curve(std::move(keys));
}

// Slope times weight gives the control point back: x1 = 0.25 and y1 = 0.1 make a tangent of 0.4,
// and 0.4 * 0.25 is 0.1 again.
Curve Curve::CubicBezier(float x1, float y1, float x2, float y2) {
    // A handle needs some reach in time to have a slope.
    x1 = std::max(x1, 0.0001f);
    x2 = std::min(x2, 0.9999f);
    return Curve(
        {{0, 0, 0, y1 / x1, 0, x1, WeightedMode::Out}, {1, 1, (1 - y2) / (1 - x2), 0, 1 - x2, 0, WeightedMode::In}});
}

void Curve::AddKey(float time, float value) {
    const auto place = std::ranges::lower_bound(_keys, time, {}, &Keyframe::time);
    // A key already at this time stays as it is, and the new value is dropped.
    if (place != _keys.end() && place->time == time) return;
    const int added = static_cast<int>(place - _keys.begin());
    _keys.insert(place, {time, value});
    const int last = static_cast<int>(_keys.size()) - 1;
    for (int i = std::max(added - 1, 0); i <= std::min(added + 1, last); ++i) {
        // Each tangent is the slope between the key's two neighbours; at either end the key stands
        // in for the missing one.
        _keys[i].inTangent = _keys[i].outTangent = Slope(_keys[std::max(i - 1, 0)], _keys[std::min(i + 1, last)]);
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;
    return EvaluateSegment(next[-1], *next, time);
}

}  // namespace veltrix::engine
