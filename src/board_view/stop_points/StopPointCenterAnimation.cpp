/*
 * Scales the centre away after a delay and back at once, each tween replacing the last.
 */
#include "board_view/stop_points/StopPointCenterAnimation.h"

#include "engine/tween/Tweens.h"

namespace veltrix::board_view {
namespace {

constexpr float kDuration = 0.2f;
constexpr float kHideDelay = 0.25f;

}  // namespace

void StopPointCenterAnimation::HideDelayed() {
    _tween.Kill();
    _tween = tween::Scale(GetNode(), 0.0f, kDuration).SetDelay(kHideDelay);
}

void StopPointCenterAnimation::Show() {
    // During the hide's delay the size is still full, so an active tween must be checked too.
    if (GetNode()->LocalScale() == _startScale && !_tween.IsActive()) return;
    _tween.Kill();
    _tween = tween::Scale(GetNode(), _startScale, kDuration);
}

void StopPointCenterAnimation::Reset() {
    _tween.Kill();
    GetNode()->SetLocalScale(_startScale);
}

}  // namespace veltrix::board_view
