#include "ui/framework/effects/LoaderRotationAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::ui {

void LoaderRotationAnimation::OnEnable() {
    GetNode()->SetLocalRotation(0);
    // Angles here are plain degrees, so one linear turn to -360 is the two half turns that a rotation by orientation
    // would need.
    _spin = tween::Rotate(GetNode(), -360, _cycleTime).SetEase(Ease::Linear).SetLoops(-1).SetRealTime();
}

void LoaderRotationAnimation::OnDisable() {
    _spin.Kill();
    if (_resetsOnDisable) GetNode()->SetLocalRotation(0);
}

}  // namespace veltrix::ui
