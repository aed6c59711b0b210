#pragma once

#include "board/aids/WayLines.h"

namespace veltrix::board {

/// Shows the way of a held arrow until the finger lifts: in grey, or coloured by whether it is free.
class LongTapTrajectoryHighlight {
public:
    explicit LongTapTrajectoryHighlight(BoardLevel& level) : _level(level), _lines(level) {}

    /// The point is board-local.
    void OnHoldOnBoard(Vec2 point);
    void OnHoldEnd() { _lines.Remove(); }

private:
    BoardLevel& _level;
    WayLines _lines;
};

}  // namespace veltrix::board
