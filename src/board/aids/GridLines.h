#pragma once

namespace veltrix::board {

struct BoardLevel;

/// The grid booster: the way of every arrow in play, those of mistaken arrows on top and in a warning colour.
class GridLines {
public:
    explicit GridLines(BoardLevel& level) : _level(level) {}

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Draws the lines anew, if they are on. Lines have no appear animation to show (it would change nothing on the
    /// screen), so a rebuild after a mistake, a hint or an opened zone is the same whether instant or not.
    void Refresh();

private:
    void PlaceAllGridLines();

    BoardLevel& _level;
    bool _isEnabled = false;
};

}  // namespace veltrix::board
