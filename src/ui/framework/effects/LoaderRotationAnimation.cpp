/*
 * Runs an endless rotation from enabling to disabling, starting each time from an upright node.
 */
#include "ui/framework/effects/LoaderRotationAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::ui {

void LoaderRotationAnimation::OnEnable() {
    _sequence.Kill();
    GetNode()->SetLocalRotation(0);
    const float half = _cycleTime / 2;
    // Each half turn takes half the cycle, 0.5 seconds for a cycle of 1. Ending at -360 matches
    // the start at 0, so the loop shows no jump.
    _sequence = Sequence::Create(this)
                    .Append(tween::Rotate(GetNode(), -180, half).SetEase(Ease::Linear))
                    .Append(tween::Rotate(GetNode(), -360, half).SetEase(Ease::Linear));
    _sequence.SetLoops(-1).SetEase(Ease::Linear).SetRealTime();
}

void LoaderRotationAnimation::OnDisable() {
    _sequence.Kill();
    if (_resetsOnDisable) GetNode()->SetLocalRotation(0);
}

}  // namespace veltrix::ui
