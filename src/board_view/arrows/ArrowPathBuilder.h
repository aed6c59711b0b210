#pragma once

#include <span>

#include "board_view/arrows/ArrowPathChunk.h"

namespace veltrix::board_view {

/// Puts the dots of an arrow in walking order. A cell without a dot cuts off the rest of its straight piece.
class ArrowPathBuilder {
public:
    /// Ends at the head. A chunk after the first is listed without its first dot, the portal's exit.
    static DotList GetOrderedDotsFromHead(std::span<const ArrowPathChunk> chunks);
    /// The same dots, ending at the tail.
    static DotList GetOrderedDotsFromTail(std::span<const ArrowPathChunk> chunks);
    /// Of one run, with its first dot; empty with fewer than two corners.
    static DotList GetOrderedDotsFromHead(const DotList& allDots, const DotList& cornerDots);
    static DotList GetOrderedDotsFromTail(const DotList& allDots, const DotList& cornerDots);
    /// Throws `std::out_of_range` for a chunk without corners.
    static DotList BuildFullPath(const ArrowPathChunk& chunk, bool includeFirstDot);
};

}  // namespace veltrix::board_view
