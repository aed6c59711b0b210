/*
 * Scalar helpers for easing, angles and rounding, then the geometry of vectors, rectangles and
 * affine transforms. The conversions to int go through `Saturate`, and `DeltaAngle` builds on
 * `Repeat`. Nothing is kept between calls: `SmoothDamp` leaves its speed with the caller, who must
 * pass the same variable each time.
 */
#include "engine/base/Math.h"

#include <limits>

namespace veltrix::engine {

namespace {

// Casting a double outside the range of int is undefined, so it is clamped while still a double.
// NaN fails both comparisons of `Clamp` and would reach the cast, hence its own test.
int Saturate(double whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(Clamp(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 4 gives -6 /
    // -10 = 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    const float distance = glm::distance(current, target);
    // The zero test matters for a negative `maxDelta`, where equal points would go on to divide by
    // zero.
    if (distance == 0 || distance <= maxDelta) return target;
    return current + (target - current) / distance * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float push = (velocity + stiffness * offset) * deltaTime;
    const float newOffset = (offset + push) * decay;
    velocity = (velocity - stiffness * push) * decay;
    // An offset that changed sign has passed the target, so it lands there and stops. Otherwise it
    // only shrinks: offset 10 at rest, with times 0.2 and 0.1, gives stiffness 10, push 10 and a
    // new offset of 20 / e, about 7.36.
    if (newOffset * offset >= 0) return target + newOffset;
    velocity = 0;
    return target;
}

float Repeat(float value, float length) {
    // `floor` makes negatives wrap upwards: -30 in 360 gives -30 + 360 = 330. The clamp catches
    // rounding errors at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20; exactly half a turn stays +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger number, so two zeros would have none and fail the
    // strict comparison without this floor.
    constexpr float kTiny = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kTiny);
}

float Round(float value) {
    return std::nearbyint(value);
}

double Round(double value) {
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return Saturate(Round(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({}, degrees, Vec2(1)).Vector(vector);
}

float AngleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) * kRadToDeg;
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The inner `max` keeps the size from going negative when the two lie apart.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kDegToRad);
    const float sine = std::sin(degrees * kDegToRad);
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute values add up the reach of both sides: 4 by 2 turned by 90 degrees gives about 2 by
    // 4.
    const Vec2 size = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
    return Rect::FromCenter(Point(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-30f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes already in place, as `Vector` applies them to the old origin.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace veltrix::engine
