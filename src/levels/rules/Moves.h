#pragma once

#include <vector>

#include "levels/rules/BoardState.h"

// Playing a level by its full rules, without a board on the screen.
namespace veltrix::levels {

/// A tap on one end of an arrow.
struct Move {
    int arrow = 0;
    ArrowEnd end = ArrowEnd::Head;

    bool operator==(const Move&) const = default;
};

/// Every tap that the player can make now without a mistake. A bundle is listed once, by its first member.
std::vector<Move> GetCorrectMoves(const BoardState& board);

/// Makes a correct move with all that follows from it: flights end and zones open at once.
void Play(BoardState& board, Move move);

}  // namespace veltrix::levels
