/*
 * Plays a popup's opening and closing as parallel tweens on its background and content, each of
 * which is optional. One tween in each direction carries the completion: the content's scaling on
 * show, the background's fade on hide. A missing carrier is replaced by an immediate call on show
 * and by a timed call on hide, so the window's flow still goes on.
 */
#include "liveops/daily_challenge/widgets/PopupDefaultAnimation.h"

#include "engine/tween/Tweens.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::daily_challenge {

PopupDefaultAnimation::PopupDefaultAnimation()
    : _showCurve(ui::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f)),
      _hideCurve(ui::AnimationUtils::CreateCurve(0.64f, 0.04f, 0.35f, 1)) {}

void PopupDefaultAnimation::PlayShow(Action showLogic, Action onComplete) {
    // Runs before any tween is created, so the popup's own show step comes ahead of the animation.
    showLogic();
    Node* link = GetNode();
    if (_background) {
        tween::Fade(_background, kBackgroundOpacity, kBackgroundShowOpacityDelay)
            .From(0)
            .SetEase(Ease::Linear)
            .SetRealTime()
            .SetLink(link);
    }
    if (_contentCanvasGroup) {
        tween::Fade(_contentCanvasGroup, 1, kContentShowOpacityDelay)
            .From(0)
            .SetEase(Ease::Linear)
            .SetRealTime()
            .SetLink(link);
    }
    // With no scaling to wait for, completion comes at once, even if the fades above are still
    // running.
    if (!_contentTransform) {
        onComplete();
        return;
    }
    // At 0.4 seconds this outlasts the fades of 0.3 and 0.25, so completion arrives after all
    // three.
    tween::Scale(_contentTransform.Get(), 1, kContentShowScalingDelay)
        .From(kContentShowScalingValue)
        .SetEase(Easing(_showCurve))
        .SetRealTime()
        .SetLink(link)
        .OnComplete(std::move(onComplete));
}

void PopupDefaultAnimation::PlayHide(Action hideLogic, Action onComplete) {
    Node* link = GetNode();
    if (_contentCanvasGroup) {
        tween::Fade(_contentCanvasGroup, 0, kContentHideOpacityDelay).SetEase(Ease::Linear).SetRealTime().SetLink(link);
    }
    if (_contentTransform) {
        tween::Scale(_contentTransform.Get(), kContentHideScalingValue, kContentHideScalingDelay)
            .SetEase(Easing(_hideCurve))
            .SetRealTime()
            .SetLink(link);
    }
    // Hiding comes last, after the animation, and before the completion. Both branches below share
    // this step and the same 0.3 seconds, which outlasts the content's 0.2.
    const auto finish = [hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
        hideLogic();
        onComplete();
    };
    if (!_background) {
        // The background's fade sets the pace; without one the content's is waited for.
        tween::DelayedCall(kBackgroundHideOpacityDelay, {this, finish}).SetRealTime().SetLink(link);
        return;
    }
    tween::Fade(_background, 0, kBackgroundHideOpacityDelay)
        .SetEase(Ease::Linear)
        .SetRealTime()
        .SetLink(link)
        .OnComplete({this, finish});
}

}  // namespace veltrix::daily_challenge
