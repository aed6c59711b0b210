#include "level_generator/review/Playthrough.h"

#include "levels/rules/BoardRules.h"
#include "levels/rules/Moves.h"

namespace veltrix::level_generator {

using namespace levels;

Playthrough::Playthrough(const LevelData& level) : leftInRound(level.arrows.size()) {
    BoardState board(level);
    for (int arrow = 0; arrow < board.TotalArrows(); ++arrow) {
        freeAtStart += IsArrowFreeForPlayer(board, arrow) && !board.IsArrowInActiveZone(arrow);
    }
    // Beyond this an arrow is going round a circle of stop points.
    const int mostRounds = board.TotalArrows() * (1 + static_cast<int>(level.stopPoints.size()));
    for (auto moves = GetCorrectMoves(board); !moves.empty() && rounds < mostRounds; moves = GetCorrectMoves(board)) {
        ++rounds;
        for (const Move move : moves) {
            // An earlier move of the round may have taken the arrow by its other end, or come to rest in its way.
            if (board.IsSolved(move.arrow) || !IsArrowSideTappable(board, move.arrow, move.end)) continue;
            leftInRound[move.arrow] = rounds;
            for (const int member : board.GetLiveBundle(move.arrow)) leftInRound[member] = rounds;
            Play(board, move);
        }
    }
    isWon = board.RemainingArrows() == 0;
}

}  // namespace veltrix::level_generator
