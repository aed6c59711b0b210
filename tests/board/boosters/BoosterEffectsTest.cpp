/*
 * Checks the booster effects and the plans behind them: when the wand paints its arrows, the curve
 * a flare flies, the order in which the eraser sweeps a group, and how an effect piece hides
 * itself. EraserGeometryController turns arrows into an ArrowErasePlan, and BoostersVfxHolder
 * plays that plan or the wand's flares and calls an Action at the end. The tests count those
 * calls, so an effect started twice, or with nothing to do, shows up in the count. The last test
 * covers BoostersController on its own, through its two events.
 */
#include "board/boosters/BoostersController.h"
#include "board/boosters/BoostersVfxHolder.h"
#include "board/boosters/MagicSparkle.h"
#include "engine/scene/Time.h"
#include "support/board_view/FieldFixture.h"

namespace veltrix::board {
namespace {

using board_view::ArrowController;
using testing::ElementsAre;

class BoosterEffectsTest : public test::FieldFixture {
protected:
    ArrowController* Arrow(const std::vector<Vec2Int>& corners) { return AddArrow(corners).get(); }

    BoostersVfxHolder& _holder = *BoostersVfxHolder::Create(Content(), nullptr);
    // The geometry asks this function where a dot is, so a test can shift the dots without
    // building another field. Here column 5 is at x = 0 and row 5 at y = 0, so cell (0, 5) is at
    // (-5, 0).
    EraserGeometryController _geometry{[](const board_view::DotController& dot) { return dot.GetPosition(); }};
    int _completions = 0;
    Action _complete{this, [this] { ++_completions; }};
};

TEST_F(BoosterEffectsTest, TheWandPaintsEachArrowAsItsFlareLandsAndCompletesWithTheLast) {
    std::vector<ArrowController*> arrows;
    for (int row = 0; row < 10; ++row) arrows.push_back(Arrow({{0, row}, {2, row}}));
    const std::vector<Vec2> centers(arrows.size(), Vec2(-4, 0));
    const auto painted = [&] {
        return std::ranges::count_if(arrows, [](ArrowController* arrow) { return arrow->Model().UseSingleColor(); });
    };

    _holder.PlayMagicWandVfx(arrows, centers, _complete);
    RunFor(1.7);
    // A second start while the first is running must have no effect. The count of 2 at the end of
    // the test, one for the first run and one for the empty call, proves that it never completes.
    _holder.PlayMagicWandVfx(arrows, centers, _complete);
    EXPECT_EQ(painted(), 0);
    RunFor(0.12);
    EXPECT_EQ(painted(), 1);
    // The wait ends at the first completion, and all ten arrows must be painted by then. This ties
    // the callback to the last flare, not the first.
    ASSERT_TRUE(RunUntil([&] { return _completions > 0; }, 1.5));
    EXPECT_EQ(painted(), 10);
    EXPECT_FALSE(_holder.IsMagicWandInProgress());
    RunFor(4);
    EXPECT_EQ(LiveEffects(Content()), 0);

    _holder.PlayMagicWandVfx({}, {}, _complete);
    // With no arrows there is nothing to wait for, so the callback comes within the call itself.
    EXPECT_EQ(_completions, 2);
}

TEST_F(BoosterEffectsTest, AFlareOvershootsByItsDistanceAndLoopsBack) {
    // The flare turns back beyond its target: for a distance of 4 it gets to 6, for 7 to 10 and
    // for 12 to 16. It is at the far point halfway through its time and on the target at the end.
    for (const auto& [distance, farVertex] : {std::pair{4.0f, 6.0f}, {7, 10}, {12, 16}}) {
        const auto at = [&](float t) { return MagicSparkle::FlightPoint({0, 0}, {distance, 0}, 1, t); };
        EXPECT_NEAR(at(0.5f).x, farVertex, 1e-4);
        EXPECT_LT(at(0.3f).y, 0);
        EXPECT_GT(at(0.7f).y, 0);
        EXPECT_LT(glm::distance(at(1), Vec2(distance, 0)), 1e-4f);
    }
    // The way out is 6 long and the way back 2: each bulges a quarter of its length, times the factor.
    float outWidth = 0;
    float backWidth = 0;
    // The widest point is found by sampling, finely enough for the tolerance of 1e-3. Below the
    // axis is the way out, above it the way back.
    for (int i = 0; i <= 2000; ++i) {
        const Vec2 point = MagicSparkle::FlightPoint({0, 0}, {4, 0}, 2, i / 2000.0f);
        outWidth = std::max(outWidth, -point.y);
        backWidth = std::max(backWidth, point.y);
    }
    EXPECT_NEAR(outWidth, 1.5f * 2, 1e-3);
    EXPECT_NEAR(backWidth, 0.5f * 2, 1e-3);
}

TEST_F(BoosterEffectsTest, AGroupIsSweptFromItsFirstEndWithItsGapsBridged) {
    ArrowController* right = Arrow({{5, 5}, {7, 5}});
    ArrowController* left = Arrow({{2, 5}, {0, 5}});
    const ArrowErasePlan plan = _geometry.BuildPlan(*right, std::vector{right, left});
    // Three cells of one arrow, two bridged cells in columns 3 and 4, and three cells of the other
    // make eight points.
    ASSERT_EQ(plan.iconPath.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(plan.iconPath[i].x, 2 - i, 1e-5);
    // The left arrow goes first although the plan was asked for the right one. The right one waits
    // 5 steps: three cells of the left arrow and the two bridged ones.
    EXPECT_THAT(plan.steps, ElementsAre(testing::FieldsAre(left, true, 0), testing::FieldsAre(right, false, 5)));

    ArrowController* top = Arrow({{9, 2}, {9, 0}});
    ArrowController* bottom = Arrow({{9, 3}, {9, 5}});
    // These two touch end to end, so nothing is bridged and the second waits just the three cells
    // of the first.
    EXPECT_THAT(_geometry.BuildPlan(*top, std::vector{top, bottom}).steps,
                ElementsAre(testing::FieldsAre(bottom, true, 0), testing::FieldsAre(top, false, 3)));
}

TEST_F(BoosterEffectsTest, AGapIsBridgedInWholeCellsRoundedToEvenAndTheEarlierOfTwoEquallyNearMembersGoesFirst) {
    // Cells from the fourth column on lie half a cell further right, so the gaps are not whole.
    const EraserGeometryController shifted([](const board_view::DotController& dot) {
        const Vec2 position = dot.GetPosition();
        return position.x > -2.5f ? position + Vec2(0.5f, 0) : position;
    });
    // The left arrow ends at x = -3. A start in column 4 is shifted to -0.5, a gap of 2.5 that
    // rounds to 2 and leaves 1 cell to bridge; column 5 is shifted to 0.5, a gap of 3.5 that
    // rounds to 4 and leaves 3.
    for (const auto& [row, start, bridge] : {std::tuple{5, 4, 1}, {8, 5, 3}}) {
        SCOPED_TRACE(row);
        ArrowController* left = Arrow({{2, row}, {0, row}});
        ArrowController* right = Arrow({{start, row}, {start + 2, row}});
        EXPECT_EQ(shifted.BuildPlan(*left, std::vector{left, right}).steps.at(1).delaySteps, 3 + bridge);
    }

    ArrowController* first = Arrow({{0, 12}, {2, 12}});
    ArrowController* across = Arrow({{4, 12}, {6, 12}});
    ArrowController* above = Arrow({{2, 14}, {2, 16}});
    // From (2, 12), both (4, 12) and (2, 14) are two cells away, so only the order of the list can
    // decide. The two calls differ in nothing else.
    EXPECT_EQ(_geometry.BuildPlan(*first, std::vector{first, above, across}).steps.at(1).arrow, above);
    EXPECT_EQ(_geometry.BuildPlan(*first, std::vector{first, across, above}).steps.at(1).arrow, across);
}

TEST_F(BoosterEffectsTest, TheEraserWipesItsArrowOnceAndLeavesNothingBehind) {
    ArrowController* arrow = Arrow({{0, 5}, {5, 5}});
    const ArrowErasePlan plan = _geometry.BuildPlan(*arrow);
    EXPECT_EQ(plan.iconPath.back(), Vec2(-5, 0));
    _holder.PlayEraserVfx(plan, _complete);
    // The arrow is solved as soon as the effect starts; only the callback waits for the wipe to
    // end.
    EXPECT_EQ(arrow->State(), levels::ArrowState::Solved);
    RunFor(0.35);
    // Replaying the same plan midway must neither restart the wipe nor add a completion: the count
    // goes to 1 on time and reaches 2 only through the empty plan below.
    _holder.PlayEraserVfx(plan, _complete);
    EXPECT_EQ(_completions, 0);
    RunFor(0.1);
    EXPECT_EQ(_completions, 1);
    RunFor(1);
    EXPECT_TRUE(_holder.GetNode()->GetComponentsInChildren<Renderer>().empty());

    _holder.PlayEraserVfx({}, _complete);
    EXPECT_EQ(_completions, 2);
}

TEST_F(BoosterEffectsTest, APieceHidesByRealTimeFromWhenItWasLastShown) {
    BoosterBaseVfx& piece = *BoosterBaseVfx::Create(Content(), "Piece", {{}}, 1.5f);
    // With the time scale at 0, scaled time stands still, so a piece that still hides must be
    // counting real time.
    Time::SetScale(0);
    piece.ShowImmediate();
    RunFrames(60);
    // Showing it again starts the delay afresh. The piece is still there 140 frames after the
    // first showing, yet gone 95 frames after the second.
    piece.ShowImmediate();
    RunFrames(80);
    EXPECT_TRUE(piece.GetNode()->IsActiveSelf());
    RunFrames(15);
    EXPECT_FALSE(piece.GetNode()->IsActiveSelf());

    // Without a delay it stays; switched off and on again, it has forgotten the hide it was waiting for.
    BoosterBaseVfx& steady = *BoosterBaseVfx::Create(Content(), "Steady", {{}}, 0);
    BoosterBaseVfx& interrupted = *BoosterBaseVfx::Create(Content(), "Interrupted", {{}}, 1.5f);
    steady.ShowImmediate();
    interrupted.ShowImmediate();
    RunFrames(30);
    interrupted.GetNode()->SetActive(false);
    interrupted.GetNode()->SetActive(true);
    // Together with the 30 frames before, this is well past the point where the first piece hid,
    // so a remembered hide would have shown by now.
    RunFrames(120);
    EXPECT_TRUE(steady.GetNode()->IsActiveSelf());
    EXPECT_TRUE(interrupted.GetNode()->IsActiveSelf());
}

TEST_F(BoosterEffectsTest, HandlersSeeTheNewBoosterStateAndAResetIsSilent) {
    BoostersController boosters;
    std::vector<bool> seen;
    const auto note = [&](game_data::BoosterType) { seen.push_back(boosters.IsAnyBoosterActive()); };
    boosters.OnBoosterActivated.Subscribe(this, note);
    boosters.OnBoosterComplete.Subscribe(this, note);
    boosters.ActivateMagicStick();
    boosters.DeactivateEraser();
    boosters.ResetState();
    boosters.DeactivateEraser();
    // The first two calls notify while the magic stick is active, hence true twice. The reset ends
    // it without an event, and the last call, which notifies even though no eraser was on, sees
    // false.
    EXPECT_THAT(seen, ElementsAre(true, true, false));
}

}  // namespace
}  // namespace veltrix::board
