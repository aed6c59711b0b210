/*
 * Plays a pop-up on a canvas group from two separate tweens: a spring on the scale, and a returned
 * sequence that fades, holds and then ends the spring.
 */
#include "screens/store/currency/PopUpAnimation.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::screens {

namespace curves = game_services::curves;

Sequence PlayPopUp(CanvasGroup& group, float delay, const Curve& spring, float hold) {
    Node* node = group.GetNode();
    group.SetAlpha(0);
    node->SetLocalScale(0.5f);
    node->SetActive(true);

    // The sequence's delay does not reach this tween, so it carries the same one. With a hold of
    // 0.3 the spring is settled 0.1 + 0.3 = 0.4 seconds after the delay.
    const Tween scale = tween::Scale(node, 1, curves::kSpringDuration).SetEase(spring).SetDelay(delay);
    const auto settle = [node, scale] {
        scale.Kill();
        node->SetLocalScale(1);
    };
    const Sequence sequence = kit::SequenceOf(group);
    sequence.Append(tween::Fade(&group, 1, 0.1f).SetEase(curves::DefaultCurve()))
        .AppendInterval(hold)
        .SetDelay(delay)
        .OnComplete({node, settle});
    return sequence;
}

}  // namespace veltrix::screens
