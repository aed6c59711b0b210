#include "board_view/arrows/ArrowTwoSidedSplit.h"

#include <limits>

namespace veltrix::board_view {

bool ArrowTwoSidedSplit::IsPointOnTailSide(const Polyline& path, Vec2 point) {
    float walked = 0;
    float nearestAt = 0;
    float nearestSquareDistance = std::numeric_limits<float>::max();
    for (int i = 1; i < path.Count(); ++i) {
        if (path.HasBreakAt(i)) continue;
        const Vec2 from = path.points[i - 1];
        const Vec2 step = path.points[i] - from;
        const float t = SquareLength(step) > 0 ? Clamp01(glm::dot(point - from, step) / SquareLength(step)) : 0;
        const float squareDistance = SquareLength(from + t * step - point);
        if (squareDistance < nearestSquareDistance) {
            nearestSquareDistance = squareDistance;
            nearestAt = walked + t * path.StepLength(i);
        }
        walked += path.StepLength(i);
    }
    return IsOnTailSide(nearestAt, TailHalfLength(path));
}

}  // namespace veltrix::board_view
