#pragma once

#include "board_view/arrows/Polyline.h"

namespace veltrix::board_view {

/// Divides an arrow at half its length. The middle itself belongs to the head.
class ArrowTwoSidedSplit {
public:
    /// Whether segment i, from point i to point i + 1, is a portal jump.
    static bool IsBreakSegment(const Polyline& path, int segment) { return path.HasBreakAt(segment + 1); }
    static float TailHalfLength(const Polyline& path) { return path.Length() / 2; }
    static bool IsOnTailSide(float pathLength, float tailHalfLength) { return pathLength < tailHalfLength; }
    /// Decided by the path's nearest point, however close either end is.
    static bool IsPointOnTailSide(const Polyline& path, Vec2 point);
};

}  // namespace veltrix::board_view
