#include "game_services/AnimationConstants.h"

namespace veltrix::game_services::curves {
namespace {

TEST(AnimationCurvesTest, AllRunFromZeroToOne) {
    for (const auto curve : {DefaultCurve, EaseBoth, EaseBoth2, EaseOut, EaseIn, Custom1, Custom2, Custom3, Custom4,
                             Custom5, Custom6, Custom7, Custom8, Spring1, Spring2}) {
        EXPECT_NEAR(curve().Evaluate(0), 0, 1e-3);
        EXPECT_TRUE(std::isfinite(curve().Evaluate(0.4f)));
        EXPECT_NEAR(curve().Evaluate(1), 1, 1e-3);
    }
}

TEST(AnimationCurvesTest, OutThenInWeightsGiveTheBezierEase) {
    const Curve bezier = Curve::CubicBezier(0.6f, -1, 0.85f, 1);
    for (const float t : {0.2f, 0.5f, 0.9f}) EXPECT_NEAR(Custom1().Evaluate(t), bezier.Evaluate(t), 1e-4);
}

}  // namespace
}  // namespace veltrix::game_services::curves
