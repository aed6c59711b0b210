#pragma once

#include "board/boosters/EraserGeometryController.h"
#include "board/setup/BoardField.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::board {

struct BoardLevel;

/// The eraser booster: the mode in which a click picks an arrow, and the erasing of it with its bound group.
class BoardEraser final : public Object {
public:
    explicit BoardEraser(BoardLevel& level) : _level(level) {}
    ~BoardEraser() override { _eraserLock.Unlock(); }

    bool IsEnabled() const;
    void SetEnabled(bool enabled, bool isUsedUp);
    /// A click in eraser mode, at a board-local point. Picking an arrow locks all input until it has been erased.
    void OnClick(Vec2 point);
    void StartEraseProcess(int index, Action onComplete);
    std::vector<Vec2> GetEraseIconPath(int index) const;

private:
    ArrowErasePlan BuildPlan(int index, const EraserGeometryController& geometry) const;
    void EraseArrow(int index);

    BoardLevel& _level;
    kit::InputLock _eraserLock;
    /// Made on first use: one in world positions for the board's sweep, one on the board's plane for the window's icon.
    std::optional<EraserGeometryController> _eraseGeometryWorld;
    mutable std::optional<EraserGeometryController> _eraseGeometryBoard;
};

}  // namespace veltrix::board
