#pragma once

#include "board/GameBoard.h"
#include "driver/Driver.h"

// Playing the level that is open, as a finger would.
namespace veltrix::driver {

/// Throws when no level is open.
board::GameBoard& RequireBoard();
/// A level is open, and a tap on it would be played now.
bool IsBoardReady();
/// Runs until the game has left its splash for the menu or the first level.
void WaitForStartUp(Driver& driver);

/// In the driver's points; it may lie off the screen.
Vec2 PointOfCell(const board::GameBoard& board, Vec2Int cell);
/// Stops early when the level is won, and tells how many it made. Throws when the level cannot be won.
int MakeCorrectMoves(Driver& driver, int count);

}  // namespace veltrix::driver
