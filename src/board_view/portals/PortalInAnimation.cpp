/*
 * Both scalings replace the running tween and aim at a fixed size taken from the start scale, so
 * repeated swells do not add up.
 */
#include "board_view/portals/PortalInAnimation.h"

#include "engine/tween/Tweens.h"

namespace veltrix::board_view {
namespace {

constexpr float kSwell = 1.2f;
constexpr float kDuration = 0.1f;

}  // namespace

void PortalInAnimation::PlayScaleUp() {
    ScaleTo(_startScale * kSwell);
}

void PortalInAnimation::ScaleTo(float scale) {
    _scaleTween.Kill(true);
    _scaleTween = tween::Scale(GetNode(), scale, kDuration).SetEase(Ease::InOutQuad);
}

}  // namespace veltrix::board_view
