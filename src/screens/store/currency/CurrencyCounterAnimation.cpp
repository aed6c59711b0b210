/*
 * Runs a linear integer tween that hands its steps to the counter, or gives an empty sequence when
 * there is none.
 */
#include "screens/store/currency/CurrencyCounterAnimation.h"

#include "engine/tween/Tweens.h"

namespace veltrix::screens {

Sequence CurrencyCounterAnimation::Play(int from, int to, float duration) const {
    if (!_counter) return {};
    // The tween holds this reference and not `this`, which may be a temporary.
    const Ref counter = _counter;
    const auto show = [counter](int amount) { counter->UpdateCount(amount); };
    const Tween count = tween::ToInt(counter, [from] { return from; }, show, to, duration).SetEase(Ease::Linear);
    return Sequence::Create(counter->SceneObject()).Append(count);
}

}  // namespace veltrix::screens
