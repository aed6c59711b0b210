/*
 * Creates one endless tween on the first enable, adding _degreePerSecond per one-second loop;
 * later enables resume it.
 */
#include "screens/win/effects/RotatingScript.h"

#include "engine/tween/Tweens.h"

namespace veltrix::screens {

void RotatingScript::OnEnable() {
    if (!_tween) {
        _tween = tween::Rotate(GetNode(), _degreePerSecond, 1).SetEase(Ease::Linear);
        _tween.SetLoops(-1, LoopType::Incremental);
    }
    _tween.Play();
}

}  // namespace veltrix::screens
