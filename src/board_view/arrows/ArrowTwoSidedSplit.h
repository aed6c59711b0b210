#pragma once

#include "board_view/arrows/Polyline.h"

namespace veltrix::board_view {

/// Divides an arrow at half its length. The middle itself belongs to the head.
class ArrowTwoSidedSplit {
public:
    static float TailHalfLength(const Polyline& path) { return path.Length() / 2; }
    static bool IsOnTailSide(float pathLength, float tailHalfLength) { return pathLength < tailHalfLength; }
    /// Decided by the path's nearest point, however close either end is.
    static bool IsPointOnTailSide(const Polyline& path, Vec2 point);
};

}  // namespace veltrix::board_view
