/*
 * Checks that the named easing curves start at 0 and end at 1, and that two-key curves get their
 * tangents and weights from the control points they are built with. Curves are compared by value
 * at sample times and by the raw fields of their keys.
 */
#include <gmock/gmock.h>

#include "game_services/AnimationConstants.h"
#include "game_services/AnimationCurveUtils.h"

namespace veltrix::game_services::curves {
namespace {

TEST(AnimationCurvesTest, AllRunFromZeroToOne) {
    for (const auto curve : {DefaultCurve, EaseBoth, EaseBoth2, EaseOut, EaseIn, Custom1, Custom2, Custom3, Custom4,
                             Custom5, Custom6, Custom7, Custom8, Spring1, Spring2}) {
        EXPECT_NEAR(curve().Evaluate(0), 0, 1e-3);
        // Between the ends a curve may leave the range from 0 to 1, so the middle is checked for a
        // finite value alone.
        EXPECT_TRUE(std::isfinite(curve().Evaluate(0.4f)));
        EXPECT_NEAR(curve().Evaluate(1), 1, 1e-3);
    }
}

TEST(AnimationCurvesTest, OutThenInWeightsGiveTheBezierEase) {
    const Curve bezier = Curve::CubicBezier(0.6f, -1, 0.85f, 1);
    for (const float t : {0.2f, 0.5f, 0.9f}) EXPECT_NEAR(Custom1().Evaluate(t), bezier.Evaluate(t), 1e-4);
}

TEST(AnimationCurvesTest, AKeyIsShapedByItsOwnPointAndModeAlone) {
    const auto sides = [](const Keyframe& key) {
        return std::vector{key.inTangent, key.outTangent, key.inWeight, key.outWeight};
    };
    // The ease-out's first point is the origin, weighted on both sides: flat and weightless.
    EXPECT_THAT(sides(EaseOut().Keys()[0]), testing::Each(0.0f));
    EXPECT_EQ(EaseOut().Keys()[0].weightedMode, WeightedMode::Both);
    // A control point becomes a slope and a weight: (0.6, -1) gives -1 / 0.6 with weight 0.6, and
    // (0.85, 1) is level with the end, so slope 0 with weight 1 - 0.85.
    EXPECT_THAT(sides(Custom1().Keys()[0]), testing::Pointwise(testing::FloatEq(), {0.0f, -1 / 0.6f, 0.0f, 0.6f}));
    EXPECT_THAT(sides(Custom1().Keys()[1]), testing::Pointwise(testing::FloatEq(), {0.0f, 0.0f, 1 - 0.85f, 0.0f}));

    // Without a weighted mode the points are ignored, which leaves both keys flat.
    const Curve flat = AnimationCurveUtils::Create(0.3f, 0.7f, WeightedMode::None, 0.6f, 0.2f, WeightedMode::None);
    for (const Keyframe& key : flat.Keys()) {
        EXPECT_THAT(sides(key), testing::Each(0.0f));
        EXPECT_EQ(key.weightedMode, WeightedMode::None);
    }
    EXPECT_EQ(flat.Keys()[0].value, 0);
    EXPECT_EQ(flat.Keys()[1].time, 1);
    EXPECT_EQ(flat.Keys()[1].value, 1);
}

}  // namespace
}  // namespace veltrix::game_services::curves
