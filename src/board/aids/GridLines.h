#pragma once

namespace veltrix::board {

struct BoardLevel;

/// The grid booster: the way of every arrow in play, those of mistaken arrows on top and in a warning colour.
class GridLines {
public:
    explicit GridLines(BoardLevel& level) : _level(level) {}

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Draws the lines anew, if they are on.
    void Refresh();

private:
    void PlaceAllGridLines();

    BoardLevel& _level;
    bool _isEnabled = false;
};

}  // namespace veltrix::board
