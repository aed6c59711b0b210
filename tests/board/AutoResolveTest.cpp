/*
 * Checks that arrows the player moved by mistake leave the board by themselves once their way is
 * clear, one after another, when the configuration turns this on. A test taps blocked arrows to
 * make mistakes, taps the blocker to free them, lets time run and reads the arrows' states. The
 * steps of half a second matter: in that time one waiting arrow goes and the next is still there.
 * The remaining tests disturb the chain with a booster, a loss, a resume, a distant camera, a stop
 * point or a throwing listener.
 */
#include "support/board/BoardFixture.h"

namespace veltrix::board {
namespace {

using namespace test;
using levels::ArrowState;
using testing::ElementsAre;

class AutoResolveTest : public BoardFixture {
protected:
    // Set before Play is called, since a level takes up the configuration when it is played; a
    // later change needs another Play.
    AutoResolveTest() { config = R"({"additional_mechanics": {"auto_release_mistaken": 1}})"; }

    /// Arrow 2 is free, and blocks the other two. Arrow 3 keeps the level going.
    static levels::LevelData Level(int width = 6) {
        // The numbers are x and y pairs from tail to head. Arrows 0 and 1 point right along rows 1
        // and 3, and arrow 2 stands in column 4 across both rows. Arrow 3 lies in row 5, out of
        // its reach.
        return MakeLevel(width, 5, {{1, 1, 2, 1}, {1, 3, 2, 3}, {4, 3, 4, 1}, {1, 5, 2, 5}});
    }

    // This really presses the key, and the answer tells whether the press was let through.
    bool BackKeyWorks() { return bool(Windows().GetNode()->GetComponent<ui::IBackButtonListener>()->BackClick()); }
};

TEST_F(AutoResolveTest, FreedArrowsLeaveOldestMistakeFirstWithTheBackKeyLocked) {
    Play(Level());
    std::vector<bool> locks;
    Game().AutoplayCameraInputLocked.Subscribe(this, [&](bool isLocked) { locks.push_back(isLocked); });
    // Arrow 1 is tapped before arrow 0, so the order of mistakes differs from the order of
    // indices; the tap on arrow 2 then frees both.
    for (const int index : {1, 0, 2}) TapArrow(index);
    EXPECT_FALSE(BackKeyWorks());

    RunFor(0.5);
    EXPECT_EQ(StateOf(1), ArrowState::Solved);
    EXPECT_EQ(StateOf(0), ArrowState::Mistake);
    RunFor(0.5);
    EXPECT_EQ(StateOf(0), ArrowState::Solved);
    // The lock spans the whole chain: one true and one false, not a pair for each arrow.
    EXPECT_THAT(locks, ElementsAre(true, false));
    EXPECT_TRUE(BackKeyWorks());
}

TEST_F(AutoResolveTest, NothingLeavesWhileSwitchedOffOrDuringABooster) {
    Play(Level());
    TapArrow(0);
    // The eraser is on before the way is cleared, so the full second that follows would be long
    // enough for a release if the booster did not hold it back.
    Boosters().ActivateEraser();
    TapArrow(2);
    RunFor(1);
    EXPECT_EQ(StateOf(0), ArrowState::Mistake);
    Boosters().DeactivateEraser();
    RunFor(0.5);
    EXPECT_EQ(StateOf(0), ArrowState::Solved);

    config = {};
    Play(Level());
    for (const int index : {0, 2}) TapArrow(index);
    RunFor(1);
    EXPECT_EQ(StateOf(0), ArrowState::Mistake);
}

TEST_F(AutoResolveTest, ALossDuringTheWaitReleasesNothingAndASecondChanceTakesTheQueueUpAgain) {
    // Arrow 4 is blocked by arrow 5, which only the player may move.
    levels::LevelData level = Level();
    // This arrow has index 4 and points left along row 4; the next one, index 5, stands in its way
    // at column 3.
    level.arrows.push_back({.positions = {6, 4, 5, 4}});
    level.arrows.push_back({.positions = {3, 4, 3, 5}});
    Play(level);
    for (const int index : {0, 1, 2}) TapArrow(index);
    // The third mistake, after those of arrows 0 and 1, takes the last life while those two are
    // free and waiting.
    TapArrow(4);
    EXPECT_EQ(Save().LivesRemaining(), 0);
    RunFor(1.5);
    EXPECT_EQ(Mode().failures, 1);
    EXPECT_EQ(StateOf(0), ArrowState::Mistake) << "the level was lost while it waited";
    EXPECT_EQ(StateOf(1), ArrowState::Mistake);

    Save().SecondChanceUsed(1);
    Game().ContinueAfterFail();
    RunFor(1.5);
    EXPECT_EQ(StateOf(0), ArrowState::Solved);
    EXPECT_EQ(StateOf(1), ArrowState::Solved);
    // Arrow 5 was never moved, so the renewed queue must pass over arrow 4 and leave it where it
    // is.
    EXPECT_EQ(StateOf(4), ArrowState::Mistake);
}

TEST_F(AutoResolveTest, AResumedLevelQueuesItsMistakesByIndex) {
    Play(Level());
    // The older mistake has the higher index, so the first arrow to leave after the resume shows
    // which order is in use.
    for (const int index : {1, 0}) TapArrow(index);
    Resume();
    TapArrow(2);
    RunFor(0.5);
    EXPECT_EQ(StateOf(0), ArrowState::Solved) << "the older mistake is forgotten with the restart";
    EXPECT_EQ(StateOf(1), ArrowState::Mistake);
    RunFor(0.5);
    EXPECT_EQ(StateOf(1), ArrowState::Solved);
}

TEST_F(AutoResolveTest, TheCameraGoesToAnArrowOutOfViewAndAWinGivesTheBackKeyBack) {
    Play(MakeLevel(40, 3, {{19, 2, 20, 2}, {38, 3, 38, 1}}));
    TapArrow(0);
    // Takes the view to the blocker, about twenty columns away, so that arrow 0 is out of sight
    // when it is freed.
    Board().MoveCameraToArrow(1, {});
    RunFor(1);
    TapArrow(1);
    EXPECT_FALSE(Board().TakesInput());
    // The board has only two arrows, so the automatic release of arrow 0 wins the level while the
    // chain still holds the key.
    ASSERT_TRUE(RunUntil([&] { return Mode().completions == 1; }));
    EXPECT_TRUE(Board().IsArrowInView(0));
    EXPECT_TRUE(BackKeyWorks());
}

TEST_F(AutoResolveTest, AnIndexThatNamesNoArrowAnswersNoAndMovesNothing) {
    Play(Level());
    TapArrow(0);
    // The nearest indices outside the valid range, which here is 0 to 3.
    for (const int index : {-1, Board().TotalArrows()}) {
        EXPECT_EQ(Board().GetArrowByIndex(index), nullptr) << index;
        EXPECT_FALSE(Board().IsArrowMistakenByIndex(index)) << index;
        EXPECT_FALSE(Board().IsAutoReleasableByIndex(index)) << index;
        EXPECT_FALSE(Board().IsArrowInView(index)) << index;
        EXPECT_FALSE(Board().TryReleaseArrowByIndex(index)) << index;
        bool isDone = false;
        // No move is made, yet the callback has to come, or a caller waiting for the camera would
        // wait for ever.
        Board().MoveCameraToArrow(index, {this, [&] { isDone = true; }});
        EXPECT_TRUE(isDone) << index;
    }
    EXPECT_EQ(Board().RemainingArrows(), 4);
}

TEST_F(AutoResolveTest, AnArrowIsLaunchedOnceTowardsADistantStopPoint) {
    levels::LevelData level = Level(70);
    for (levels::ArrowData& arrow : level.arrows) {
        // Steps by two to shift only the x values: arrow 0 now has its head at column 34, far from
        // the stop point.
        for (size_t i = 0; i < arrow.positions.size(); i += 2) arrow.positions[i] += 32;
    }
    // Cells count from 0 and the arrows' positions from 1, so this is column 70 of row 1, in the
    // path of arrow 0.
    level.stopPoints = {{69, 0}};
    Play(level);
    int launches = 0;
    Board().GetArrowByIndex(0)->OnLaunched.Subscribe(this, [&](bool) { ++launches; });
    for (const int index : {0, 2}) TapArrow(index);

    // The flight lasts long enough for several half-second steps, in which the arrow, still a
    // mistake, must not be launched again.
    RunFor(4);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(CellsOf(0).back(), Vec2Int(69, 0));
    EXPECT_EQ(StateOf(0), ArrowState::Mistake);
    EXPECT_FALSE(Board().IsAutoReleasable(*Board().GetArrowByIndex(0))) << "its head stands on the stop point";
    EXPECT_TRUE(BackKeyWorks());
    EXPECT_TRUE(Board().TakesInput());
}

TEST_F(AutoResolveTest, AFailedReleaseIsReportedAndTheChainGoesOn) {
    Play(Level());
    for (const int index : {1, 0, 2}) TapArrow(index);
    // Empties the messages so far, so the check below sees only those of the release.
    TakeFailureMessages();
    Board().ArrowMoveCorrect.Subscribe(this, [](const levels::ArrowMoveCorrectEventArgs& args) {
        if (args.index == 1) throw std::runtime_error("no room");
    });

    RunFor(0.5);
    EXPECT_THAT(TakeFailureMessages(), ElementsAre("auto-resolve of arrow #1 failed: no room"));
    RunFor(0.5);
    EXPECT_EQ(StateOf(0), ArrowState::Solved) << "the next arrow still goes";
    EXPECT_TRUE(BackKeyWorks());
}

TEST_F(AutoResolveTest, ATwoSidedArrowLeavesByItsFreeEnd) {
    levels::LevelData level = MakeLevel(7, 3, {{3, 2, 5, 2}, {1, 3, 1, 1}, {7, 3, 7, 1}});
    // Arrow 0 points right and is blocked at both ends, by arrow 1 on the left and arrow 2 on the
    // right. Only arrow 1 is moved, so the way out is to the left, against its first direction.
    level.arrows[0].twoSided = 1;
    Play(level);
    for (const int index : {0, 1}) TapArrow(index);
    RunFor(0.5);
    EXPECT_EQ(StateOf(0), ArrowState::Solved);
    EXPECT_EQ(Board().GetArrowByIndex(0)->HeadDirection(), Vec2(-1, 0));
}

}  // namespace
}  // namespace veltrix::board
