/*
 * Checks the rules of a match around the board: winning and its miniature, mistakes and lives,
 * losing and going on, resuming from a save, levels with limited moves, and the view a booster
 * gives back. Tests act by taps or raised board events and read the outcome from Save(), Mode()
 * and the recorded events. Resume() starts again from what was saved, so a state checked after it
 * is one that the save kept. A moves level needs movesContext before Play.
 */
#include <map>

#include "board/moves/MovesStartBalance.h"
#include "game_data/config/ConfigGroups.h"
#include "game_services/modes/MovesSecondChance.h"
#include "support/board/BoardFixture.h"

namespace veltrix::board {
namespace {

using namespace test;
using levels::ArrowState;
using testing::ElementsAre;

class GameControllerTest : public BoardFixture {};

TEST_F(GameControllerTest, ThePlaceholderLevelIsWonOnceAndEndsOnItsMiniature) {
    Play(LoadTestLevel("placeholder"));
    EXPECT_THAT(levels::GetFreeArrows(Board().State()), ElementsAre(0, 10));

    // Three of the fifteen arrows make a progress of 3 / 15 = 0.2. The order here and in the next
    // loop matters: each arrow has to be free when its turn comes, or the tap would be a mistake.
    for (const int index : {0, 10, 5}) TapArrow(index);
    EXPECT_FLOAT_EQ(Mode().progress, 0.2f);
    for (const int index : {1, 9, 6, 7, 8, 3, 2, 11, 14, 4, 12, 13}) TapArrow(index);

    EXPECT_EQ(Mode().completions, 1);
    EXPECT_TRUE(Events("g_match_failed").empty());
    EXPECT_EQ(Save().Model(), nullptr);
    EXPECT_FALSE(Board().TakesInput());
    EXPECT_FALSE(Mode().miniature) << "the window is still hiding";

    ASSERT_TRUE(RunUntil([&] { return Mode().miniature.has_value(); }));
    EXPECT_EQ(Mode().miniature->previewRenderTexture, Board().RenderCamera()->TargetTexture());
    Mode().miniature->arrowsAppearCallback();
    RunFor(1.5);
    // Every arrow is visible again and back at its first points, although all of them have flown
    // off the board.
    for (int index = 0; index < Board().TotalArrows(); ++index) {
        const board_view::ArrowModel& model = Board().GetArrowByIndex(index)->Model();
        EXPECT_FALSE(model.IsHidden());
        EXPECT_EQ(model.Points(), model.OriginalPoints()) << index;
    }

    // Resumed from a save after an arrow halted at a stop point, the miniature still shows the level as it began.
    Play(LoadTestLevel("stop_point"));
    // Noted before the first flight, as the halt at the stop point gives the arrow new points.
    const std::vector<Vec2> start = Board().GetArrowByIndex(0)->Model().OriginalPoints();
    TapArrow(0);
    RunFor(1.5);
    ASSERT_NE(Board().GetArrowByIndex(0)->Model().Points(), start) << "halted at the stop";
    Resume();
    // Drops the miniature of the earlier win, so that the wait below cannot end at once on the old
    // one.
    Mode().miniature.reset();
    Solve();
    ASSERT_TRUE(RunUntil([&] { return Mode().miniature.has_value(); }));
    Mode().miniature->arrowsAppearCallback();
    RunFor(1.5);
    EXPECT_EQ(Board().GetArrowByIndex(0)->Model().Points(), start);
}

TEST_F(GameControllerTest, OnlyTheFirstMistakeOfAnArrowCostsALife) {
    Play(LoadTestLevel("placeholder"));
    EXPECT_EQ(Mode().progress, 0);
    for (int taps = 0; taps < 2; ++taps) {
        TapArrow(8);
        RunFor(0.5);
        EXPECT_EQ(Save().LivesRemaining(), 2);
        // The second tap on the same arrow neither takes a life nor adds an event.
        EXPECT_EQ(Events("g_match_failed").size(), 1);
    }
    EXPECT_EQ(StateOf(8), ArrowState::Mistake);
    // Nothing is solved, yet a mistake already lifts the progress just above 0.
    EXPECT_FLOAT_EQ(Mode().progress, 0.001f);
}

TEST_F(GameControllerTest, TheThirdMistakeLosesAfterItsBounceAndASecondChanceGoesOn) {
    Play(LoadTestLevel("placeholder"));
    // Three different blocked arrows cost the three lives. Arrow 0 is free, so only the
    // switched-off input can keep it from flying.
    for (const int index : {8, 9, 6}) TapArrow(index);
    TapArrow(0);
    EXPECT_EQ(StateOf(0), ArrowState::Default) << "input is off";
    RunFor(0.4);
    EXPECT_EQ(Mode().failures, 0);
    RunFor(0.3);
    EXPECT_EQ(Mode().failures, 1);

    // The life is given back before the match goes on. It is the only one left, so the next
    // mistake, on arrow 7, loses again.
    Save().SecondChanceUsed(1);
    Game().ContinueAfterFail();
    TapArrow(0);
    EXPECT_EQ(StateOf(0), ArrowState::Solved);
    TapArrow(7);
    RunFor(1);
    EXPECT_EQ(Mode().failures, 2);

    Resume();
    EXPECT_EQ(Save().LivesRemaining(), 3) << "a lost attempt starts anew";
    EXPECT_EQ(Board().RemainingArrows(), 15);
}

TEST_F(GameControllerTest, ARestartBringsBackArrowsMistakesHintsAndLives) {
    Play(LoadTestLevel("placeholder"));
    TapArrow(0);
    TapArrow(8);
    ASSERT_TRUE(Game().ShowHint());
    // Read from the game instead of assumed, so the test does not depend on which free arrow the
    // hint picks.
    const int hinted = *Game().HintedArrowsIndices().begin();

    Resume();
    EXPECT_EQ(StateOf(0), ArrowState::Solved);
    EXPECT_EQ(StateOf(8), ArrowState::Mistake);
    EXPECT_EQ(StateOf(hinted), ArrowState::Hint);
    EXPECT_EQ(Save().LivesRemaining(), 2);
    // Winning from here shows that the restored arrows can still all be solved.
    Solve();
    EXPECT_EQ(Mode().completions, 1);
}

TEST_F(GameControllerTest, ADamagedSaveStartsItsLevelAnew) {
    Play(LoadTestLevel("placeholder"));
    TapArrow(0);
    // An absurd width is written into the save itself. With the save refused, all 15 arrows are
    // back, where a proper resume would leave 14.
    Save().Model()->fieldWidth = 1 << 30;
    Save().SaveData();
    Resume();
    EXPECT_EQ(Board().RemainingArrows(), 15);
}

TEST_F(GameControllerTest, ASolvedEventBeyondTheArrowsOnlyBuzzes) {
    Play(LoadTestLevel("placeholder"));
    int changes = 0;
    Game().ModelChanged.Subscribe(this, [&] { ++changes; });
    const uint32_t moves = Save().Moves();
    // The nearest indices on either side of the valid range, 0 to 14.
    for (const int index : {-1, 15}) {
        TakeNativeCalls("Haptics");
        // Nothing remains, so that a handled event would win the level.
        Board().ArrowMoveCorrect.Raise({.index = index, .remaining = 0, .total = 15});
        EXPECT_THAT(TakeNativeCalls("Haptics"), ElementsAre("Vibrate(30, 60)")) << index;
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Save().Moves(), moves);
    EXPECT_EQ(Mode().completions, 0);
    EXPECT_EQ(Board().RemainingArrows(), 15);
}

TEST_F(GameControllerTest, EveryReleasedArrowCountsACoreActionBeforeItIsRecordedSolved) {
    Play(LoadTestLevel("placeholder"));
    // How many arrows the model holds solved at each count: the one just released is not among them yet.
    std::vector<long> solvedAtCount;
    onCoreAction = [&] {
        solvedAtCount.push_back(
            std::ranges::count(Game().CurrentLevelModel()->arrows, ArrowState::Solved, &levels::ArrowData::state));
    };
    // Arrow 8 is blocked, and its tap must not count as a core action: three taps give only two
    // entries.
    TapArrow(8);
    RunFor(0.5);
    for (const int index : {0, 10}) TapArrow(index);
    // The callback refers to a local vector and must not outlive it.
    onCoreAction = nullptr;
    EXPECT_THAT(solvedAtCount, ElementsAre(0, 1));
}

TEST_F(GameControllerTest, EveryTapOfAMovesLevelSpendsAMove) {
    movesContext.emplace(game_services::MovesGameMode::Default, 0, 1);
    Play(MakeLevel(5, 3, {{1, 2, 2, 2}, {4, 3, 4, 1}, {1, 3, 2, 3}}));
    EXPECT_EQ(Game().MovesLevelStartCount(), 3);
    TapArrow(0);
    Resume();
    EXPECT_EQ(StateOf(0), ArrowState::Mistake);
    EXPECT_EQ(Game().MovesLevelStartCount(), 3);

    // Three arrows gave three moves, and the first mistake took one before the resume. This repeat
    // takes the second, and the correct tap on arrow 1 the third, so the match is lost with arrows
    // 0 and 2 still there.
    TapArrow(0);
    EXPECT_EQ(Events("g_match_failed").size(), 1) << "a repeated mistake is reported too";
    TapArrow(1);
    RunFor(1);
    EXPECT_EQ(Save().MovesRemaining(), 0);
    EXPECT_EQ(Mode().failures, 1);

    // Two moves for the two arrows left. The last one brings the count to 0 as it wins, and must
    // not be taken for a loss.
    Save().SecondChanceMovesAdded(2);
    Game().ContinueAfterFail();
    Solve();
    RunFor(1);
    EXPECT_EQ(Mode().completions, 1) << "the last move wins";
    EXPECT_EQ(Mode().failures, 1);
}

TEST_F(GameControllerTest, ASecondChanceGivesAMoveForEachArrowLeftAndAResumeCountsWhatItAdded) {
    using game_services::MovesSecondChance;
    movesContext.emplace(game_services::MovesGameMode::Default, 0, 1);
    Play(MakeLevel(6, 2, {{1, 2, 1, 1}, {2, 2, 2, 1}, {3, 2, 3, 1}, {4, 2, 4, 1}, {5, 2, 5, 1}, {6, 2, 6, 1}}));
    TapArrow(0);
    Save().SecondChanceMovesAdded(10);
    Resume();
    // Six moves less one, plus ten, make 15.
    EXPECT_EQ(Save().MovesRemaining(), 15);
    EXPECT_EQ(Game().MovesLevelStartCount(), 15) << "more than the 6 it started with";

    // Arrows left: the second chance's moves and the store offer's.
    const std::map<int, std::pair<int, int>> grants = {{5, {5, 8}}, {2, {2, 5}}, {1, {1, 4}}, {0, {1, 4}}};
    // Five arrows are left on the first pass and none on the sixth, which only checks. Counts of 4
    // and 3 are not in the table and are passed over.
    for (int arrow = 1; arrow <= 6; ++arrow) {
        if (const auto grant = grants.find(Save().RemainingArrowsCount()); grant != grants.end()) {
            EXPECT_EQ(MovesSecondChance::GetSecondChanceMoves(&Save()), grant->second.first) << grant->first;
            EXPECT_EQ(MovesSecondChance::GetSafetyNetOfferMoves(&Save()), grant->second.second) << grant->first;
        }
        if (arrow < 6) TapArrow(arrow);
    }
    EXPECT_EQ(Mode().completions, 1) << "the last one was checked on the cleared save";
    // Without a save the answers are the same as with no arrow left: 1 and 4.
    EXPECT_EQ(MovesSecondChance::GetSecondChanceMoves(nullptr), 1);
    EXPECT_EQ(MovesSecondChance::GetSafetyNetOfferMoves(nullptr), 4);
}

// The eraser and the wand take the whole board into view for their animation; played on at that size, a big board's
// cells are too small to tap.
TEST_F(GameControllerTest, ABoosterGivesBackTheViewItZoomedOutOf) {
    Play(LoadTestLevel("placeholder"));
    const Camera& camera = *Board().RenderCamera();
    const float size = camera.OrthographicSize();
    const struct {
        game_data::BoosterType booster;
        void (BoostersController::*activate)();
        void (BoostersController::*deactivate)();
    } cases[] = {
        {game_data::BoosterType::Eraser, &BoostersController::ActivateEraser, &BoostersController::DeactivateEraser},
        {game_data::BoosterType::MagicStick, &BoostersController::ActivateMagicStick,
         &BoostersController::DeactivateMagicStick},
    };
    for (const auto& [booster, activate, deactivate] : cases) {
        (Boosters().*activate)();
        // The booster is activated before the view zooms out, as the size to return to is the one
        // from before the zoom.
        Game().AnimateToCenterAndZoomOut({});
        RunFor(0.6);
        // Makes sure that the view did zoom out; otherwise finding the old size afterwards would
        // prove nothing.
        ASSERT_GT(camera.OrthographicSize(), size * 1.2f) << static_cast<int>(booster);
        (Boosters().*deactivate)();
        RunFor(0.6);
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), size) << static_cast<int>(booster);
    }
}

TEST_F(GameControllerTest, TheConfiguredBalanceReportsAnUnknownDifficulty) {
    const game_data::MovesConfigGroup group;
    EXPECT_EQ(MovesStartBalance(group).GetExtraMoves({game_services::MovesGameMode::Default, 2, 1}),
              group.GetExtraMoves(2));
    // Difficulty 9 is out of range, so no moves are added, and the message names the mode,
    // difficulty and level it was asked for.
    EXPECT_EQ(MovesStartBalance(group).GetExtraMoves({game_services::MovesGameMode::Default, 9, 4}), 0);
    EXPECT_THAT(TakeFailureMessages(),
                ElementsAre("No extra moves for Default, difficulty 9, level 4: difficulty out of range"));
}

}  // namespace
}  // namespace veltrix::board
