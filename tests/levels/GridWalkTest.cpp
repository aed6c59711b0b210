/*
 * Walks rays over small hand-made fields and compares the cells, outcomes and derived paths with
 * values worked out by hand. PathModifiers holds a level's portals, redirects, zones and stop
 * points; GridWalk steps through them cell by cell, while flight paths, stop queries and previews
 * have rules of their own on where a way ends. Mechanics and rays count cells from 0, but arrow
 * positions in LevelData count from 1. Unlocking a zone changes the PathModifiers in place, so the
 * order of checks around Unlock matters.
 */
#include <gmock/gmock.h>

#include "levels/rules/GameBoardHelper.h"
#include "levels/walk/GridWalk.h"
#include "support/levels/TestLevels.h"

namespace veltrix::levels {
namespace {

using testing::ElementsAre;
using Cells = std::vector<Vec2Int>;

constexpr Vec2Int kRight(1, 0);
constexpr Vec2Int kLeft(-1, 0);
constexpr Vec2Int kDown(0, 1);
constexpr Vec2Int kUp(0, -1);

/// Going right into (2, 0) comes out of (5, 3) going down.
LevelData PortalLevel() {
    return {.fieldWidth = 8, .fieldHeight = 6, .portals = {{2, 0, 1, 0, 5, 3, 0, 1}}};
}

// The start cell is not among the cells, and the outcome is read after Next() has returned false.
std::pair<Cells, GridWalkOutcome> Walk(const PathModifiers& modifiers, Ray start) {
    Cells cells;
    GridWalk walk(modifiers, start);
    while (walk.Next()) cells.push_back(walk.Cell());
    return {cells, walk.Outcome()};
}

TEST(GridWalk, PortalsCarryArrowsFromTheFrontAndBlockThemFromElsewhere) {
    using enum GridWalkOutcome;
    // The mouth entered is listed but the one left is not: (2,0) is followed by (5,4). The way
    // back enters (5,3) going up and leaves (2,0) going left. Reaching a mouth from another side
    // ends the walk on its cell, and a direction of (0,0) ends it at once instead of looping.
    const PathModifiers modifiers(PortalLevel());
    EXPECT_EQ(Walk(modifiers, {{0, 0}, kRight}), std::pair(Cells{{1, 0}, {2, 0}, {5, 4}, {5, 5}}, LeftField));
    EXPECT_EQ(Walk(modifiers, {{5, 4}, kUp}), std::pair(Cells{{5, 3}, {1, 0}, {0, 0}}, LeftField));
    EXPECT_EQ(Walk(modifiers, {{4, 0}, kLeft}), std::pair(Cells{{3, 0}, {2, 0}}, BlockedByModifier));
    EXPECT_EQ(Walk(modifiers, {{4, 3}, kRight}), std::pair(Cells{{5, 3}}, BlockedByModifier));
    EXPECT_EQ(Walk(modifiers, {{7, 1}, kRight}), std::pair(Cells{}, LeftField));
    EXPECT_EQ(Walk(modifiers, {{3, 3}, {0, 0}}), std::pair(Cells{}, LeftField));
}

TEST(GridWalk, AFaultyPortalPairIsLeftOut) {
    LevelData level = PortalLevel();
    // x = 8 is the first column outside this field, and the whole pair drops out, so (2,0) neither
    // carries nor blocks and the walk crosses cells 1 to 7.
    level.portals[0].bPointPosX = level.fieldWidth;
    EXPECT_EQ(Walk(PathModifiers(level), {{0, 0}, kRight}).first.size(), 7u);
}

TEST(GridWalk, ACycleOfRedirectsIsFlownOnceAndThenLeft) {
    const PathModifiers modifiers({.fieldWidth = 6, .fieldHeight = 3, .redirectZones = {{1, 1, 1, 0}, {3, 1, -1, 0}}});
    const Ray start{{3, 0}, kDown};
    // (3,1) is entered first going down and then going right, so it does not close the cycle;
    // (1,1), entered twice going left, does.
    EXPECT_EQ(Walk(modifiers, start),
              std::pair(Cells{{3, 1}, {2, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 1}, {1, 1}}, GridWalkOutcome::LeftField));
    const FlightPath path = BuildFlightPath(modifiers, start);
    // The chunk holds the start and the turning points, and it ends at (3,1), before the repeated
    // flight to (1,1).
    EXPECT_THAT(path.chunks, ElementsAre(Cells{{3, 0}, {3, 1}, {1, 1}, {3, 1}}));
    EXPECT_EQ(path.lastDirection, kLeft);
    EXPECT_FALSE(path.stopCell);
}

TEST(GridWalk, AZoneIsAskedFirstUntilItOpens) {
    LevelData level = PortalLevel();
    // The zone includes both of its corners, so it covers the portal mouth at (2,0) and must stop
    // the arrow before the portal can carry it.
    level.lockedZones = {{2, 0, 3, 1}};
    level.stopPoints = {{5, 5}};
    PathModifiers modifiers(level);
    const auto isZone = [](ArrowMechanic mechanic) { return mechanic == ArrowMechanic::LockedZone; };
    const Ray start{{0, 0}, kRight};
    EXPECT_EQ(BuildFlightPath(modifiers, start).stopCell, Vec2Int(2, 0));
    EXPECT_TRUE(HasStoppingModifierOnPath(modifiers, start, isZone));

    modifiers.Unlock(0);
    const FlightPath path = BuildFlightPath(modifiers, start);
    EXPECT_THAT(path.chunks, ElementsAre(Cells{{0, 0}, {2, 0}}, Cells{{5, 3}, {5, 5}}));
    // Two cells lead to the mouth and two from (5,3) to (5,5); the jump itself adds nothing.
    EXPECT_EQ(path.length, 4);
    EXPECT_EQ(path.portalPasses.at(0).distance, 2);
    EXPECT_FALSE(HasStoppingModifierOnPath(modifiers, start, isZone));
    EXPECT_TRUE(HasStopPointOnPath(modifiers, {{5, 0}, kDown})) << "a portal's back does not end this walk";
    EXPECT_TRUE(BuildFlightPath(modifiers, {{0, 2}, kRight}).IsStraight());
}

TEST(GridWalk, OnlyTheFirstStopOnTheWayCountsAndAZoneOutranksAStopPointInItsCell) {
    PathModifiers modifiers(
        {.fieldWidth = 8, .fieldHeight = 1, .stopPoints = {{2, 0}, {4, 0}}, .lockedZones = {{4, 0, 5, 0}}});
    const auto isZone = [](ArrowMechanic mechanic) { return mechanic == ArrowMechanic::LockedZone; };
    // From (0,0) the stop point at x = 2 comes first and hides the zone; from (3,0) the first cell
    // holds both a stop point and the zone.
    const Ray beforePoint{{0, 0}, kRight};
    const Ray beforeZone{{3, 0}, kRight};
    EXPECT_FALSE(HasStoppingModifierOnPath(modifiers, beforePoint, isZone));
    EXPECT_TRUE(HasStopPointOnPath(modifiers, beforePoint));

    GridWalk walk(modifiers, beforeZone);
    // The stopping cell is still handed out by Next(), with the outcome already set; the call
    // after it returns false.
    ASSERT_TRUE(walk.Next());
    EXPECT_EQ(walk.Outcome(), GridWalkOutcome::StoppedByModifier);
    EXPECT_EQ(walk.Modification().mechanic, ArrowMechanic::LockedZone);
    EXPECT_FALSE(walk.Next());
    EXPECT_TRUE(HasStoppingModifierOnPath(modifiers, beforeZone, isZone));

    modifiers.Unlock(0);
    EXPECT_FALSE(HasStoppingModifierOnPath(modifiers, beforeZone, isZone));
    EXPECT_TRUE(HasStopPointOnPath(modifiers, beforeZone));
}

TEST(GridWalk, APreviewRunsThroughStopPointsAndEndsAtObstacles) {
    LevelData level = PortalLevel();
    level.stopPoints = {{1, 0}};
    level.lockedZones = {{6, 1, 7, 2}};
    level.arrows = {{.positions = {6, 6, 8, 6}}};
    const BoardState board(level);
    const PreviewSegment toMouth{{0, 0}, {2, 0}};
    const Ray start{{0, 0}, kRight};
    // Without arrows as obstacles the last segment runs 100 cells past the exit, to (5,103), far
    // outside the field. With them it ends at (5,5), the tail of arrow 0, unless that arrow's own
    // index is passed.
    EXPECT_THAT(BuildPreviewSegments(board, start), ElementsAre(toMouth, PreviewSegment{{5, 3}, {5, 103}}));
    EXPECT_THAT(BuildPreviewSegments(board, start, {}, true), ElementsAre(toMouth, PreviewSegment{{5, 3}, {5, 5}}));
    EXPECT_EQ(BuildPreviewSegments(board, start, 0, true), BuildPreviewSegments(board, start));
    EXPECT_THAT(BuildPreviewSegments(board, {{0, 1}, kRight}), ElementsAre(PreviewSegment{{0, 1}, {6, 1}}));
    EXPECT_THAT(BuildPreviewSegments(board, {{0, 3}, kRight}), ElementsAre(PreviewSegment{{0, 3}, {5, 3}}));
}

TEST(GridWalk, LinesKnowTheArrowsAlongThem) {
    BoardState board(test::MakeLevel(6, 3, {{1, 2, 2, 2}, {3, 1, 5, 1}, {4, 3, 6, 3}, {6, 1, 6, 2}}));
    const Ray start{{1, 1}, kRight};
    const Cells line = GetCellsInDirection(board.FieldSize(), start);
    // Counted from 0, the line runs from (2,1) to (5,1), and of these cells (3,1), (4,1) and (5,1)
    // have arrows on both sides.
    EXPECT_EQ(CountSqueezedCells(board, line, kRight, 0), 3);
    EXPECT_EQ(CountSqueezedCells(board, line, {0, 0}, 0), 0);
    EXPECT_EQ(CountArrowsNearLine(board, line, 0), 3);
    EXPECT_EQ(FindClosestHead(board, start, kDown), 3);
    EXPECT_EQ(FindClosestHead(board, start, kUp), std::nullopt);
    // Arrow 3 has its head on the line and points down, so solving it leaves that search empty and
    // lowers the count of neighbours to 2.
    board.Solve(3);
    EXPECT_EQ(FindClosestHead(board, start, kDown), std::nullopt);
    EXPECT_EQ(CountArrowsNearLine(board, line, 0), 2);
}

}  // namespace
}  // namespace veltrix::levels
