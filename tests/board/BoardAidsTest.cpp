/*
 * Drives a playing board through its aids (hints, grid, long taps, magic stick and eraser) and
 * checks arrow states, drawn lines, haptics and saved counters. A test usually sets up a level,
 * starts it with Play, acts through Game() or touches, lets time run and then reads Board(),
 * Save() or the line renderer. Hints, grid and long taps all draw into that one renderer, so a
 * line count has meaning only together with the aids that are on. BundleLists works on a bare
 * BoardState instead, without a running game.
 */
#include "board/aids/MagicStick.h"
#include "board/play/BindedArrowsController.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "board_view/field/LineRendererView.h"
#include "platform/device/NativeDevice.h"
#include "support/board/BoardFixture.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::board {
namespace {

using namespace test;
using levels::ArrowState;
using levels::LevelData;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class BoardAidsTest : public BoardFixture {
protected:
    board_view::LineRendererView& Lines() {
        return *Board().FieldPoints()->GetNode()->GetComponentInChildren<board_view::LineRendererView>();
    }
    int LineCount() { return Lines().Count(); }

    // Keeps the order of a real use: check that the booster is allowed, mark it active, lock
    // input, start it. The wait ends once no booster is active, so the picked arrows are gone when
    // this returns. A failed ASSERT leaves only this helper, and the calling test goes on.
    void UseMagicStick() {
        ASSERT_TRUE(Game().CanActivateMagicStickBooster());
        Boosters().ActivateMagicStick();
        Game().LockInput();
        Game().ActivateMagicStickBooster();
        ASSERT_TRUE(RunUntil([&] { return !Boosters().IsAnyBoosterActive(); }));
    }

    /// Each arrow blocks the next one; only the first is free.
    static LevelData Queue(int count) {
        // Points are x, y pairs counted from 1, tail first. Queue(3) gives {1,2,1,1}, {1,4,1,3}
        // and {1,6,1,5} on a field 3 wide and 6 high: all stand in column 1 and point up, so arrow
        // 1 runs into arrow 0 and arrow 2 into arrow 1.
        std::vector<std::vector<int32_t>> arrows;
        for (int i = 0; i < count; ++i) arrows.push_back({1, 2 * i + 2, 1, 2 * i + 1});
        return MakeLevel(3, 2 * count, arrows);
    }
};

TEST_F(BoardAidsTest, HintsMarkEachFreeArrowOnce) {
    Play(LoadTestLevel("placeholder"));
    EXPECT_TRUE(Game().ShowHint());
    EXPECT_TRUE(Game().ShowHint());
    RunFor(1);
    EXPECT_EQ(StateOf(0), ArrowState::Hint);
    EXPECT_EQ(StateOf(10), ArrowState::Hint);
    EXPECT_EQ(LineCount(), 0) << "plain arrows only change colour";

    // Arrows 0 and 10 are the level's only free ones and both are marked by now, so a third
    // request is refused and leaves the saved count and the events at 2.
    EXPECT_FALSE(Game().IsHintAvailable());
    EXPECT_FALSE(Game().ShowHint());
    EXPECT_EQ(Save().HintsUsed(), 2);
    EXPECT_EQ(Events("g_hint_use").size(), 2);
}

TEST_F(BoardAidsTest, AnArrowSolvedWhileTheCameraGlidesToItsHintStaysSolved) {
    Play(MakeLevel(40, 3, {{20, 2, 40, 2}, {17, 2, 18, 2}}));
    // Arrow 0 spans columns 20 to 40 and leaves to the right, while arrow 1 behind it is blocked,
    // so the hint can only be for arrow 0. The tap comes before any time has run; when the glide
    // ends later, it must not turn Solved back into Hint.
    ASSERT_TRUE(Game().ShowHint());
    TapArrow(0, levels::ArrowEnd::Tail);
    ASSERT_EQ(StateOf(0), ArrowState::Solved);
    RunFor(1.5);
    EXPECT_EQ(StateOf(0), ArrowState::Solved);
}

TEST_F(BoardAidsTest, AColouredHintKeepsItsLineThroughTheGridUntilItFlies) {
    LevelData level = Queue(3);
    // One coloured arrow in the level is enough for the hint on arrow 0, the only free one, to be
    // a line.
    level.arrows[1].colorIndex = 2;
    Play(level);
    Game().ShowHint();
    EXPECT_EQ(LineCount(), 1);
    Game().SwitchGrid(true);
    // The grid draws one line for each of the three arrows and the hint adds no fourth. Switching
    // it off has to bring the hint's line back, and so does resuming from the save.
    EXPECT_EQ(LineCount(), 3);
    Game().SwitchGrid(false);
    EXPECT_EQ(LineCount(), 1);
    Resume();
    EXPECT_EQ(LineCount(), 1);

    Game().SwitchGrid(true);
    TapArrow(2);
    EXPECT_TRUE(Board().IsGridEnabled()) << "a mistake is no move";
    // Arrow 0 is free and flies off, which switches the grid off and takes the hint's line along,
    // so no line is left.
    TapArrow(0);
    EXPECT_FALSE(Board().IsGridEnabled());
    EXPECT_EQ(LineCount(), 0);
}

TEST_F(BoardAidsTest, AMistakenWayIsDrawnInTheWarningColourOverTheOtherWays) {
    Play(Queue(3));
    Game().SwitchGrid(true);
    TapArrow(1);
    ASSERT_EQ(StateOf(1), ArrowState::Mistake);
    const board_view::GameScreenColorsData& colors = board_view::GameScreenColorsProvider::Data();
    std::vector<Color> drawn;
    for (const board_view::LineModelPtr& line : Lines().Lines()) drawn.push_back(line->GetColor());
    // Arrow 1 is the middle one of the queue, yet its line is expected last: the position in the
    // list puts it over the others.
    EXPECT_THAT(drawn, ElementsAre(colors.gridLineColor, colors.gridLineColor, colors.gridMistakeColor));
}

TEST_F(BoardAidsTest, AMistakenSideIsLeftOutWhereTheArrowsOtherWayCameBackOverItsHead) {
    // A two-sided U whose ends both point up: its head's way runs round four turns and back over its own head going
    // up, which marks that side as drawn; its tail's way runs into arrow 1.
    LevelData level = MakeLevel(6, 7, {{3, 4, 3, 5, 4, 5, 4, 4}, {2, 2, 3, 2}});
    level.arrows[0].twoSided = 1;
    // Zones and the cells checked below count from 0, the points given to MakeLevel from 1, so the
    // head at (4, 4) is cell (3, 3). It goes up to (3, 1), right to (4, 1), down to (4, 5), left
    // to (3, 5) and up again over (3, 3). In a direction, y = 1 is up.
    level.redirectZones = {{3, 1, 1, 0}, {4, 1, 0, -1}, {4, 5, -1, 0}, {3, 5, 0, 1}};
    Play(level);
    TapArrow(0, levels::ArrowEnd::Tail);
    RunFor(0.5);
    ASSERT_EQ(StateOf(0), ArrowState::Mistake);
    Game().SwitchGrid(true);

    const Color mistake = board_view::GameScreenColorsProvider::Data().gridMistakeColor;
    std::vector<Vec2> starts;
    for (const board_view::LineModelPtr& line : Lines().Lines()) {
        if (line->GetColor() == mistake) starts.push_back(line->GetFrom());
    }
    // Converted with the level's own size, 6 by 7, to be comparable with where the lines start.
    // (3, 3) is the head's cell and (2, 3) the tail's, the side without a mistake line.
    const auto local = [&](Vec2Int cell) { return Board().FieldPoints()->GridToLocal(Vec2(cell), {6, 7}); };
    EXPECT_THAT(starts, testing::Contains(local({3, 3})));
    EXPECT_THAT(starts, testing::Not(testing::Contains(local({2, 3}))));
}

TEST_F(BoardAidsTest, ALongTapShowsTheWayUntilTheFingerLifts) {
    const struct {
        int mode;
        const char* level;
        int lines;
    } cases[] = {{0, "portal", 0}, {1, "portal", 2}, {2, "bound", 2}};
    for (const auto& [mode, level, lines] : cases) {
        config = fmt::format(R"({{"additional_mechanics": {{"longtap_mode": {}}}}})", mode);
        Play(LoadTestLevel(level));
        const Vec2 point = PixelOfArrow(Board(), 0);
        Press(*this, point);
        // Held for 0.6 seconds, the press counts as a long tap.
        RunFor(0.6);
        EXPECT_EQ(LineCount(), lines) << mode;
        Lift(*this, point);
        EXPECT_EQ(LineCount(), 0);
        // Lifting the finger after a hold must not count as a tap, which could cost a life on a
        // blocked arrow.
        EXPECT_EQ(Save().LivesRemaining(), 3);
    }
}

TEST_F(BoardAidsTest, ALongTapColoursTheWayOfTheHeldEndAndBuzzesWhenItIsBlocked) {
    // Arrow 0 can leave by its head, to the right, but not by its tail, which arrow 1 blocks.
    LevelData level = MakeLevel(7, 3, {{3, 2, 6, 2}, {1, 3, 1, 1}});
    level.arrows[0].twoSided = 1;
    const std::string buzz = fmt::format("PlayPattern({})", static_cast<int32_t>(platform::HapticPattern::Failure));
    const struct {
        int mode;
        levels::ArrowEnd end;
        Color board_view::GameScreenColorsData::* color;
        bool buzzes;
    } cases[] = {
        {2, levels::ArrowEnd::Head, nullptr, false},
        {2, levels::ArrowEnd::Tail, &board_view::GameScreenColorsData::gridMistakeColor, true},
        {1, levels::ArrowEnd::Tail, &board_view::GameScreenColorsData::gridLineColor, false},
    };
    // Mode 2 tells a free way from a blocked one by colour and buzz. Mode 1 draws the same blocked
    // way in the plain grid colour and stays silent. The table holds pointers to theme fields, so
    // each colour is read after Play; null stands for the free way's fixed blue.
    for (const auto& [mode, end, themeColor, buzzes] : cases) {
        SCOPED_TRACE(testing::Message() << mode << " " << static_cast<int>(end));
        config = fmt::format(R"({{"additional_mechanics": {{"longtap_mode": {}}}}})", mode);
        Play(level);
        // The free way's blue is the game's own; the others are the theme's.
        const Color color =
            themeColor ? board_view::GameScreenColorsProvider::Data().*themeColor : Color::Hex(0xA0CCFF);
        // Empties the record of haptic calls, so that the comparison below sees only what the hold
        // itself caused.
        TakeNativeCalls("Haptics");
        const Vec2 point = PixelOfArrow(Board(), 0, end);
        Press(*this, point);
        RunFor(0.6);
        ASSERT_EQ(LineCount(), 1);
        ASSERT_EQ(Lines().GetMesh().Colors().size(), 4);
        EXPECT_THAT(Lines().GetMesh().Colors(), testing::Each(color));
        EXPECT_EQ(TakeNativeCalls("Haptics"), buzzes ? std::vector{buzz} : std::vector<std::string>{});
        Lift(*this, point);

        Game().SwitchGrid(true);
        // The grid has lines of its own, so the second hold is compared with their number and not
        // with zero.
        const int gridLines = LineCount();
        Press(*this, point);
        RunFor(0.6);
        EXPECT_EQ(LineCount(), gridLines) << "nothing over the grid";
        Lift(*this, point);
    }
}

TEST_F(BoardAidsTest, AHoldOnASolvedArrowLeavesTheLinesOfTheLastOne) {
    config = R"({"additional_mechanics": {"longtap_mode": 1}})";
    Play(Queue(3));
    // Read before the tap, while arrow 0 still lies on the board.
    const Vec2 solvedHead(Board().State().Body(0).End(levels::ArrowEnd::Head).cell);
    TapArrow(0);
    RunFor(1.5);
    ASSERT_EQ(StateOf(0), ArrowState::Solved);

    const Vec2 point = PixelOfArrow(Board(), 1);
    Press(*this, point);
    RunFor(0.6);
    ASSERT_EQ(LineCount(), 1);
    // Raised directly because the finger still rests on arrow 1 and its line is showing. A hold on
    // the emptied cell must neither add a line nor clear that one.
    Board().Gestures()->OnHold.Raise(Board().GridToRect(solvedHead));
    EXPECT_EQ(LineCount(), 1);
    Lift(*this, point);
    EXPECT_EQ(LineCount(), 0);
}

TEST_F(BoardAidsTest, TheMagicStickFillsUpWithArrowsThatItsOwnChoiceFrees) {
    Play(Queue(8));
    // Only arrow 0 is free at first; taking it as gone frees arrow 1, and so on until five are
    // chosen. The first use therefore leaves 8 - 5 = 3 arrows, and the second takes these and
    // wins.
    EXPECT_THAT(Board().GetMagicStickArrows(), UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(levels::GetFreeArrows(Board().State()), ElementsAre(0)) << "choosing changes nothing";

    UseMagicStick();
    EXPECT_EQ(Board().RemainingArrows(), 3);
    EXPECT_TRUE(Board().TakesInput());
    UseMagicStick();
    EXPECT_EQ(Mode().completions, 1);
}

TEST_F(BoardAidsTest, TheMagicStickTakesGroupsWholeAndLeavesStopsAndZonesAlone) {
    Play(LoadTestLevel("bound"));
    // Arrow 0 stands for its whole group here. Using the stick takes arrow 1 along, or the level
    // would not be complete.
    EXPECT_THAT(Board().GetMagicStickArrows(), ElementsAre(0, 2, 3));
    UseMagicStick();
    EXPECT_EQ(Mode().completions, 1);

    // Arrow 0 would halt at a stop point instead of leaving the board, so it is not chosen.
    Play(LoadTestLevel("stop_point"));
    EXPECT_THAT(Board().GetMagicStickArrows(), ElementsAre(1, 2));

    Play(LoadTestLevel("locked_zone"));
    EXPECT_THAT(Board().GetMagicStickArrows(), ElementsAre(0, 1, 5));
}

// Arrows 0 and 1 of "bound" form a group; 2 and 3 are free-standing.
TEST(BundleLists, AGroupTakesOneSlotAndComesBackWhole) {
    using B = BindedArrowsController;
    levels::BoardState state(LoadTestLevel("bound"));
    // Arrow 1 comes first and holds the group's slot, so its partner 0 is dropped. Expanding goes
    // the other way and puts the partner right behind the listed arrow.
    EXPECT_THAT(B::TakeOnePerBundle(state, std::vector{1, 2, 0, 3}), ElementsAre(1, 2, 3));
    EXPECT_TRUE(B::IsBundleAlreadyTaken(state, 0, std::vector{1}));
    EXPECT_FALSE(B::IsBundleAlreadyTaken(state, 0, std::vector{0, 2})) << "only another member counts";
    EXPECT_FALSE(B::IsBundleAlreadyTaken(state, 2, std::vector{2}));
    EXPECT_THAT(B::ExpandBundles(state, std::vector{1, 3}), ElementsAre(1, 0, 3));

    std::vector<int> target{2};
    // Adding 0 brings in its partner 1. The later calls for 2 and 1 find them in the list already
    // and add no duplicates.
    B::AddWithBundle(state, target, 0);
    B::AddWithBundle(state, target, 2);
    B::AddWithBundle(state, target, 1);
    EXPECT_THAT(target, ElementsAre(2, 0, 1));

    const auto cell = state.Body(0).Cells().front();
    // Detaching empties the arrow's cells and reattaching fills them with the same index, so a
    // state can be tried without an arrow and then put back.
    MagicStick::DetachArrowFromDots(state, 0);
    EXPECT_EQ(state.ArrowAt(cell), std::nullopt);
    MagicStick::ReattachArrow(state, 0);
    EXPECT_EQ(state.ArrowAt(cell), 0);
}

TEST_F(BoardAidsTest, TheEraserRemovesABlockedGroupWithThePickedArrowLast) {
    Play(LoadTestLevel("bound"));
    std::vector<int> solved;
    std::vector<bool> usedUp;
    Board().ArrowMoveCorrect.Subscribe(this, [&](const auto& args) { solved.push_back(args.index); });
    Board().EraserDisabled.Subscribe(this, [&](bool isUsedUp) { usedUp.push_back(isUsedUp); });
    // Takes the caller's part: the booster is marked active before the erasing starts, and the
    // wait below relies on that mark going away again.
    Board().ArrowToEraseSelected.Subscribe(this, [&](board_view::ArrowController& arrow) {
        Boosters().ActivateEraser();
        Game().StartEraseProcess(arrow);
    });

    Game().SwitchEraser(true);
    // This cell lies outside the field. A click that hits no arrow ends the mode and reports
    // false, not used up, so the eraser has to be switched on again.
    TapCell({3, -4});
    EXPECT_THAT(usedUp, ElementsAre(false));

    Game().SwitchEraser(true);
    TapArrow(0);
    EXPECT_TRUE(kit::InputLocker::IsLocked());
    ASSERT_TRUE(RunUntil([&] { return !Boosters().IsAnyBoosterActive(); }));
    // The partner goes first and the picked arrow last. Two of the four arrows remain, and no life
    // is lost although the group was blocked.
    EXPECT_THAT(solved, ElementsAre(1, 0));
    EXPECT_THAT(usedUp, ElementsAre(false, true));
    EXPECT_TRUE(Board().TakesInput());
    EXPECT_EQ(Save().RemainingArrowsCount(), 2);
    EXPECT_EQ(Save().LivesRemaining(), 3);
}

TEST_F(BoardAidsTest, AnEraserClickOnAnArrowPartlyInALockedZonePicksNothingAndEndsTheMode) {
    // The zone takes in the middle of the bottom row's arrow 5 as well; its tail stays outside.
    LevelData level = LoadTestLevel("locked_zone");
    // One more row makes the zone reach into arrow 5. The assertion after Play makes sure of that,
    // as the test would otherwise prove nothing.
    ++level.lockedZones[0].bottomRightY;
    Play(level);
    ASSERT_TRUE(Board().State().IsArrowInActiveZone(5));
    int picks = 0;
    std::vector<bool> usedUp;
    Board().EraserDisabled.Subscribe(this, [&](bool isUsedUp) { usedUp.push_back(isUsedUp); });
    Board().ArrowToEraseSelected.Subscribe(this, [&](board_view::ArrowController&) { ++picks; });

    Game().SwitchEraser(true);
    // The tail is outside the zone, so the click does hit the arrow; it is refused because another
    // part of it is locked.
    TapArrow(5, levels::ArrowEnd::Tail);
    EXPECT_EQ(picks, 0);
    EXPECT_THAT(usedUp, ElementsAre(false));
    EXPECT_FALSE(kit::InputLocker::IsLocked());
}

}  // namespace
}  // namespace veltrix::board
