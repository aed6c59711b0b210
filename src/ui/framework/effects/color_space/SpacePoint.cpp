/*
 * Converts places to colours and projects them onto the flat scene.
 */
#include "ui/framework/effects/color_space/SpacePoint.h"

namespace veltrix::ui {

namespace {

// Compared with a squared distance, so a move counts from about 0.00001 units.
constexpr float kSamePlaceSquared = 9.9999994e-11f;
const Vec2 kDepthAxis{0.45f, 0.3f};

}  // namespace

Color SpacePoint::ColorAt(Vec3 position, float scale) {
    return {position.x / scale, position.y / scale, position.z / scale, 1};
}

bool SpacePoint::Differ(Vec3 first, Vec3 second) {
    return glm::dot(first - second, first - second) >= kSamePlaceSquared;
}

void SpacePoint::SetPosition(Vec3 position) {
    _position = position;
    // The place (10, 0, 10) is shown at (14.5, 3).
    GetNode()->SetLocalPosition(Vec2(position) + kDepthAxis * position.z);
}

}  // namespace veltrix::ui
