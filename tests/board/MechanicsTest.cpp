/*
 * Plays whole boards by tapping arrows, then checks what stop points, portals, locked zones,
 * two-sided arrows and bound groups leave on the board, in the save and on screen. A test builds a
 * level with MakeLevel or loads one by name, passes it to Play, taps, and lets time run, because
 * flights, bounces and unlockings end only as frames pass. Some effects, such as the Solved state,
 * are there straight after the tap, so whether time runs between a tap and its check is part of
 * what is tested. Resume is used midway to compare the restored board with the one before it.
 */
#include "core/files/FileSeam.h"
#include "support/board/BoardFixture.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::board {
namespace {

using namespace test;
using levels::ArrowEnd;
using levels::ArrowMistakeReport;
using levels::ArrowState;
using levels::LevelData;
using testing::ElementsAre;

class MechanicsTest : public BoardFixture {
protected:
    // Taps the arrow and returns the last mistake reported within the next half second. An
    // arrowIndex of -1 means that none was reported. The handler writes into a local by reference,
    // so the time has to run in here, before the return. It also lets a bounce play out before the
    // caller goes on.
    ArrowMistakeReport MistakeOf(int index, ArrowEnd end = ArrowEnd::Head) {
        const Object listener;
        ArrowMistakeReport report{.arrowIndex = -1};
        Board().ArrowMistakeReported.Subscribe(&listener, [&](const ArrowMistakeReport& made) { report = made; });
        TapArrow(index, end);
        RunFor(0.5);
        return report;
    }

    /// Arrow 0 flies right to a stop point at (5, 1); arrow 1 points up at its body.
    static LevelData StopLevel() {
        // Arrow corners count from 1 and run from tail to head, while stop points, portals, zones
        // and CellsOf count from 0. So {1, 2, 3, 2} covers cells (0, 1) to (2, 1) with its head at
        // (2, 1). Arrow 2 has its head at (5, 3) and points up the column of the stop point.
        LevelData level = MakeLevel(8, 5, {{1, 2, 3, 2}, {2, 5, 2, 4}, {6, 5, 6, 4}});
        level.stopPoints = {{5, 1}};
        return level;
    }
};

TEST_F(MechanicsTest, EachMechanicCanBeWonAndResumedAfterEveryMove) {
    for (const char* name : {"portal", "redirect", "stop_point", "locked_zone", "two_sided", "bound", "combined"}) {
        SCOPED_TRACE(name);
        Play(LoadTestLevel(name));
        // The last move ends the loop before the body runs, so the resume is checked after each
        // move but the winning one.
        for (Solve(1); Board().RemainingArrows() > 0; Solve(1)) {
            RunFor(1.5);
            // A copy, not a reference, because Resume would otherwise change the state it is
            // compared with.
            const levels::BoardState before = Board().State();
            Resume();
            for (int index = 0; index < before.TotalArrows(); ++index) {
                ASSERT_EQ(Board().State().IsSolved(index), before.IsSolved(index));
                ASSERT_EQ(CellsOf(index), before.Body(index).Cells());
                // An arrow has two reasons to be hidden after a resume: it has gone, or its zone
                // is still locked.
                const bool isHidden = before.IsSolved(index) || before.IsArrowInActiveZone(index);
                ASSERT_EQ(Board().GetArrowByIndex(index)->Model().IsHidden(), isHidden);
            }
            // Three lives left after each move shows that neither the solving moves nor the
            // resumes are charged as mistakes.
            ASSERT_EQ(Save().LivesRemaining(), 3);
        }
        ASSERT_TRUE(RunUntil([&] { return Mode().miniature.has_value(); }));
    }
}

TEST_F(MechanicsTest, ACellIsTakenOnlyByAnArrowAtRestOnItInsideTheField) {
    Play(StopLevel());
    const auto taken = [&] {
        std::vector<Vec2Int> cells;
        // The field is 8 by 5, so the scan goes one cell past it on each side to show that nothing
        // outside counts as taken.
        for (int y = -1; y <= 5; ++y) {
            for (int x = -1; x <= 8; ++x) {
                if (Board().IsCellTakenByUnsolvedArrow({x, y})) cells.push_back({x, y});
            }
        }
        return cells;
    };
    const std::vector<Vec2Int> before = {{0, 1}, {1, 1}, {2, 1}, {1, 3}, {1, 4}, {5, 3}, {5, 4}};
    EXPECT_THAT(taken(), testing::UnorderedElementsAreArray(before));
    TapArrow(0);
    RunFor(2);
    // Arrow 0 moved three cells, its own length, so its old cells are all free. It still takes
    // cells at the stop point, because resting there does not solve it.
    EXPECT_THAT(taken(), testing::UnorderedElementsAre(Vec2Int{3, 1}, Vec2Int{4, 1}, Vec2Int{5, 1}, Vec2Int{1, 3},
                                                       Vec2Int{1, 4}, Vec2Int{5, 3}, Vec2Int{5, 4}));
    // Column 1 is clear now that arrow 0 has left (1, 1), so this arrow flies out and its two
    // cells drop from the list.
    TapArrow(1);
    RunFor(2);
    EXPECT_THAT(taken(), testing::UnorderedElementsAre(Vec2Int{3, 1}, Vec2Int{4, 1}, Vec2Int{5, 1}, Vec2Int{5, 3},
                                                       Vec2Int{5, 4}));
}

TEST_F(MechanicsTest, MistakesSayWhatLayOnTheWay) {
    Play(LoadTestLevel("portal"));
    // Whole reports are compared. Members left out of the braces take their defaults, so a flag
    // that is set by mistake fails the check too.
    EXPECT_EQ(MistakeOf(0), (ArrowMistakeReport{0, 5, 6, true}));

    Play(LoadTestLevel("redirect"));
    EXPECT_EQ(MistakeOf(0), (ArrowMistakeReport{0, 4, 3, false, true}));

    Play(LoadTestLevel("locked_zone"));
    EXPECT_EQ(MistakeOf(2), (ArrowMistakeReport{2, 1, 2, false, false, false, true}));

    // The head starts at (1, 1) and the portal cell (4, 1) lies three cells on, hence the distance
    // of 3. That portal's direction is (-1, 0), against the arrow's travel, so the arrow is
    // stopped there and no other arrow can be named as the one to free.
    LevelData portalBack = MakeLevel(7, 5, {{1, 2, 2, 2}});
    portalBack.portals = {{4, 1, -1, 0, 4, 3, -1, 0}};
    Play(portalBack);
    EXPECT_EQ(MistakeOf(0), (ArrowMistakeReport{0, 3, ArrowMistakeReport::kNoFreeArrow, true}));
    EXPECT_EQ(Save().LivesRemaining(), 2);
}

TEST_F(MechanicsTest, ABounceStopsTheSameShortOfEveryObstacle) {
    // Arrow 0's head lies one cell before a blocker, then two cells before one, then one cell before a locked zone.
    LevelData nearZone = MakeLevel(6, 3, {{1, 1, 2, 1}, {6, 3, 6, 1}});
    // The zone spans columns 2 to 4, so it begins one cell past the head at (1, 0). Its key is
    // arrow 1, which is not tapped, so the zone stays locked during the bounce.
    nearZone.lockedZones = {{2, 0, 4, 2, {1}}};
    const std::pair<LevelData, int> cases[] = {
        {MakeLevel(6, 3, {{1, 1, 2, 1}, {3, 1, 3, 3}}), 1},
        {MakeLevel(6, 3, {{1, 1, 2, 1}, {4, 1, 4, 3}}), 2},
        {nearZone, 1},
    };
    std::vector<float> shortfalls;
    for (const auto& [level, cells] : cases) {
        Play(level);
        const board_view::ArrowModel& arrow = Board().GetArrowByIndex(0)->Model();
        TapArrow(0);
        float reach = 0;
        // The furthest point of a bounce is only passed through, so it is sampled frame by frame.
        // Thirty frames must also be enough for the way back, as the check after the loop expects
        // a distance of 0.
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            reach = std::max(reach, arrow.Distance());
        }
        EXPECT_EQ(arrow.Distance(), 0) << "the arrow is back";
        // Cells times the density scale is the distance from the head to the obstacle's cell, in
        // the units of Distance. Taking away the reach leaves the gap at the turning point, which
        // can then be compared between one cell and two.
        shortfalls.push_back(cells * Board().FieldPoints()->DensityScale() - reach);
    }
    EXPECT_GT(shortfalls[0], 0);
    EXPECT_LT(shortfalls[0], 0.5f);
    EXPECT_NEAR(shortfalls[1], shortfalls[0], 1e-3f);
    EXPECT_NEAR(shortfalls[2], shortfalls[0], 1e-3f);
}

TEST_F(MechanicsTest, ATwoSidedArrowGoesByTheEndThatWasTapped) {
    LevelData level = MakeLevel(7, 3, {{3, 2, 6, 2}, {1, 3, 1, 1}});
    level.arrows[0].twoSided = 1;
    Play(level);
    // The tail is at (2, 1) and arrow 1 fills column 0, so going left there is one free cell and
    // then the blocker: a distance of 2.
    EXPECT_EQ(MistakeOf(0, ArrowEnd::Tail).blockDistance, 2);
    EXPECT_FALSE(Board().GetArrowByIndex(0)->Model().IsFlipped());

    // In the middle of a bounce, it is drawn the other way round.
    TapArrow(0, ArrowEnd::Tail);
    // No time runs between the two taps, so the second one arrives while the arrow is still
    // flipped. It must leave to the right, by its real head.
    TapArrow(0, ArrowEnd::Head);
    EXPECT_EQ(StateOf(0), ArrowState::Solved);
    EXPECT_EQ(Board().GetArrowByIndex(0)->HeadDirection(), Vec2(1, 0));
}

TEST_F(MechanicsTest, ABoundGroupCostsOneLifeAndLeavesTogether) {
    Play(LoadTestLevel("bound"));
    // Arrow 1 is tapped but the report names arrow 0: a bound group answers for the member that is
    // blocked, whichever one was touched.
    EXPECT_EQ(MistakeOf(1).arrowIndex, 0);
    MistakeOf(0);
    EXPECT_EQ(Save().LivesRemaining(), 2);

    Resume();
    // After a resume the state is Default again, yet both lookups still call the arrow mistaken,
    // so that mark must not be read from the state alone.
    EXPECT_EQ(StateOf(0), ArrowState::Default);
    EXPECT_TRUE(Board().IsArrowMistakenByIndex(0));
    EXPECT_TRUE(Board().IsArrowMistaken(*Board().GetArrowByIndex(0)));
    // Arrow 2 has to go first; after that, one tap on arrow 1 solves both members.
    TapArrow(2);
    TapArrow(1);
    EXPECT_EQ(StateOf(0), ArrowState::Solved);
    EXPECT_EQ(StateOf(1), ArrowState::Solved);
}

TEST_F(MechanicsTest, ABoundGroupIsOnlyEverSavedWhole) {
    Play(LoadTestLevel("bound"));
    TapArrow(2);
    // A kill between two writes must not find one member gone and the other still there.
    int writes = 0;
    core::FileSeam::SetInterceptor([&](core::FileOperation operation, const std::string& path) {
        if (operation == core::FileOperation::Write && path.find("gamesave/default") != std::string::npos) {
            ++writes;
            const auto& arrows = Game().CurrentLevelModel()->arrows;
            EXPECT_EQ(arrows[0].state, arrows[1].state);
        }
        return core::FileVerdict{};
    });
    TapArrow(1);
    // The interceptor holds references to locals of this test, so it has to be taken off before
    // they go out of scope.
    core::FileSeam::SetInterceptor({});
    // Without a single write the comparison above would never have run, and the test would pass
    // without checking anything.
    EXPECT_GT(writes, 0);
    EXPECT_EQ(StateOf(0), ArrowState::Solved);
}

TEST_F(MechanicsTest, AZoneHidesItsArrowsUntilItsLastKeyArrives) {
    Play(LoadTestLevel("locked_zone"));
    TapCell({5, 3});
    EXPECT_EQ(Save().LivesRemaining(), 3);
    EXPECT_EQ(Board().RemainingArrows(), 6);

    TapArrow(0);
    TapArrow(1);
    // The unlocking starts with the second tap but takes time, and arrow 3 stays hidden until it
    // is over.
    EXPECT_TRUE(Board().HasZoneUnlockInProgress());
    EXPECT_TRUE(Board().GetArrowByIndex(3)->Model().IsHidden());
    ASSERT_TRUE(RunUntil([&] { return !Board().HasZoneUnlockInProgress(); }));
    EXPECT_FALSE(Board().GetArrowByIndex(3)->Model().IsHidden());
    // One event for the whole unlocking, not one for each arrow tapped.
    EXPECT_EQ(Events("g_group_finished").size(), 1);
}

TEST_F(MechanicsTest, TheCameraGoesToAZoneThatOpensOutOfViewAndStaysForOneInView) {
    const auto cameraX = [] { return Board().RenderCamera()->GetNode()->LocalPosition().x; };
    for (const bool isFar : {false, true}) {
        SCOPED_TRACE(isFar);
        // The key in the middle of the board, which a level opens on.
        const int zoneX = isFar ? 34 : 18;
        LevelData level = MakeLevel(40, 6, {{20, 2, 20, 1}, {zoneX + 1, 4, zoneX + 2, 4}});
        level.lockedZones = {
            {.topLeftX = zoneX, .topLeftY = 3, .bottomRightX = zoneX + 3, .bottomRightY = 5, .keyArrowIndices = {0}}};
        Play(level);
        const float before = cameraX();
        TapArrow(0);
        ASSERT_TRUE(RunUntil([&] { return !Board().HasZoneUnlockInProgress(); }));
        RunFor(1);
        if (isFar) {
            EXPECT_GT(cameraX(), before + 5);
        } else {
            // Exact equality, since the camera must not move at all for a zone that is already in
            // view.
            EXPECT_EQ(cameraX(), before);
        }
        EXPECT_FALSE(Board().GetArrowByIndex(1)->Model().IsHidden());
    }
}

TEST_F(MechanicsTest, AnArrowIsLaidAnewAtAStopPointAtAnyDensity) {
    for (const int density : {100, 70, 130}) {
        SCOPED_TRACE(density);
        // Doubled braces are literal ones for fmt, so a density of 70 gives {"appearance":
        // {"field_density": 70}}. It is set before Play so that the board is built with it.
        config = fmt::format(R"({{"appearance": {{"field_density": {}}}}})", density);
        Play(StopLevel());
        ASSERT_FLOAT_EQ(Board().FieldPoints()->DensityScale(), 100.0f / density);
        TapArrow(0);
        RunFor(1);
        EXPECT_THAT(CellsOf(0), ElementsAre(Vec2Int(3, 1), Vec2Int(4, 1), Vec2Int(5, 1)));
        // The save counts from 1 and keeps corners only: cells (3, 1) to (5, 1) become 4, 2, 6, 2.
        EXPECT_THAT(Save().Model()->arrows[0].positions, ElementsAre(4, 2, 6, 2));

        const std::vector<Vec2> atStart = Board().GetArrowByIndex(0)->Model().OriginalPoints();
        Resume();
        // The points laid at the stop must equal those a resume builds from the save, or the arrow
        // would shift when the level is reopened.
        EXPECT_EQ(Board().GetArrowByIndex(0)->Model().OriginalPoints(), atStart);
    }
}

TEST_F(MechanicsTest, AnArrowGoesFromStopPointToStopPointAndIsLaidOnceAtEach) {
    LevelData level = MakeLevel(10, 3, {{1, 2, 3, 2}});
    level.stopPoints = {{5, 1}, {8, 1}};
    Play(level);
    int stops = 0;
    Board().ArrowStopped.Subscribe(this, [&] { ++stops; });
    TapArrow(0);
    RunFor(1);
    ASSERT_THAT(CellsOf(0), ElementsAre(Vec2Int(3, 1), Vec2Int(4, 1), Vec2Int(5, 1)));
    // The second flight starts on a stop point and must not be held by it: the arrow goes on to
    // the next one at (8, 1).
    TapArrow(0);
    RunFor(1);
    EXPECT_THAT(CellsOf(0), ElementsAre(Vec2Int(6, 1), Vec2Int(7, 1), Vec2Int(8, 1)));
    EXPECT_EQ(stops, 2);
    TapArrow(0);
    RunFor(1);
    EXPECT_EQ(Mode().completions, 1);
}

TEST_F(MechanicsTest, AnArrowStoppedWithinItsLengthKeepsItsOldHeadAsACornerAndAMistakeStaysOnIt) {
    LevelData shortStop = StopLevel();
    shortStop.stopPoints = {{3, 1}};
    Play(shortStop);
    TapArrow(0);
    RunFor(1);
    EXPECT_THAT(CellsOf(0), ElementsAre(Vec2Int(1, 1), Vec2Int(2, 1), Vec2Int(3, 1)));
    // The head moved one cell, less than the arrow's length, so the old head (2, 1) is still
    // inside the body. It is saved as a middle corner, 3, 2, although the line is straight there.
    EXPECT_THAT(Save().Model()->arrows[0].positions, ElementsAre(2, 2, 3, 2, 4, 2));

    // Arrow 1 stands in the way of arrow 0 until it has gone.
    LevelData blocked = MakeLevel(8, 5, {{1, 2, 2, 2}, {4, 1, 4, 3}});
    blocked.stopPoints = {{5, 1}};
    Play(blocked);
    TapArrow(0);
    RunFor(1);
    ASSERT_EQ(StateOf(0), ArrowState::Mistake);
    TapArrow(1);
    RunFor(1);
    TapArrow(0);
    RunFor(1);
    EXPECT_THAT(CellsOf(0), ElementsAre(Vec2Int(4, 1), Vec2Int(5, 1)));
    // Landing moves the arrow but does not clear an earlier mistake, neither on the board nor in
    // the save.
    EXPECT_EQ(StateOf(0), ArrowState::Mistake);
    EXPECT_EQ(Save().Model()->arrows[0].state, ArrowState::Mistake);
}

TEST_F(MechanicsTest, TheMiniatureOfAResumedLevelShowsItsArrowsWhereTheLevelStartedThem) {
    Play(StopLevel());
    const std::vector<Vec2> atStart = Board().GetArrowByIndex(0)->Model().Points();
    TapArrow(0);
    RunFor(1);
    Resume();
    ASSERT_NE(Board().GetArrowByIndex(0)->Model().Points(), atStart);
    Solve();
    ASSERT_TRUE(RunUntil([&] { return Mode().miniature.has_value(); }));
    EXPECT_EQ(StateOf(0), ArrowState::Default);
    // The test calls this itself, as the arrows return to their starting points only once the
    // miniature asks for them.
    Mode().miniature->arrowsAppearCallback();
    RunFor(2);
    EXPECT_EQ(Board().GetArrowByIndex(0)->Model().Points(), atStart);
}

TEST_F(MechanicsTest, AnArrowAtRestAcrossAPortalResumesInTwoPieces) {
    LevelData level = MakeLevel(9, 5, {{1, 2, 4, 2}, {1, 5, 2, 5}});
    level.portals = {{5, 1, 1, 0, 2, 3, -1, 0}};
    level.stopPoints = {{3, 3}};
    Play(level);
    TapArrow(0);
    RunFor(1);
    Resume();
    // The jump through the portal takes up no length. An arrow of four cells is three steps long:
    // two from (3, 1) to (5, 1) and one from (2, 3) to (3, 3), so at rest it covers five cells.
    EXPECT_THAT(CellsOf(0), ElementsAre(Vec2Int(3, 1), Vec2Int(4, 1), Vec2Int(5, 1), Vec2Int(2, 3), Vec2Int(3, 3)));
    EXPECT_EQ(Board().GetArrowByIndex(0)->Model().SegmentBreaks().size(), 1);
}

TEST_F(MechanicsTest, ATapThatAFlyingArrowBlocksIsPlayedWhenItLands) {
    movesContext.emplace(game_services::MovesGameMode::Default, 0, 1);
    Play(StopLevel());
    TapArrow(0);
    TapArrow(0);
    TapArrow(1);
    // Arrow 0 still counts as being in the way while it flies, so this tap is neither a mistake
    // nor a move yet. It is played once the landing clears column 1.
    EXPECT_EQ(StateOf(1), ArrowState::Default);
    RunFor(1);
    EXPECT_EQ(StateOf(1), ArrowState::Solved);
    EXPECT_EQ(Save().MovesRemaining(), 1) << "neither the replay nor the tap on the flying arrow is a move";
}

TEST_F(MechanicsTest, AWaitingTapIsDroppedWhenTheBoardTakesNoTapsAsTheArrowLands) {
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"eraser", [] { Board().SetEraserEnabled(true, false); }},
        {"input lock", [] { kit::InputLocker::Lock("test"); }},
    };
    for (const auto& [name, takeNoTaps] : cases) {
        Play(StopLevel());
        TapArrow(0);
        TapArrow(1);
        // Called while the tap is waiting and before the landing, which is the moment when it has
        // to be dropped.
        takeNoTaps();
        RunFor(1);
        EXPECT_EQ(StateOf(1), ArrowState::Default) << name;
        // The lock belongs to no board, so it would carry over into the next case and the next
        // test.
        kit::InputLocker::UnlockAll();
    }
}

TEST_F(MechanicsTest, AWaitingTapDoesNotHoldUpTheLoss) {
    // Arrow 1's head waits for arrow 0, and its tail runs into arrow 2.
    LevelData level = MakeLevel(8, 6, {{1, 2, 3, 2}, {2, 5, 2, 4}, {1, 6, 3, 6}});
    level.stopPoints = {{5, 1}};
    level.arrows[1].twoSided = 1;
    Play(level);
    // Two wrong moves leave one life, and the blocked tail of arrow 1 then takes it while arrow 0
    // is in the air.
    Save().WrongMove();
    Save().WrongMove();
    TapArrow(0);
    TapArrow(1);
    TapArrow(1, ArrowEnd::Tail);
    ASSERT_EQ(Save().LivesRemaining(), 0);
    // Makes sure that the lives ran out during the flight; otherwise the test would not cover a
    // loss with a tap still waiting.
    ASSERT_TRUE(Board().HasArrowFlyingToStopPoint());
    RunFor(2);
    EXPECT_EQ(Mode().failures, 1);
}

TEST_F(MechanicsTest, TwoArrowsNeverLandOnOneStopPoint) {
    Play(StopLevel());
    TapArrow(0);
    TapArrow(2);
    RunFor(1.5);
    EXPECT_EQ(CellsOf(0).back(), Vec2Int(5, 1));
    // Cell (5, 2) is free, but arrow 0 holds the stop point at (5, 1), so arrow 2 ends where it
    // began and is marked as mistaken.
    EXPECT_EQ(CellsOf(2).back(), Vec2Int(5, 3));
    EXPECT_EQ(StateOf(2), ArrowState::Mistake);
}

}  // namespace
}  // namespace veltrix::board
