#pragma once

#include <vector>

namespace veltrix::board_view {

class DotController;

/// Dots belong to the board's dot view, which outlives its arrows.
using DotList = std::vector<DotController*>;

/// One run of an arrow's body without a portal jump.
struct ArrowPathChunk {
    /// Where it starts, turns and ends, from the tail to the head; at least two.
    DotList cornerDots;
    /// The dots of each segment between two corners, segment after segment from the tail, each segment in rising
    /// coordinate order; a corner shared by two segments comes twice. The arrow's centre dot is taken by this order.
    DotList allDots;
};

}  // namespace veltrix::board_view
