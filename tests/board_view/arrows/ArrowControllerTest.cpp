/*
 * Puts arrows on an ArrowStage, starts their animations and checks what has become of distance,
 * colour, state and dots at chosen moments. Time moves only through RunFrame, RunFrames and
 * RunFor, so the expected distances can be worked out from the motion curves. The tests of
 * ArrowSolvedDotsRevealEffect listen in on the same arrow's launch events, and several tests end
 * by checking that no tween is left running.
 */
#include "board_view/arrows/ArrowSolvedDotsRevealEffect.h"
#include "engine/tween/Tweens.h"
#include "support/board_view/ArrowStage.h"
#include "support/engine/EngineTest.h"

namespace veltrix::board_view {
namespace {

// The shared arrow is two-sided, three cells long, with its head at (3, 0). The model belongs to
// the controller, so its reference is declared second, and neither may be used once a test has
// dropped the arrow.
struct ArrowControllerTest : test::EngineTest, test::ArrowStage {
    ArrowController& arrow = Add({{0, 0}, {3, 0}}, 0, true);
    ArrowModel& model = arrow.Model();
};

TEST_F(ArrowControllerTest, FreeFlightAcceleratesRunsItsCallbacksAndHides) {
    std::string log;
    const auto note = [&](char letter) { return Action(this, [&log, letter] { log += letter; }); };
    arrow.OnLaunchComplete.Subscribe(note('!'));
    // Both callbacks at 5 fall into the frame that goes from 3.75 to 15 and run in the order
    // listed. The one at distance 0 is never called, hence "ab!".
    arrow.LaunchArrow(true, {.distanceCallbacks = {{0, note('0')}, {5, note('a')}, {5, note('b')}}});
    EXPECT_EQ(arrow.State(), ArrowState::Solved);
    EXPECT_TRUE(Dot({1, 0})->IsEnabled());

    // For half a second the distance is 60·t², so 3.75 at 0.25 s and 15 at 0.5 s; from there on it
    // grows by a steady 60 a second. The last step is shorter because the flight ends at 103.
    for (const float distance : {3.75f, 15.0f, 30.0f, 45.0f, 60.0f, 75.0f, 90.0f, 103.0f}) {
        EXPECT_FALSE(model.IsHidden());
        RunFrame(0.25f);
        EXPECT_NEAR(model.Distance(), distance, 1e-3);
    }
    EXPECT_EQ(log, "ab!");
    EXPECT_TRUE(model.IsHidden());
}

TEST_F(ArrowControllerTest, StopFlightBrakesAndMayDropTheArrowOnArrival) {
    ArrowSolvedDotsRevealEffect reveal(arrow, {});
    reveal.Subscribe();
    std::optional<Vec2Int> stoppedAt;
    // By the time this event comes, the distance is exact and the state is back to Default. The
    // handler drops the arrow from inside the arrow's own event, so nothing may touch the arrow
    // after the event is raised.
    arrow.OnStoppedAt.Subscribe(this, [&](Vec2Int cell) {
        stoppedAt = cell;
        EXPECT_FLOAT_EQ(model.Distance(), 31.5f);
        EXPECT_EQ(arrow.State(), ArrowState::Default);
        EXPECT_FALSE(arrow.IsFlyingToStopPoint());
        View().RemoveArrow(model);
        arrows.clear();
    });
    arrow.LaunchArrow(true, {.stopDistance = 31.5f, .stopCell = {4, 2}});
    for (int i = 0; i < 3; ++i) RunFrame(0.25f);
    // The same 30 as in a free flight after 0.75 s, so 1.5 cells before the stop the arrow has not
    // yet slowed down.
    EXPECT_NEAR(model.Distance(), 30, 1e-3);
    EXPECT_TRUE(arrow.IsFlyingToStopPoint());

    RunFor(0.25);
    EXPECT_EQ(stoppedAt, Vec2Int(4, 2));
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(ArrowControllerTest, AShortFreeFlightStillAcceleratesForHalfASecondAndAShortStopOnlyBrakes) {
    arrow.LaunchArrow(true, {.maxDistance = 10});
    RunFrame(0.25f);
    // The same 60·t² as in a long flight. The acceleration is not cut short for a maxDistance of
    // 10, so the arrow ends at 15 after half a second.
    EXPECT_NEAR(model.Distance(), 3.75f, 1e-3);
    RunFrame(0.25f);
    RunFrames();
    EXPECT_NEAR(model.Distance(), 15, 1e-3);
    EXPECT_TRUE(model.IsHidden());

    ArrowController& braking = Add({{0, 2}, {3, 2}});
    std::optional<Vec2Int> stoppedAt;
    braking.OnStoppedAt.Subscribe(this, [&](Vec2Int cell) { stoppedAt = cell; });
    // No stopCell is given, so the event reports (0, 0).
    braking.LaunchArrow(true, {.stopDistance = 1.2f});
    // The brake takes 0.18 seconds. Halfway through, the ease has covered 1 - 0.5² = 0.75 of the
    // way, and 0.75 · 1.2 = 0.9.
    RunFrame(0.09f);
    EXPECT_NEAR(braking.Model().Distance(), 0.9f, 1e-3) << "halfway through an out-quadratic ease";
    RunFrame(0.09f);
    RunFrames();
    EXPECT_EQ(stoppedAt, Vec2Int(0, 0));
    EXPECT_NEAR(braking.Model().Distance(), 1.2f, 1e-3);
}

TEST_F(ArrowControllerTest, BounceReturnsRedAndAnAbortedOneUnflipsSilently) {
    int finished = 0;
    arrow.PlayArrowCollision(2).OnComplete({this, [&] { ++finished; }});
    // The way out to the obstacle takes 0.15 seconds; within the next 0.2 the arrow is back at
    // exactly 0 and stays red.
    RunFrame(0.15f);
    EXPECT_NEAR(model.Distance(), 2, 1e-3);
    RunFor(0.2);
    EXPECT_EQ(model.Distance(), 0);
    EXPECT_EQ(arrow.GetColor().ToHexRgb(), "FF3B2E");

    arrow.FlipDirection();
    arrow.PlayArrowCollision(2).OnComplete({this, [&] { ++finished; }});
    RunFrames(3);
    // Aborting turns the flipped arrow back to its first direction and never calls OnComplete, so
    // the count stays at 1. The half second that follows outlasts a whole bounce and would let a
    // late completion show.
    arrow.AbortCollisionAnimation();
    RunFor(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(model.Points(), (std::vector<Vec2>{{0, 0}, {3, 0}}));
}

TEST_F(ArrowControllerTest, FlashReturnsAndMagicPaintSurvivesTheLaunch) {
    arrow.OnHitFromOutside();
    RunFrame(0.15f);
    EXPECT_EQ(arrow.GetColor().ToHexRgb(), "FF3B2E");
    RunFor(0.2);
    EXPECT_EQ(arrow.GetColor().ToHexRgb(), "051242");

    arrow.PaintForMagicRelease();
    // The launch does not replace the magic paint: the colour starts from the plain one and has
    // reached the painted one 0.4 seconds later.
    arrow.LaunchArrow(false);
    EXPECT_EQ(arrow.GetColor().ToHexRgb(), "051242");
    RunFor(0.4);
    EXPECT_EQ(arrow.GetColor().ToHexRgb(), "FFAF10");
}

TEST_F(ArrowControllerTest, AppearsThenIsErasedFromTheTail) {
    bool hasAppeared = false;
    arrow.PlayAppearAnimation({this, [&] { hasAppeared = true; }});
    // Halfway through growing, 1.5 of 3 cells are there, and the head stays at scale 0 meanwhile.
    RunFrame(0.075f);
    EXPECT_NEAR(arrow.GetLength(), 1.5f, 1e-3);
    EXPECT_EQ(model.HeadScale(), 0);
    RunFor(0.3);
    EXPECT_TRUE(hasAppeared);

    arrow.AnimateErasePerDot(0.1f, false, 0.05f);
    // Line and dots go from opposite ends: the line has lost 0.75 cells at its tail, while the
    // first dot let go is the one under the head.
    RunFrame(0.16f);
    EXPECT_EQ(model.Points(), (std::vector<Vec2>{{0.75f, 0}, {3, 0}}));
    EXPECT_EQ(Dot({3, 0})->AttachedArrow(), nullptr);
    EXPECT_EQ(Dot({2, 0})->AttachedArrow(), &arrow);
    RunFor(0.4);
    EXPECT_TRUE(model.IsHidden());
    EXPECT_EQ(Dot({0, 0})->AttachedArrow(), nullptr);
}

TEST_F(ArrowControllerTest, RevealRecoloursDotsAsTheyArePassedButShowsNoHiddenOneAhead) {
    const Color dotColor = GameScreenColorsProvider::Data().dotColor;
    for (int x = 0; x <= 5; ++x) Dot({x, 0})->SetColor(Color::Black());
    // Two dots lie ahead of the head: (5, 0) is enabled and gets its colour back as the arrow
    // passes, while (4, 0) must stay disabled.
    Dot({5, 0})->SetEnabled(true);
    ArrowSolvedDotsRevealEffect reveal(arrow, [this](Vec2Int cell) { return FindDot(cell); });
    reveal.Subscribe();
    arrow.LaunchArrow();
    RunFrames(10);
    EXPECT_EQ(Dot({1, 0})->GetColor(), dotColor);
    EXPECT_EQ(Dot({3, 0})->GetColor(), Color::Black());
    // A free flight takes two seconds in all, so the launch has completed by now.
    RunFor(2);
    EXPECT_FALSE(Dot({4, 0})->IsEnabled());
    EXPECT_EQ(Dot({5, 0})->GetColor(), dotColor);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// The flight's events raised by hand: the arrow stays where it is, so only the launch's end shows the far dots.
TEST_F(ArrowControllerTest, RevealShowsTheRestWhenTheLaunchEndsAndRunsForTheFirstLaunchOnly) {
    const Color dotColor = GameScreenColorsProvider::Data().dotColor;
    const auto blacken = [&] {
        for (int x = 0; x <= 3; ++x) Dot({x, 0})->SetColor(Color::Black());
    };
    blacken();
    ArrowSolvedDotsRevealEffect reveal(arrow, [this](Vec2Int cell) { return FindDot(cell); });
    reveal.Subscribe();
    arrow.OnLaunched.Raise(true);
    RunFrame(0.1f);
    EXPECT_EQ(Dot({0, 0})->GetColor(), dotColor) << "at no distance";
    EXPECT_EQ(Dot({3, 0})->GetColor(), Color::Black());

    arrow.OnLaunchComplete.Raise();
    for (int x = 0; x <= 3; ++x) EXPECT_EQ(Dot({x, 0})->GetColor(), dotColor) << x;
    EXPECT_EQ(tween::ActiveCount(), 0);

    // The first run has already restored the dots, so they are blackened again; otherwise a second
    // run could not be told from none.
    blacken();
    arrow.OnLaunched.Raise(true);
    arrow.OnLaunchComplete.Raise();
    RunFrame(0.1f);
    EXPECT_EQ(Dot({0, 0})->GetColor(), Color::Black());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace veltrix::board_view
