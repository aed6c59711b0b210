#pragma once

#include <cstdint>

namespace veltrix::levels {

/// An arrow has been solved.
struct ArrowMoveCorrectEventArgs {
    int32_t index = 0;
    /// The solved arrow is no longer counted.
    int32_t remaining = 0;
    int32_t total = 0;
    int32_t levelId = 0;
};

/// What analytics learns of one mistake.
struct ArrowMistakeReport {
    static constexpr int32_t kNoFreeArrow = -1;

    int32_t arrowIndex = 0;
    /// Cells from the head to the obstacle, along the flight path.
    int32_t blockDistance = 0;
    /// Cells to the nearest arrow that could have been released.
    int32_t freeArrowDistance = kNoFreeArrow;
    bool passedPortal = false;
    bool passedTurn = false;
    bool hitStopPoint = false;
    bool hitLockedZone = false;

    bool operator==(const ArrowMistakeReport&) const = default;
};

}  // namespace veltrix::levels
