/*
 * Gives the preparation screens their geometry and easing helpers, which keep no state between
 * calls. Bézier easings become two weighted keyframes or go on to the shared curve code, and an
 * arc between two points becomes a single cubic segment. The rest moves a pivot without moving the
 * picture and reads a sprite's pixels on a worker.
 */
#include "liveops/preparation/screen/PreparationEventAnimationUtils.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/Workers.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::preparation {

Curve PreparationEventAnimationUtils::CreateCurve(float x1, float y1, float x2, float y2) {
    // A handle becomes a slope and a weight: (0.25, 0.5) leaves the start with slope 0.5 / 0.25 =
    // 2 and weight 0.25. The zero checks avoid dividing by a handle of no width.
    const Keyframe start{0, 0, 0, x1 == 0 ? 0 : y1 / x1, 0, x1, WeightedMode::Out};
    const Keyframe end{1, 1, x2 == 1 ? 0 : (1 - y2) / (1 - x2), 0, 1 - x2, 0, WeightedMode::In};
    const Keyframe plainStart{0, 0};
    const Keyframe plainEnd{1, 1};
    if (x1 == 0 && y1 == 0) return Curve(std::vector<Keyframe>{plainStart, end});
    if (x2 == 1 && y2 == 1) return Curve(std::vector<Keyframe>{start, plainEnd});
    return ui::AnimationUtils::CreateCurve(x1, y1, x2, y2);
}

Curve PreparationEventAnimationUtils::CreateSpringCurve(float tension, float friction, int keyCount, float maxTime) {
    return ui::SpringCurve::CreateCurve(tension, friction, keyCount, maxTime);
}

bool BezierCurveHelper::TryGetBezierPointsForCurveOnCircle(Vec2 start, Vec2 end, float& radius, bool isRightSideCircle,
                                                           Vec2& centerPoint, std::vector<Vec2>& bezierPoints) {
    bezierPoints.clear();
    const Vec2 delta = end - start;
    const float distance = glm::length(delta);
    if (distance < 0.001f) {
        centerPoint = {0, 0};
        return false;
    }
    // The extra 0.001 keeps the radius above half the distance, so the square root below gets a
    // positive number.
    radius = std::max(radius, distance / 2 + 0.001f);
    const float height = std::sqrt(radius * radius - (distance / 2) * (distance / 2));
    const Vec2 side = isRightSideCircle ? Vec2(-delta.y, delta.x) : Vec2(delta.y, -delta.x);
    centerPoint = (start + end) * 0.5f + side * (height / distance);

    const Vec2 fromCenter = start - centerPoint;
    const Vec2 toCenter = end - centerPoint;
    const float startAngle = std::atan2(fromCenter.y, fromCenter.x);
    const float endAngle = std::atan2(toCenter.y, toCenter.x);
    constexpr float kPi = std::numbers::pi_v<float>;
    float sweep = endAngle - startAngle;
    // Brings the sweep into -π..π, so the path takes the short way round. From -170° to 170° the
    // raw difference is 340°, which becomes -20°.
    if (sweep > kPi) sweep = std::fmod(sweep + kPi, 2 * kPi) - kPi;
    if (sweep < -kPi) sweep = std::fmod(sweep - kPi, 2 * kPi) + kPi;
    // The standard handle length for a cubic arc, about 0.552 of the radius for a quarter circle.
    // Its sign follows the sweep, which turns both handles the right way.
    const float reach = 4.0f / 3.0f * std::tan(sweep / 4) * radius;

    bezierPoints = {end, start + reach * Vec2(-std::sin(startAngle), std::cos(startAngle)),
                    end + reach * Vec2(std::sin(endAngle), -std::cos(endAngle))};
    return true;
}

void SetPivot(Node& rect, Vec2 pivot) {
    const Vec2 position = rect.LocalPosition();
    const Vec2 size = rect.SizeDelta();
    const Vec2 old = rect.Pivot();
    const Vec2 scale = rect.LocalScale();
    rect.SetPivot(pivot);
    // Pivots are fractions of the size, so the shift is scaled into local units: a width of 100 at
    // scale 2 whose pivot goes from 0 to 0.5 moves x by 100.
    rect.SetLocalPosition(position + scale * size * (pivot - old));
}

void PaintSilhouetteAhead(const SpritePtr& picture) {
    if (picture) Workers::Run([picture] { picture->ReadPixels(); });
}

}  // namespace veltrix::preparation
