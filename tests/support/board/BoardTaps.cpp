/*
 * Plays a board through touches: a grid cell becomes a point in the board's rect, then a screen
 * pixel, then a tap. Solving repeats this, with a fresh solution for each move and a check that
 * the tapped arrow reacted.
 */
#include "support/board/BoardTaps.h"

#include <fmt/format.h>

#include "engine/ui/canvas/ScreenSpace.h"
#include "levels/rules/Solver.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {

Vec2 PixelOfCell(const board::GameBoard& board, Vec2 cell) {
    return LocalToScreen(*board.BoardRect(), board.GridToRect(cell));
}

Vec2 PixelOfArrow(const board::GameBoard& board, int index, levels::ArrowEnd end) {
    return PixelOfCell(board, board.State().Body(index).End(end).cell);
}

void TapArrow(EngineTest& test, const board::GameBoard& board, int index, levels::ArrowEnd end) {
    Tap(test, PixelOfArrow(board, index, end));
}

void SolveBoard(EngineTest& test, const board::GameBoard& board, int moveCount) {
    const auto isAtRest = [&] {
        return board.TakesInput() && !board.HasArrowFlyingToStopPoint() && !board.HasZoneUnlockInProgress();
    };
    // With a count of zero or no arrows left, no frame is run. The last move is not waited for
    // either.
    for (int made = 0; made < moveCount && board.RemainingArrows() > 0; ++made) {
        if (!test.RunUntil(isAtRest)) throw std::runtime_error("the board takes no input");
        const auto solution = levels::FindSolution(board.State());
        if (!solution) throw std::runtime_error("the level cannot be won from here");
        // Only the first move is used, as the next round solves again from the state the board has
        // then.
        const levels::Move move = solution->front();
        TapArrow(test, board, move.arrow, move.end);
        // A tap that worked leaves the arrow either solved at once or flying to a stop point.
        if (!board.State().IsSolved(move.arrow) && !board.HasArrowFlyingToStopPoint()) {
            throw std::runtime_error(fmt::format("arrow {} did not move", move.arrow));
        }
    }
}

}  // namespace veltrix::test
