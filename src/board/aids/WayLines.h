#pragma once

#include "board_view/field/LineModel.h"
#include "levels/model/Grid.h"

namespace veltrix::board {

struct BoardLevel;

/// The colour of a way that is free to take.
inline constexpr Color kFreeWayColor = Color::Hex(0xA0CCFF);

/// Lines that show where arrows would fly, whatever other arrows lie there.
class WayLines {
public:
    explicit WayLines(BoardLevel& level) : _level(level) {}

    /// Makes the lines of one way, without showing them.
    void Add(levels::Ray start, Color color);
    void Show() const;
    /// Takes them off the board and forgets them.
    void Remove();

private:
    BoardLevel& _level;
    std::vector<board_view::LineModelPtr> _lines;
};

}  // namespace veltrix::board
