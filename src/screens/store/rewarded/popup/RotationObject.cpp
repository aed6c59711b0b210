/*
 * Spins its node with an endless sequence that starts from zero whenever the component is enabled
 * and is killed when it is disabled.
 */
#include "screens/store/rewarded/popup/RotationObject.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::screens {

void RotationObject::OnEnable() {
    _sequence.Kill();
    Node* node = GetNode();
    node->SetLocalRotation(0);
    const float half = cycleTime / 2;
    _sequence = Sequence::Create(this);
    // Two half turns, since -360 is the same orientation as the start.
    _sequence.Append(tween::Rotate(node, -180, half).SetEase(Ease::Linear))
        .Append(tween::Rotate(node, -360, half).SetEase(Ease::Linear));
    _sequence.SetLoops(-1);
    _sequence.SetRealTime();
}

void RotationObject::OnDisable() {
    _sequence.Kill();
}

}  // namespace veltrix::screens
