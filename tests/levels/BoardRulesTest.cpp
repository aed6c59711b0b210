/*
 * Plays whole levels and small boards through the rules that decide which arrows may leave. Each
 * test builds a BoardState from level data, asks the queries about ways, free arrows or hints,
 * then changes the board with Play or a direct state change and asks again. Positions in level
 * data are x, y pairs counted from 1 and run from tail to head, while board cells count from 0, so
 * the pair 1, 1 is cell (0, 0).
 */
#include <gmock/gmock.h>

#include "levels/model/LevelDataDummy.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/Moves.h"
#include "support/levels/TestLevels.h"

namespace veltrix::levels {
namespace {

using test::LoadTestLevel;
using testing::ElementsAre;
using enum ArrowEnd;

TEST(BoardRules, ThePlaceholderLevelHasTwoFreeArrowsAndAKnownSolution) {
    BoardState board(LevelDataDummy(LevelDifficulty::Basic));
    EXPECT_THAT(GetFreeArrows(board), ElementsAre(0, 10));
    const Way way = FindWay(board, 8, Head);
    EXPECT_EQ(way.blocker, 9);
    EXPECT_EQ(way.distance, 2);
    // The order matters, as each arrow must be clear when its turn comes: 9 blocks the head of 8,
    // so it goes first.
    for (const int arrow : {0, 10, 5, 1, 9, 6, 7, 8, 3, 2, 11, 14, 4, 12, 13}) {
        ASSERT_TRUE(IsDirectionClear(board, arrow, Head)) << arrow;
        Play(board, {arrow});
    }
    EXPECT_EQ(board.RemainingArrows(), 0);
}

TEST(BoardRules, EverySampleLevelCanBeWon) {
    for (const char* name : {"two_sided", "redirect", "portal", "stop_point", "locked_zone", "bound", "combined"}) {
        BoardState board(LoadTestLevel(name));
        // The loop also ends when the board is stuck, so only the count of remaining arrows shows
        // a win.
        for (auto moves = GetCorrectMoves(board); !moves.empty(); moves = GetCorrectMoves(board)) Play(board, moves[0]);
        EXPECT_EQ(board.RemainingArrows(), 0) << name;
    }
}

TEST(BoardRules, ATwoSidedArrowLeavesByEitherEndButIsHintedOnlyWhenBothAreClear) {
    BoardState board(LoadTestLevel("two_sided"));
    EXPECT_THAT(GetCorrectMoves(board), ElementsAre(Move{0, Tail}, Move{2, Head}));
    EXPECT_THAT(GetFreeArrows(board), ElementsAre(0, 2));
    board.Flip(0);
    // Flipping arrow 0 does not help, since arrow 1 still blocks one of its ends; detaching 1
    // clears both.
    EXPECT_THAT(GetHintableArrows(board), ElementsAre(2));
    board.Detach(1);
    EXPECT_TRUE(IsArrowHintable(board, 0));
}

TEST(BoardRules, ABundleLeavesTogetherOrNotAtAll) {
    BoardState board(LoadTestLevel("bound"));
    EXPECT_TRUE(IsDirectionClear(board, 0, Head));
    // Arrow 0 is clear by itself but bound to 1, which waits for 2. Once 2 is gone the bundle is
    // listed as one move, Move{0}, and playing 1 solves 0 as well.
    EXPECT_EQ(FindFirstBlockedMember(board, 0), 1);
    EXPECT_THAT(GetHintableArrows(board), ElementsAre(2));
    Play(board, {2});
    EXPECT_THAT(GetCorrectMoves(board), ElementsAre(Move{0}));
    Play(board, {1});
    EXPECT_TRUE(board.IsSolved(0));
    EXPECT_FALSE(board.IsLinked(0));
}

TEST(BoardRules, AZoneStopsArrowsUntilItIsOpened) {
    LevelData level = LoadTestLevel("locked_zone");
    BoardState board(level);
    const Way way = FindWay(board, 2, Head);
    EXPECT_EQ(way.outcome, WayOutcome::HitsLockedZone);
    EXPECT_EQ(way.zone, 0);
    EXPECT_EQ(way.end, (Ray{{3, 2}, {1, 0}}));
    EXPECT_FALSE(WillLeaveField(board, 2));
    EXPECT_THAT(GetHintableArrows(board), ElementsAre(0, 5)) << "arrow 3 points out of the zone but lies in it";

    board.Solve(0);
    EXPECT_FALSE(board.HasZoneUnlockInProgress());
    // The zone needs both arrows 0 and 1 solved. That only begins the unlocking; it stays in
    // progress until Unlock is called.
    board.Solve(1);
    EXPECT_TRUE(board.HasZoneUnlockInProgress());
    board.Unlock(0);
    EXPECT_FALSE(board.HasZoneUnlockInProgress());
    EXPECT_EQ(FindWay(board, 2, Head).outcome, WayOutcome::HitsArrow);

    level.arrows[0].state = level.arrows[1].state = ArrowState::Solved;
    EXPECT_FALSE(BoardState(level).IsArrowInActiveZone(3)) << "a resumed level starts with the zone open";
}

TEST(BoardRules, AStopPointIsTappableButNotClear) {
    BoardState board(LoadTestLevel("stop_point"));
    EXPECT_TRUE(IsArrowFreeForPlayer(board, 0));
    EXPECT_FALSE(IsArrowReleasable(board, 0));
    Play(board, {0});
    // Playing moved the arrow to the stop point without solving it, so the count stays at 3.
    EXPECT_EQ(board.RemainingArrows(), 3);
    EXPECT_EQ(board.ArrowAt({0, 1}), std::nullopt);
    EXPECT_EQ(board.ArrowAt({4, 1}), 0);
    EXPECT_EQ(FindWay(board, 0, Head).blocker, 1) << "the stop point under its head holds it no more";
}

TEST(BoardRules, AnArrowIsLaidAnewAlongItsFlightAndResumesTheSame) {
    struct Case {
        StopPointData stop;
        std::vector<CornerChunk> chunks;
    };
    // The way runs right to a turn at (6, 5), up into a mouth at (6, 2), and on to the right from (1, 0).
    const Case cases[] = {
        {{3, 5}, {{{1, 5}, {2, 5}, {3, 5}}}}, {{5, 5}, {{{3, 5}, {5, 5}}}},
        {{6, 4}, {{{5, 5}, {6, 5}, {6, 4}}}}, {{2, 0}, {{{6, 3}, {6, 2}}, {{1, 0}, {2, 0}}}},
        {{3, 0}, {{{1, 0}, {3, 0}}}},         {{5, 0}, {{{3, 0}, {5, 0}}}},
    };
    for (const Case& expected : cases) {
        LevelData level = test::MakeLevel(8, 7, {{1, 6, 3, 6}});
        level.redirectZones = {{6, 5, 0, 1}};
        level.portals = {{6, 2, 0, 1, 1, 0, -1, 0}};
        level.stopPoints = {expected.stop};
        BoardState board(level);
        Play(board, {0});
        // The arrow starts on (0, 5) to (2, 5), two steps long, and keeps that length everywhere.
        // With the stop at (2, 0) it has one step from (6, 3) to (6, 2) and one from (1, 0) to (2,
        // 0); the jump through the portal costs none and splits the body into two chunks.
        EXPECT_EQ(board.Body(0).Chunks(), expected.chunks) << expected.stop.posX << "," << expected.stop.posY;
        level.arrows[0].positions = board.Body(0).ToPositions();
        EXPECT_EQ(BoardState(level).Body(0).Chunks(), expected.chunks);
    }
}

TEST(BoardRules, APortalsBackIsAMistakeButAnArrowsOwnBodyIsNot) {
    EXPECT_EQ(FindWay(BoardState(LoadTestLevel("combined")), 2, Head).outcome, WayOutcome::HitsPortalBack);
    // The head sits at (2, 1) and faces (2, 0), a cell of its own first stretch, which does not
    // block it.
    EXPECT_TRUE(IsDirectionClear(BoardState(test::MakeLevel(5, 3, {{1, 1, 5, 1, 5, 3, 3, 3, 3, 2}})), 0, Head));
}

TEST(BoardRules, StrayPositionsAreSkipped) {
    // In the first arrow the pair 9, 1 is off the board and the last 2 has no partner. The second
    // keeps one usable point, too few for a body, so it counts as solved. The third joins two
    // points diagonally and covers just those two cells.
    const BoardState board(test::MakeLevel(4, 4, {{1, 1, 3, 1, 9, 1, 2}, {INT32_MIN, 2, 2, 2}, {1, 2, 3, 4}}));
    EXPECT_THAT(board.Body(0).Cells(), ElementsAre(Vec2Int(0, 0), Vec2Int(1, 0), Vec2Int(2, 0)));
    EXPECT_TRUE(board.IsSolved(1));
    EXPECT_THAT(board.Body(2).Cells(), ElementsAre(Vec2Int(0, 1), Vec2Int(2, 3)));
    EXPECT_EQ(board.RemainingArrows(), 2);
}

}  // namespace
}  // namespace veltrix::levels
