#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Namespace.h"

namespace veltrix::board_view {

/// A way through board-local points that may jump through portals.
struct Polyline {
    std::vector<Vec2> points;
    /// The rising indices of the points that are reached by a jump. A jump is neither drawn nor measured.
    std::vector<int> breaks;

    int Count() const { return static_cast<int>(points.size()); }
    bool HasBreakAt(int index) const { return std::find(breaks.begin(), breaks.end(), index) != breaks.end(); }
    /// Of the step from the previous point to this one.
    float StepLength(int index) const { return glm::length(points[index] - points[index - 1]); }
    Vec2 StepDirection(int index) const { return Normalized(points[index] - points[index - 1]); }
    float Length() const;
    /// Of the last step that is no jump; (1, 0) without one.
    Vec2 LastDirection() const;

    void Clear();
    void Append(Vec2 point, bool isJump = false);
    /// Appends unless the line already ends there.
    void AppendDistinct(Vec2 point);
    void Reverse();

    bool operator==(const Polyline&) const = default;
};

inline float SquareLength(Vec2 vector) {
    return vector.x * vector.x + vector.y * vector.y;
}

/// Positive when `b` turns left from `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline Vec2 LeftNormal(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// Whether two points of a path count as one.
inline bool Coincide(Vec2 a, Vec2 b) {
    return SquareLength(a - b) < 1e-8f;
}

/// Whether a change from one to the other is too small to be worth redrawing.
inline bool IsSamePosition(Vec2 a, Vec2 b) {
    return SquareLength(a - b) < 1e-10f;
}

}  // namespace veltrix::board_view
