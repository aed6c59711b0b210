/*
 * Builds the shared animation curves. Each function keeps its curve in a local static, so the
 * curve is made on the first call, once even with several threads, and callers get a reference to
 * the same object until the program ends. Nothing depends on the order in which source files are
 * initialised.
 */
#include "game_services/AnimationConstants.h"

#include "game_services/AnimationCurveUtils.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::game_services::curves {

namespace {

using enum WeightedMode;
using ui::AnimationUtils;
using ui::SpringCurve;

// Over the 2 seconds of kSpringDuration this is about 60 keys a second.
constexpr int kSpringKeyCount = 120;

}  // namespace

const Curve& DefaultCurve() {
    static const Curve curve = AnimationUtils::StandardCurve();
    return curve;
}

const Curve& EaseBoth() {
    static const Curve curve = AnimationUtils::CreateCurve(0.42f, 0, 0.48f, 1);
    return curve;
}

const Curve& EaseBoth2() {
    static const Curve curve = AnimationUtils::CreateCurve(0.42f, 0, 0.58f, 1);
    return curve;
}

const Curve& EaseOut() {
    // The first key gets zero tangents and zero weights, so the curve leaves the start flat.
    static const Curve curve = AnimationCurveUtils::Create(0, 0, Both, 0.58f, 1, Out);
    return curve;
}

const Curve& EaseIn() {
    // The first key leaves flat with an out weight of 0.42; the last has tangents of 1 and zero
    // weights.
    static const Curve curve = AnimationCurveUtils::Create(0.42f, 0, Out, 1, 1, Both);
    return curve;
}

const Curve& Custom1() {
    // The start slope is -1 / 0.6, about -1.67, so the curve first dips below 0 before it rises.
    // It arrives flat, with an in weight of 0.15.
    static const Curve curve = AnimationCurveUtils::Create(0.6f, -1, Out, 0.85f, 1, In);
    return curve;
}

const Curve& Custom2() {
    static const Curve curve = AnimationCurveUtils::Create(0.64f, 0.04f, Out, 0.35f, 1, In);
    return curve;
}

const Curve& Custom3() {
    // The start slope is 1.56 / 0.34, about 4.6, which makes for a steep start.
    static const Curve curve = AnimationCurveUtils::Create(0.34f, 1.56f, Out, 0.64f, 1, Out);
    return curve;
}

const Curve& Custom4() {
    // A milder dip than Custom1: the start slope is -0.8 / 0.6, about -1.33, and the end is the
    // same.
    static const Curve curve = AnimationCurveUtils::Create(0.6f, -0.8f, Out, 0.85f, 1, In);
    return curve;
}

const Curve& Custom5() {
    static const Curve curve = AnimationUtils::CreateCurve(0.23f, 1.36f, 0.57f, 1.14f);
    return curve;
}

const Curve& Custom6() {
    static const Curve curve = AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
    return curve;
}

const Curve& Custom7() {
    static const Curve curve = AnimationUtils::CreateCurve(0.5f, -1.65f, 0.85f, 0.55f);
    return curve;
}

const Curve& Custom8() {
    static const Curve curve = AnimationUtils::CreateCurve(0.23f, 1.25f, 0.46f, 1);
    return curve;
}

const Curve& Spring1() {
    static const Curve curve = SpringCurve::CreateCurve(381.47f, 20.17f, kSpringKeyCount, kSpringDuration);
    return curve;
}

const Curve& Spring2() {
    // Shares the key count and the span with Spring1; the first two parameters alone differ.
    static const Curve curve = SpringCurve::CreateCurve(350, 18, kSpringKeyCount, kSpringDuration);
    return curve;
}

}  // namespace veltrix::game_services::curves
