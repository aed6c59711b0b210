/*
 * Builds the easing curves that the widgets share and answers whether their log tag is on. Each
 * accessor makes its curve on the first call, in a local static, and later returns the same
 * object, so a reference to it may be kept.
 */
#include "ui/widgets/framework/Constants.h"

#include "core/diagnostics/KLog.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::widgets {

namespace {

constexpr int kSpringKeyCount = 10;

}  // namespace

Curve Constants::CreateCurve(float x1, float y1, float x2, float y2) {
    std::vector<Keyframe> keys = Curve::CubicBezier(x1, y1, x2, y2).Keys();
    // A handle of no length has no direction, so its end is left flat.
    if (x1 == 0 && y1 == 0) keys.front() = {0, 0};
    // The comparison is exact, so a handle merely close to its end is not flattened. `QuilInCurve`
    // ends on (1, 1) and takes this branch; `QuilOutCurve` starts on (0, 0) and takes the one
    // above. The other Bézier curves here keep both end keys as they were made.
    if (x2 == 1 && y2 == 1) keys.back() = {1, 1};
    return Curve(std::move(keys));
}

const Curve& Animations::DefaultCurve() {
    static const Curve curve = CreateCurve(0.25f, 0.1f, 0.25f, 1);
    return curve;
}

const Curve& Animations::AdBadgeScaleCurve() {
    static const Curve curve = CreateCurve(0.25f, 0.1f, 0.64f, 1.59f);
    return curve;
}

const Curve& Animations::QuilOutCurve() {
    static const Curve curve = CreateCurve(0, 0, 0.58f, 1);
    return curve;
}

const Curve& Animations::QuilInCurve() {
    static const Curve curve = CreateCurve(0.42f, 0, 1, 1);
    return curve;
}

const Curve& Animations::CustomCurve1() {
    static const Curve curve = CreateCurve(0.64f, 0.04f, 0.35f, 1);
    return curve;
}

const Curve& Animations::CustomCurve2() {
    static const Curve curve = CreateCurve(0.4f, 0, 0.2f, 1);
    return curve;
}

const Curve& Animations::CustomCurve3() {
    static const Curve curve = CreateCurve(0.6f, -1, 0.85f, 1);
    return curve;
}

const Curve& Animations::CustomCurve4() {
    static const Curve curve = CreateCurve(0.6f, 0.1f, 0.85f, 1);
    return curve;
}

const Curve& Animations::SpringCurve1() {
    static const Curve curve = ui::SpringCurve::CreateCurve(200, 16, kSpringKeyCount, kSpringCurveDuration);
    return curve;
}

const Curve& Animations::SpringCurve2() {
    static const Curve curve = ui::SpringCurve::CreateCurve(330, 16, kSpringKeyCount, kSpringCurveDuration);
    return curve;
}

bool Logs::IsLog() {
    return core::KLog::IsLog(kTag);
}

}  // namespace veltrix::widgets
