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
    /// The arrow of the dot nearest to a board-local point; none for one in a zone that is still locked.
    std::optional<int> GetClosestDotForEraser(Vec2 point) const;
    void OnEraserDotClicked(int index);
    /// Wipes the links of a bound group along the eraser's way, from where it begins to where it ends.
    void StartLinkEraseWipe(int index, const ArrowErasePlan& plan);
    ArrowErasePlan BuildPlan(int index, const EraserGeometryController& geometry) const;
    void EraseArrow(int index);

    BoardLevel& _level;
    kit::InputLock _eraserLock;
    /// Made on first use: one in world positions for the board's sweep, one on the board's plane for the window's icon.
    std::optional<EraserGeometryController> _eraseGeometryWorld;
    mutable std::optional<EraserGeometryController> _eraseGeometryBoard;
};

}  // namespace veltrix::board
