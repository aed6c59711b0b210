#pragma once

#include <optional>
#include <vector>

#include "levels/rules/BoardState.h"
#include "levels/walk/GridWalk.h"

// What a tap would do. Each question walks no further than the first obstacle. All take unsolved arrows.
namespace veltrix::levels {

enum class WayOutcome { Leaves, Stops, HitsArrow, HitsLockedZone, HitsPortalBack };

/// How the way from one end of an arrow ends.
struct Way {
    WayOutcome outcome = WayOutcome::Leaves;
    /// The cell of the obstacle or stop point, and the direction in which the arrow reaches it.
    Ray end;
    /// Cells from the launch end to that cell.
    int distance = 0;
    /// The arrow in that cell. One that is hidden in a locked zone makes the outcome `HitsLockedZone`.
    std::optional<int> blocker;
    std::optional<int> zone;

    bool IsMistake() const { return outcome != WayOutcome::Leaves && outcome != WayOutcome::Stops; }
};

/// The way of the arrow by itself, whether or not it is bound.
Way FindWay(const BoardState& board, int arrow, ArrowEnd end);

/// The first member of the arrow's live bundle that has another arrow in its head's way. Nothing else holds a bundle.
std::optional<int> FindFirstBlockedMember(const BoardState& board, int arrow);

/// The arrow would leave the field by that end.
bool IsDirectionClear(const BoardState& board, int arrow, ArrowEnd end);
/// A tap on that end would not be a mistake: the arrow, or its bundle, would leave or fly to a stop point.
bool IsArrowSideTappable(const BoardState& board, int arrow, ArrowEnd end);
/// Some end is clear, or no member of the bundle is blocked. This is also the magic stick's test.
bool IsArrowReleasable(const BoardState& board, int arrow);
/// Some end is tappable. This is also the test for an automatic release.
bool IsArrowFreeForPlayer(const BoardState& board, int arrow);
bool IsArrowHintable(const BoardState& board, int arrow);
/// The mechanics let some end leave the field; other arrows do not count.
bool WillLeaveField(const BoardState& board, int arrow);

/// The unsolved arrows that are releasable.
std::vector<int> GetFreeArrows(const BoardState& board);
std::vector<int> GetHintableArrows(const BoardState& board);

}  // namespace veltrix::levels
