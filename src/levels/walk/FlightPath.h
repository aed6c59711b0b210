#pragma once

#include <optional>
#include <vector>

#include "levels/walk/PathModifiers.h"

namespace veltrix::levels {

/// The corner cells of one unbroken piece of a path. A portal's jump lies between two of them.
using CornerChunk = std::vector<Vec2Int>;

/// Where a launched arrow goes, whatever other arrows lie in its way. Distances are in cells.
struct FlightPath {
    struct Jump {
        Ray enter;
        Ray exit;
        int distance = 0;
    };
    struct Turn {
        Vec2Int cell{};
        int distance = 0;
    };

    /// From the launch cell to the last turn, exit mouth or stop cell.
    std::vector<CornerChunk> chunks;
    /// The length of the chunks; with a stop cell, the distance to it.
    int length = 0;
    /// The stop point, locked cell or portal's back where the flight ends. Without one it runs on off the board.
    std::optional<Vec2Int> stopCell;
    Vec2Int lastDirection{};
    std::vector<Jump> portalPasses;
    std::vector<Turn> redirectPasses;

    /// No mechanic lies on the way.
    bool IsStraight() const { return length == 0; }
};

FlightPath BuildFlightPath(const PathModifiers& modifiers, Ray launch);

}  // namespace veltrix::levels
