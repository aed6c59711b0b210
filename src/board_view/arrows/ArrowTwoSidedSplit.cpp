/*
 * Finds which half of an arrow a point belongs to: projects it onto each step that is no jump,
 * keeps the nearest projection and compares its distance along the path with half the path's
 * length.
 */
#include "board_view/arrows/ArrowTwoSidedSplit.h"

#include <limits>

namespace veltrix::board_view {

bool ArrowTwoSidedSplit::IsPointOnTailSide(const Polyline& path, Vec2 point) {
    float walked = 0;
    float nearestAt = 0;
    float nearestSquareDistance = std::numeric_limits<float>::max();
    for (int segment = 0; segment + 1 < path.Count(); ++segment) {
        if (IsBreakSegment(path, segment)) continue;
        const Vec2 from = path.points[segment];
        const Vec2 step = path.points[segment + 1] - from;
        const float squareLength = SquareLength(step);
        // A step without length would divide by zero, so its start stands for it.
        const float t = squareLength > std::numeric_limits<float>::denorm_min()
                            ? Clamp01(glm::dot(point - from, step) / squareLength)
                            : 0;
        const Vec2 nearest = from + t * step;
        const float squareDistance = SquareLength(nearest - point);
        if (squareDistance < nearestSquareDistance) {
            nearestSquareDistance = squareDistance;
            nearestAt = walked + glm::length(nearest - from);
        }
        // Jumps add nothing here, just as they add nothing to `Length()`, so both distances share
        // one scale.
        walked += glm::length(step);
    }
    return IsOnTailSide(nearestAt, TailHalfLength(path));
}

}  // namespace veltrix::board_view
