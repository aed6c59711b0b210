#pragma once

#include "board_view/arrows/ArrowController.h"

namespace veltrix::board_view {

/// The end by which a tap launches an arrow, on the grid.
class TwoSidedArrowTap {
public:
    TwoSidedArrowTap(bool isTailSide, Vec2 position, Vec2 direction)
        : _isTailSide(isTailSide), _position(position), _direction(direction) {}

    /// `point` is board-local. Only a two-sided arrow can leave by its tail.
    static TwoSidedArrowTap From(const ArrowController& arrow, Vec2 point) {
        if (arrow.IsTwoSided() && arrow.IsPointOnTailSide(point)) {
            return {true, arrow.TailPosition(), arrow.TailDirection()};
        }
        return {false, arrow.HeadPosition(), arrow.HeadDirection()};
    }

    bool IsTailSide() const { return _isTailSide; }
    Vec2 Position() const { return _position; }
    Vec2 Direction() const { return _direction; }

private:
    bool _isTailSide;
    Vec2 _position;
    Vec2 _direction;
};

}  // namespace veltrix::board_view
