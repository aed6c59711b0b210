/*
 * Lists the taps that are correct on a board and carries one out to its last effect. `Play` does
 * not test the move, so it should come from `GetCorrectMoves` for the same board. Each flight ends
 * at once, with the arrow off the field or laid at its stop, and completed zones open only after
 * the whole bundle has flown.
 */
#include "levels/rules/Moves.h"

#include "levels/rules/BoardRules.h"

namespace veltrix::levels {
namespace {

void Launch(BoardState& board, int arrow) {
    const FlightPath path = BuildFlightPath(board.Modifiers(), board.Body(arrow).End(ArrowEnd::Head));
    if (path.stopCell) {
        board.LayAlong(arrow, path);
    } else {
        board.Solve(arrow);
    }
}

}  // namespace

std::vector<Move> GetCorrectMoves(const BoardState& board) {
    std::vector<Move> moves;
    for (int arrow = 0; arrow < board.TotalArrows(); ++arrow) {
        if (board.IsSolved(arrow)) continue;
        const bool isLinked = board.IsLinked(arrow);
        // Members come by index, so a live bundle of 2, 5 and 7 is listed only at 2.
        if (isLinked && board.GetLiveBundle(arrow).front() != arrow) continue;
        for (const ArrowEnd end : {ArrowEnd::Head, ArrowEnd::Tail}) {
            if (end == ArrowEnd::Tail && (isLinked || !board.IsTwoSided(arrow))) continue;
            if (IsArrowSideTappable(board, arrow, end) && !board.IsArrowInActiveZone(arrow)) {
                moves.push_back({arrow, end});
            }
        }
    }
    return moves;
}

void Play(BoardState& board, Move move) {
    if (board.IsLinked(move.arrow)) {
        // Read before `Dissolve`, since an arrow without a group has no bundle to give.
        const std::vector<int> bundle = board.GetLiveBundle(move.arrow);
        board.Dissolve(move.arrow);
        for (const int member : bundle) Launch(board, member);
    } else {
        // `Launch` flies from the head, so a tapped tail must become the head first.
        if (move.end == ArrowEnd::Tail) board.Flip(move.arrow);
        Launch(board, move.arrow);
    }
    board.UnlockCompletedZones();
}

}  // namespace veltrix::levels
