#pragma once

#include <vector>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

enum class WeightedMode { None, In, Out, Both };

/// Tangents are slopes; an infinite one holds the value until the next key. A weight is how far along the segment
/// its handle reaches, and counts only on the sides that `weightedMode` names.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = 0;
    float outWeight = 0;
    WeightedMode weightedMode = WeightedMode::None;
};

/// A value over time, through keys joined by cubic segments. Values are never clamped, so a curve may overshoot.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    /// Straight lines through (time, value) pairs.
    static Curve Linear(std::initializer_list<std::pair<float, float>> points);
    /// Through (time, value) pairs, coming to rest at each.
    static Curve EaseInOut(std::initializer_list<std::pair<float, float>> points);
    /// The timing function from (0, 0) to (1, 1) with these two control points.
    static Curve CubicBezier(float x1, float y1, float x2, float y2);

    /// Adds a key and smooths its tangents and its neighbours'.
    void AddKey(float time, float value);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    /// Before the first key and after the last, their values hold. Without keys it is 0.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

/// The point at `t` of a cubic Bézier segment, for numbers and vectors alike.
template <class T>
T BezierPoint(const T& p0, const T& p1, const T& p2, const T& p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace veltrix::engine
