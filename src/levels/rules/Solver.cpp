/*
 * Searches depth first for moves that clear the field. Moves that take arrows off are played at
 * once without branching, and the rest are tried one by one on copies of the board. The recursion
 * shares one list of moves, cut back after a failed branch, and one set of positions already
 * searched.
 */
#include "levels/rules/Solver.h"

#include <algorithm>
#include <set>
#include <utility>

#include "levels/rules/BoardRules.h"

namespace veltrix::levels {
namespace {

using Position = std::vector<std::vector<int32_t>>;

// A solved arrow leaves an empty list, so each place in the position still stands for the same
// arrow.
Position PositionOf(const BoardState& board) {
    Position position;
    for (int arrow = 0; arrow < board.TotalArrows(); ++arrow) {
        position.push_back(board.IsSolved(arrow) ? std::vector<int32_t>() : board.Body(arrow).ToPositions());
    }
    return position;
}

bool Leaves(const BoardState& board, Move move) {
    if (!board.IsLinked(move.arrow)) return IsDirectionClear(board, move.arrow, move.end);
    return std::ranges::all_of(board.GetLiveBundle(move.arrow),
                               [&](int member) { return IsDirectionClear(board, member, ArrowEnd::Head); });
}

/// Taking an arrow off the field never harms, so these moves need no search.
void PlayLeavingMoves(BoardState& board, std::vector<Move>& moves) {
    // The flag drops as each pass begins and a played move raises it, so passes repeat until one
    // plays nothing.
    for (bool hasPlayed = true; std::exchange(hasPlayed, false);) {
        for (const Move move : GetCorrectMoves(board)) {
            // The list predates the moves of this pass: a two-sided arrow may be in it for both
            // ends and be gone after the first.
            if (board.IsSolved(move.arrow) || !Leaves(board, move)) continue;
            Play(board, move);
            moves.push_back(move);
            hasPlayed = true;
        }
    }
}

bool Search(BoardState& board, std::vector<Move>& moves, std::set<Position>& seen) {
    PlayLeavingMoves(board, moves);
    if (board.RemainingArrows() == 0) return true;
    // Compared only after the leaving moves, so that boards differing just in those meet as one
    // position. This also ends loops in which arrows return to where they were.
    if (!seen.insert(PositionOf(board)).second) return false;

    const size_t played = moves.size();
    for (const Move move : GetCorrectMoves(board)) {
        BoardState next = board;
        Play(next, move);
        moves.push_back(move);
        if (Search(next, moves, seen)) return true;
        moves.resize(played);
    }
    return false;
}

}  // namespace

std::optional<std::vector<Move>> FindSolution(BoardState board) {
    // `Play` leaves completed zones open, so the first position has to match that.
    board.UnlockCompletedZones();
    std::vector<Move> moves;
    std::set<Position> seen;
    return Search(board, moves, seen) ? std::optional(moves) : std::nullopt;
}

}  // namespace veltrix::levels
