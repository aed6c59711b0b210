/*
 * Answers what a tap on an arrow would do, without changing the board. FindWay walks from one end
 * of an arrow to the first obstacle and classifies it, and most of the other questions are put in
 * terms of its result. Linked arrows are judged by their whole live bundle, through
 * FindFirstBlockedMember. The list functions apply such a test to each unsolved arrow.
 */
#include "levels/rules/BoardRules.h"

namespace veltrix::levels {
namespace {

template <class Test>
bool HoldsForSomeEnd(const BoardState& board, int arrow, Test test) {
    return test(board, arrow, ArrowEnd::Head) || (board.IsTwoSided(arrow) && test(board, arrow, ArrowEnd::Tail));
}

bool WalkLeavesField(const BoardState& board, int arrow, ArrowEnd end) {
    GridWalk walk(board.Modifiers(), board.Body(arrow).End(end));
    while (walk.Next()) continue;
    return walk.Outcome() == GridWalkOutcome::LeftField;
}

// Solved arrows are skipped before the test, which matters because an arrow with an empty body
// counts as solved and has no end to walk from.
std::vector<int> UnsolvedWhere(const BoardState& board, bool (*test)(const BoardState&, int)) {
    std::vector<int> arrows;
    for (int arrow = 0; arrow < board.TotalArrows(); ++arrow) {
        if (!board.IsSolved(arrow) && test(board, arrow)) arrows.push_back(arrow);
    }
    return arrows;
}

}  // namespace

Way FindWay(const BoardState& board, int arrow, ArrowEnd end) {
    Way way;
    GridWalk walk(board.Modifiers(), board.Body(arrow).End(end));
    // The blocker is tested before the next step, so the walk stays on the obstacle's cell for the
    // lines below to read.
    while (!way.blocker && walk.Next()) {
        // The arrow's own cells do not block it.
        if (const auto other = board.ArrowAt(walk.Cell()); other != arrow) way.blocker = other;
    }
    way.end = {walk.Cell(), walk.Direction()};
    way.distance = walk.Distance();
    way.zone = board.Modifiers().GetActiveZoneContainingCell(walk.Cell());

    // The zone goes first, so a hidden arrow gives `HitsLockedZone` while `blocker` stays set.
    if (way.zone) {
        way.outcome = WayOutcome::HitsLockedZone;
    } else if (way.blocker) {
        way.outcome = WayOutcome::HitsArrow;
    } else if (walk.Outcome() == GridWalkOutcome::BlockedByModifier) {
        way.outcome = WayOutcome::HitsPortalBack;
    } else if (walk.Outcome() == GridWalkOutcome::StoppedByModifier) {
        way.outcome = WayOutcome::Stops;
    }
    return way;
}

std::optional<int> FindFirstBlockedMember(const BoardState& board, int arrow) {
    for (const int member : board.GetLiveBundle(arrow)) {
        // Looks at the blocker and not the outcome: a locked zone with no arrow in the cell
        // reached does not hold the bundle, but a hidden arrow there does.
        if (FindWay(board, member, ArrowEnd::Head).blocker) return member;
    }
    return std::nullopt;
}

bool IsDirectionClear(const BoardState& board, int arrow, ArrowEnd end) {
    return FindWay(board, arrow, end).outcome == WayOutcome::Leaves;
}

bool IsArrowSideTappable(const BoardState& board, int arrow, ArrowEnd end) {
    if (board.IsLinked(arrow)) return !FindFirstBlockedMember(board, arrow);
    // Flying to a stop point is accepted here, whereas IsArrowReleasable wants a single arrow to
    // leave the field.
    return !FindWay(board, arrow, end).IsMistake();
}

bool IsArrowReleasable(const BoardState& board, int arrow) {
    if (board.IsLinked(arrow)) return !FindFirstBlockedMember(board, arrow);
    return HoldsForSomeEnd(board, arrow, IsDirectionClear);
}

bool IsArrowFreeForPlayer(const BoardState& board, int arrow) {
    return HoldsForSomeEnd(board, arrow, IsArrowSideTappable);
}

bool IsArrowHintable(const BoardState& board, int arrow) {
    if (board.IsArrowInActiveZone(arrow)) return false;
    if (board.IsLinked(arrow)) return !FindFirstBlockedMember(board, arrow);
    if (!IsDirectionClear(board, arrow, ArrowEnd::Head)) return false;
    // A hint does not say which end to tap, so it must be safe to tap either, unless a stop point shows the way.
    return !board.IsTwoSided(arrow) || board.Modifiers().HasStopPointAt(board.Body(arrow).End(ArrowEnd::Head).cell) ||
           IsDirectionClear(board, arrow, ArrowEnd::Tail);
}

// Walks by the modifiers alone, so an arrow now blocked by another can still pass.
bool WillLeaveField(const BoardState& board, int arrow) {
    return HoldsForSomeEnd(board, arrow, WalkLeavesField);
}

std::vector<int> GetFreeArrows(const BoardState& board) {
    return UnsolvedWhere(board, IsArrowReleasable);
}

std::vector<int> GetHintableArrows(const BoardState& board) {
    return UnsolvedWhere(board, IsArrowHintable);
}

}  // namespace veltrix::levels
