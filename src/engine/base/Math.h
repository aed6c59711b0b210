#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Unlike `std::clamp`, accepts `min > max`: the lower bound is tested first.
template <class T>
T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
/// A critically damped approach; `velocity` carries the state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

/// Rounds halves to the even neighbour.
float Round(float value);
double Round(double value);
/// These saturate, and give 0 for NaN.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The unit vector, or zero for one too short to have a direction.
Vec2 Normalized(Vec2 vector);
/// Turned counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);
/// Degrees counter-clockwise from +x.
float AngleOf(Vec2 vector);

/// An axis-aligned rectangle, from its lowest corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromMinMax(center - size / 2.0f, center + size / 2.0f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Point(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    /// The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    /// Negative when the transform mirrors.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A collapsed transform inverts to one that maps everything to zero.
    Affine Inverse() const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace veltrix::engine
