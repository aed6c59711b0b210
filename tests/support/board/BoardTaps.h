#pragma once

#include <climits>

#include "board/GameBoard.h"
#include "levels/rules/ArrowBody.h"
#include "support/engine/EngineTest.h"

// Real touches on any board, in any fixture. The cells must be in view.
namespace veltrix::test {

/// In screen pixels. Fractions lie between cells.
Vec2 PixelOfCell(const board::GameBoard& board, Vec2 cell);
Vec2 PixelOfArrow(const board::GameBoard& board, int index, levels::ArrowEnd end = levels::ArrowEnd::Head);

/// Takes two frames, and does not wait for what follows.
void TapArrow(EngineTest& test, const board::GameBoard& board, int index,
              levels::ArrowEnd end = levels::ArrowEnd::Head);
/// Makes that many correct moves, or all, waiting for stops and padlocks in between. Throws if it cannot.
void SolveBoard(EngineTest& test, const board::GameBoard& board, int moveCount = INT_MAX);

}  // namespace veltrix::test
