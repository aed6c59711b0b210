/*
 * Checks, without drawing, the geometry and colours that the drawing and the taps rely on. An
 * arrow is a path of points plus a list of breaks, the indexes of points reached by a jump, and a
 * jump adds nothing to any length. Distance slides the arrow along its body and then along the
 * flight path set for it. Cells count y downwards while the points of a path use world
 * coordinates, so the cell (3, -2) appears as the point (3, 2). The colour tests cover the two
 * halves of an arrow and the palette.
 */
#include <limits>

#include "board_view/arrows/ArrowPathBuilder.h"
#include "board_view/arrows/ArrowTailTrack.h"
#include "board_view/arrows/ArrowTwoSidedSplit.h"
#include "board_view/arrows/TwoSidedArrowTap.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "board_view/colors/TwoSidedArrowColors.h"
#include "game_data/settings/GameScreenColorsConfig.h"
#include "levels/description/ArrowColorsProvider.h"
#include "support/board_view/ArrowStage.h"
#include "support/engine/EngineTest.h"

namespace veltrix::board_view {
namespace {

struct ArrowModelTest : test::EngineTest, test::ArrowStage {};

// Compares points within 1e-4 but breaks exactly, and prints the actual points so that a failure
// shows the whole path.
MATCHER_P(IsLine, expected, "") {
    const auto isNear = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4f; };
    for (const Vec2& point : arg.points) *result_listener << "(" << point.x << ", " << point.y << ") ";
    return std::ranges::equal(arg.points, expected.points, isNear) && arg.breaks == expected.breaks;
}

// The body is five long. Tail and head are found separately, at the distance and at the distance
// plus the length. At 4 with length 5 on the portal flight, the tail is at (3, 1) and the head at
// 9: the way reaches (3, 4) at 7, jumps to (10, 0) for nothing and spends the last 2 getting to
// (12, 0). Without a flight path the head goes straight on, and below zero the tail stays at the
// start while the head draws back.
TEST_F(ArrowModelTest, SlidesAndTrimsAlongItsBodyAndFlight) {
    // The flight starts where the body ends, at (3, 2); break 2 marks (10, 0) as the landing point
    // of the jump.
    const Polyline portal{{{3, 2}, {3, 4}, {10, 0}, {210, 0}}, {2}};
    const struct {
        float distance;
        float length;
        Polyline flight;
        Polyline expected;
    } cases[] = {
        {1, 5, {}, {{{1, 0}, {3, 0}, {3, 3}}}},
        {-1, 5, {}, {{{0, 0}, {3, 0}, {3, 1}}}},
        {6, 5, {}, {{{3, 3}, {3, 8}}}},
        {0, 0, {}, {{{0, 0}, {0, 0}}}},
        {0, 4, {}, {{{0, 0}, {3, 0}, {3, 1}}}},
        {0, 7, {}, {{{0, 0}, {3, 0}, {3, 4}}}},
        {4, 5, portal, {{{3, 1}, {3, 4}, {10, 0}, {12, 0}}, {2}}},
        {6, 5, portal, {{{3, 3}, {3, 4}, {10, 0}, {14, 0}}, {2}}},
        {4, 2, portal, {{{3, 1}, {3, 3}}}},
        {8, 5, portal, {{{11, 0}, {16, 0}}}},
    };
    for (const auto& [distance, length, flight, expected] : cases) {
        ArrowModel& model = Add({{0, 0}, {3, 0}, {3, -2}}).Model();
        model.SetLaunchFlightPath(flight.points, flight.breaks);
        model.SetLength(length);
        model.SetDistance(distance);
        EXPECT_THAT(model.Path(), IsLine(expected)) << distance << " " << length;
    }
}

TEST_F(ArrowModelTest, FlipMovesTheJumpWithThePoints) {
    ArrowModel& model = AddRuns({{{0, 0}, {2, 0}, {2, 1}}, {{7, 5}, {7, 7}}}, 0, true).Model();
    const Polyline atRest = model.Path();
    // 2 + 1 + 2 for the straight pieces; the jump from (2, 1) to (7, 5) is not measured.
    EXPECT_EQ(model.OriginalLength(), 5);
    EXPECT_EQ(model.SegmentBreaks(), std::vector{3});

    model.FlipDirection();
    // With five points, the break at 3 becomes 5 - 3 = 2. It still names the first point after the
    // jump, now seen from the other end.
    EXPECT_EQ(model.SegmentBreaks(), std::vector{2});
    EXPECT_EQ(model.HeadDot(), Dot({0, 0}));
    EXPECT_EQ(model.HeadDirection(), Vec2(-1, 0));
    model.SetDistance(1);
    // The tail has moved one cell along the run that used to be the last, the head one cell beyond
    // (0, 0), and the jump keeps its index.
    EXPECT_THAT(model.Path(), IsLine(Polyline{{{7, -6}, {7, -5}, {2, -1}, {2, 0}, {-1, 0}}, {2}}));

    model.SetDistance(0);
    model.FlipDirection();
    EXPECT_EQ(model.Path(), atRest);
}

TEST_F(ArrowModelTest, ListsItsDotsInWalkingOrder) {
    const ArrowModel& model = AddRuns({{{0, 0}, {0, 2}}, {{5, 5}, {5, 7}}}).Model();
    // The list runs from the first point of the path to the last, and GetOrderedDotsFromTail is
    // its reverse. It holds (0, 2), where the jump starts, but not (5, 5), where it lands.
    DotList expected{Dot({0, 0}), Dot({0, 1}), Dot({0, 2}), Dot({5, 6}), Dot({5, 7})};
    EXPECT_EQ(model.GetOrderedDotsFromHead(), expected);
    std::ranges::reverse(expected);
    EXPECT_EQ(model.GetOrderedDotsFromTail(), expected);
    // One point makes no path, and building such an arrow throws.
    EXPECT_THROW(Add({{1, 1}}), std::out_of_range);

    // A cell without a dot cuts off the rest of its straight piece only.
    const DotList corners{Dot({0, 10}), Dot({0, 13}), Dot({2, 13})};
    const DotList dots{Dot({0, 10}), Dot({0, 11}), Dot({0, 13}), Dot({1, 13}), Dot({2, 13})};
    // The dot at (0, 12) is missing, so the first piece stops at (0, 11). (0, 13) is dropped with
    // it although it has a dot, and the next piece begins one cell further on.
    expected = {Dot({0, 10}), Dot({0, 11}), Dot({1, 13}), Dot({2, 13})};
    EXPECT_EQ(ArrowPathBuilder::GetOrderedDotsFromHead(dots, corners), expected);
    std::ranges::reverse(expected);
    EXPECT_EQ(ArrowPathBuilder::GetOrderedDotsFromTail(dots, corners), expected);
    // A single corner spans no piece, so the result is empty whatever dots there are.
    EXPECT_TRUE(ArrowPathBuilder::GetOrderedDotsFromHead(dots, {corners[0]}).empty());
}

TEST_F(ArrowModelTest, AnnouncesOnlyChangesThatShow) {
    int changes = 0;
    ArrowModel& plain = Add({{0, 0}, {2, 0}}).Model();
    ArrowModel& coloured = Add({{0, 1}, {2, 1}}, 2).Model();
    for (ArrowModel* model : {&plain, &coloured}) {
        model->OnChanged.Subscribe(this, [&](ArrowModel&) { ++changes; });
        // The next float or so above 2, near enough to the present length to count as no change.
        model->SetLength(2.0000002f);
        model->ChangeArrowState(ArrowState::Mistake);
    }
    // Of the four calls just one is announced: the coloured arrow turns dashed by the mistake, the
    // plain one does not.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(plain.IsDashed());
    EXPECT_TRUE(coloured.IsDashed());
}

TEST_F(ArrowModelTest, TapSideGoesByPathLengthAndIgnoresJumps) {
    const ArrowController& arrow = AddRuns({{{0, 0}, {3, 0}}, {{20, 0}, {21, 0}}}, 0, true);
    // The runs measure 3 + 1 = 4, so the sides meet at 2, and a tap there already counts as the
    // head's. A tap at 9 is nearest to (3, 0), at length 3, so it is on the head side; measuring
    // the jump too would move the middle to 10.5 and put it on the tail side.
    for (const auto& [x, isTail] : {std::pair{-1.0f, true}, {1.9f, true}, {2.0f, false}, {9.0f, false}}) {
        const auto tap = TwoSidedArrowTap::From(arrow, {x, 0.2f});
        EXPECT_EQ(tap.IsTailSide(), isTail) << x;
        EXPECT_EQ(tap.Direction(), Vec2(isTail ? -1 : 1, 0));
        EXPECT_EQ(tap.Position(), Vec2(isTail ? 0 : 21, 0));
    }
    // Segment i is a jump when point i + 1 is reached by one; a jump never measures nor stands nearest.
    Polyline jumped;
    for (const auto& [point, isJump] :
         {std::pair{Vec2(0, 0), false}, {{1, 0}, false}, {{10, 0}, true}, {{13, 0}, false}}) {
        jumped.Append(point, isJump);
    }
    const std::pair<int, bool> segments[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& [segment, isBreak] : segments)
        EXPECT_EQ(ArrowTwoSidedSplit::IsBreakSegment(jumped, segment), isBreak);
    EXPECT_FALSE(ArrowTwoSidedSplit::IsBreakSegment(Polyline{{{0, 0}, {1, 0}}, {}}, 0));
    // Half of 1 + 3, without the 9 that the jump spans.
    EXPECT_EQ(ArrowTwoSidedSplit::TailHalfLength(jumped), 2);
    // The tap is about 4.1 from (1, 0) and 5.1 from (10, 0), so it counts as length 1, below the
    // half of 2.
    EXPECT_TRUE(ArrowTwoSidedSplit::IsPointOnTailSide(jumped, {5, 1})) << "nearest to the jump's ends, not the jump";
    // A path of one point has no length to halve and so no tail side.
    EXPECT_FALSE(ArrowTwoSidedSplit::IsPointOnTailSide(Polyline{{{0, 0}}, {}}, {0, 0}));

    // A one-sided arrow leaves by its head even when tapped on its tail.
    const TwoSidedArrowTap oneSided = TwoSidedArrowTap::From(Add({{0, 1}, {3, 1}}), {0, 1});
    EXPECT_FALSE(oneSided.IsTailSide());
    EXPECT_EQ(oneSided.Position(), Vec2(3, 1));
    EXPECT_EQ(oneSided.Direction(), Vec2(1, 0));
}

TEST_F(ArrowModelTest, TwoSidedColoursMeetInABandAtHalfTheLength) {
    const TwoSidedArrowColorsData halves{.head = Color::Hex(0xFF0000), .tail = Color::Hex(0x0000FF)};
    const Color middle = Lerp(halves.tail, halves.head, 0.5f);
    // For a length of 4 and a band of 1 the mix runs from 1.5 to 2.5 and is even at 2. Without a
    // band the head colour starts exactly at 2. An arrow of no length takes the head colour
    // throughout, where a band around 0 would give a mix.
    const struct {
        float totalLength;
        float bandWidth;
        float pathLength;
        Color expected;
    } cases[] = {
        {0, 1, 0, halves.head},
        {0, 1, 5, halves.head},
        {4, 0, 1.99f, halves.tail},
        {4, 0, 2, halves.head},
        {4, 1, 1.5f, halves.tail},
        {4, 1, 2, middle},
        {4, 1, 2.5f, halves.head},
        {4, 1, 3, halves.head},
        // No length at all is the smallest positive float, not just 0.
        {std::numeric_limits<float>::denorm_min(), 1, 0, halves.head},
    };
    for (const auto& [totalLength, bandWidth, pathLength, expected] : cases) {
        const TwoSidedArrowColors colors{halves, totalLength, bandWidth};
        EXPECT_EQ(colors.ColorAt(pathLength), expected) << totalLength << " " << bandWidth << " " << pathLength;
    }

    // Each state's halves are the configured colours, head and tail each in its place.
    const game_data::GameScreenColorsConfig config;
    // A green that no expected half uses, so it shows up exactly where the arrow's own colour is
    // taken.
    const Color own = Color::Hex(0x00FF00);
    ArrowModel& twoSided = Add({{0, 0}, {2, 0}}, 3, true).Model();
    const TwoSidedArrowColorsData standing{.head = config.purpleHeart, .tail = config.darkOrange};
    EXPECT_EQ(TwoSidedArrowColors::Resolve(twoSided, own), standing) << "never its own colour";
    const std::pair<ArrowState, TwoSidedArrowColorsData> states[] = {
        {ArrowState::Mistake, {.head = config.milanoRed, .tail = config.luminousRed3}},
        {ArrowState::Solved, {.head = config.toryBlue, .tail = config.lightBlue}},
    };
    for (const auto& [state, halves] : states) {
        EXPECT_EQ(GameScreenColorsProvider::GetTwoSidedColors(state), halves) << static_cast<int>(state);
    }
    twoSided.SetHalfColorsReversed(true);
    EXPECT_EQ(TwoSidedArrowColors::Resolve(twoSided, own), standing.Reversed());
    // A hint paints both halves alike, so the reversal set above no longer matters.
    twoSided.ChangeArrowState(ArrowState::Hint);
    const Color hint = config.lightBlue;
    EXPECT_EQ(TwoSidedArrowColors::Resolve(twoSided, own), (TwoSidedArrowColorsData{hint, hint}));
    // A single colour outranks both the hint state and the two halves. A one-sided arrow gets the
    // same result without the flag.
    twoSided.SetUseSingleColor(true);
    EXPECT_EQ(TwoSidedArrowColors::Resolve(twoSided, own), (TwoSidedArrowColorsData{own, own}));
    EXPECT_EQ(TwoSidedArrowColors::Resolve(Add({{0, 1}, {2, 1}}, 3).Model(), own), (TwoSidedArrowColorsData{own, own}));
}

// Entry 0 is the plain arrow; the level's colour indexes count from 1, and one the palette lacks draws plain.
TEST_F(ArrowModelTest, AnArrowsColourIndexPicksItsPaletteEntryAndAnUnknownOneThePlainColour) {
    const game_data::GameScreenColorsConfig config;
    const GameScreenColorsData& colors = GameScreenColorsProvider::Data();
    // The provider counts from 0 and arrows from 1, so this is the colour of arrow index 1.
    const Color first = levels::ArrowColorsProvider::TryGetByIndex(0)->color;
    // If the first colour were the plain one, the cases below could not tell a hit from the
    // fallback.
    ASSERT_NE(first, config.pearlNightBlue);
    const std::pair<int, Color> cases[] = {
        {0, config.pearlNightBlue},
        {1, first},
        {levels::ArrowColorsProvider::kCount,
         levels::ArrowColorsProvider::TryGetByIndex(levels::ArrowColorsProvider::kCount - 1)->color},
        {levels::ArrowColorsProvider::kCount + 1, config.pearlNightBlue},
        {-1, config.pearlNightBlue},
    };
    for (const auto& [index, expected] : cases) EXPECT_EQ(colors.GetDefaultArrowColor(index), expected) << index;
    EXPECT_EQ(Add({{0, 0}, {2, 0}}, 1).Model().GetColor(), first);
}

TEST_F(ArrowModelTest, TailTrackIsMitredAndJumpsForFree) {
    ArrowModel& model = Add({{0, 0}, {3, 0}, {3, -2}}).Model();
    model.SetLaunchFlightPath({{3, 2}, {3, 4}, {10, 0}, {210, 0}}, {2});
    // The track joins body and flight into one line of five segments. GetPoint takes the length
    // along it and a shift to the left; below 0 it runs straight back from the tail, and at 8 it
    // is one past the jump, at x = 11.
    const ArrowTailTrack track(model);
    EXPECT_EQ(track.GetPoint(-1, 0).position, Vec2(-1, 0));
    // At the turn both shifted lines count: 0.5 above the first segment and 0.5 to the left of the
    // second, which meet at (2.5, 0.5).
    EXPECT_EQ(track.GetPoint(3, 0.5f).position, Vec2(2.5f, 0.5f));
    EXPECT_NEAR(track.GetPoint(8, 0).position.x, 11, 1e-4);

    ASSERT_EQ(track.SegmentCount(), 5);
    EXPECT_TRUE(track.GetSegment(3).isJump);
    EXPECT_FALSE(track.GetSegment(1).isJump);

    Polyline joints;
    // Collects the joints passed between the start and length 8. The start itself is not among
    // them, and the break moves to 3, the place of (10, 0) in this list.
    track.Collect(8, 0, joints);
    EXPECT_THAT(joints, IsLine(Polyline{{{3, 0}, {3, 2}, {3, 4}, {10, 0}}, {3}}));
    // Shifted to the left: mitred at the turn, and each end of the jump by the side of its own segment.
    track.Collect(8, 0.5f, joints);
    EXPECT_THAT(joints, IsLine(Polyline{{{2.5f, 0.5f}, {2.5f, 2}, {2.5f, 4}, {10, 0.5f}}, {3}}));
    track.Collect(0, 0.5f, joints);
    EXPECT_THAT(joints, IsLine(Polyline{}));

    // A way that turns back has no mitre to meet: the shift is to the left of the segment itself.
    ArrowModel& reversing = Add({{0, 5}, {3, 5}}).Model();
    reversing.SetLaunchFlightPath({{3, -5}, {1, -5}}, {});
    const ArrowTailTrack back(reversing);
    // The two directions are parallel, so their shifted lines never cross. At the joint the
    // arriving segment decides, and left of it is up; one further on the way leads back, and left
    // is down.
    EXPECT_EQ(back.GetPoint(3, 0.5f).position, Vec2(3, -4.5f));
    EXPECT_EQ(back.GetPoint(4, 0.5f).position, Vec2(2, -5.5f));
}

}  // namespace
}  // namespace veltrix::board_view
