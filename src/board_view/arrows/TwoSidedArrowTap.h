#pragma once

#include "board_view/arrows/ArrowController.h"

namespace veltrix::board_view {

/// The end by which a tap launches an arrow, on the grid.
struct TwoSidedArrowTap {
    bool isTailSide = false;
    Vec2 position{0, 0};
    Vec2 direction{0, 0};

    /// `point` is board-local. Only a two-sided arrow can leave by its tail.
    static TwoSidedArrowTap From(const ArrowController& arrow, Vec2 point) {
        if (arrow.IsTwoSided() && arrow.IsPointOnTailSide(point)) {
            return {true, arrow.TailPosition(), arrow.TailDirection()};
        }
        return {false, arrow.HeadPosition(), arrow.HeadDirection()};
    }
};

}  // namespace veltrix::board_view
