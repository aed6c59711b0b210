#pragma once

#include "board/aids/WayLines.h"

namespace veltrix::board {

/// Shows the way of a held arrow until the finger lifts: in grey, or coloured by whether it is free.
class LongTapTrajectoryHighlight {
public:
    /// Takes the theme's colours now: a level keeps the ones it was built with.
    explicit LongTapTrajectoryHighlight(BoardLevel& level);

    /// The point is board-local.
    void OnHoldOnBoard(Vec2 point);
    void OnHoldEnd() { _lines.Remove(); }

private:
    BoardLevel& _level;
    Color _grayLineColor;
    Color _redArrowColor;
    WayLines _lines;
};

}  // namespace veltrix::board
