#include "screens/menu/me/DynamicTimer.h"

#include "engine/tween/Tweens.h"

namespace veltrix::screens {

void DynamicTimer::OnEnable() {
    if (!_arrowDynamic) return;
    _animationSequence.Kill();
    _arrowDynamic->SetLocalRotation(0);
    Sequence sequence = Sequence::Create(this);
    // The last quarter ends at -360, which is 0, so that the hand keeps turning one way.
    for (const float angle : {-90.f, -180.f, -270.f, -360.f}) {
        sequence.AppendInterval(_quarterDelay)
            .Append(tween::Rotate(_arrowDynamic.Get(), angle, _quarterDuration).SetEase(_quarterEase));
    }
    _animationSequence = sequence;
    _animationSequence.SetLoops(-1, LoopType::Restart).SetRealTime(_isIndependentUpdate);
}

}  // namespace veltrix::screens
