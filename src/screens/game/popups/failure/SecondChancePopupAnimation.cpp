/*
 * Fades and scales a failure popup in and out. Showing puts the parts into their small,
 * transparent look and animates them to full; hiding runs the other way and then restores the full
 * look. Both share SetLook for instant changes and AnimateTo for gradual ones.
 */
#include "screens/game/popups/failure/SecondChancePopupAnimation.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::screens {
namespace {

constexpr float kSmallScale = 0.5f;
constexpr float kShowDuration = 0.4f;
constexpr float kBackgroundHideDuration = 0.3f;
constexpr float kContentHideDuration = 0.2f;

}  // namespace

void SecondChancePopupAnimation::PlayShow(Action showLogic, Action onComplete) {
    // The content is filled in first, before the parts take their starting look.
    showLogic();
    SetLook(0, 0, kSmallScale);
    AnimateTo(_backgroundStartColor.a, kShowDuration, 1, 1, kShowDuration, game_services::curves::Custom5())
        .OnComplete(std::move(onComplete));
}

void SecondChancePopupAnimation::PlayHide(Action hideLogic, Action onComplete) {
    const auto finish = [this, hideLogic, onComplete] {
        // The full look comes back before hideLogic runs, so the parts are not left small and
        // transparent after hiding.
        SetLook(_backgroundStartColor.a, 1, 1);
        hideLogic();
        onComplete();
    };
    AnimateTo(0, kBackgroundHideDuration, 0, kSmallScale, kContentHideDuration, game_services::curves::EaseOut())
        .OnComplete({this, finish});
}

void SecondChancePopupAnimation::SetLook(float backgroundAlpha, float contentAlpha, float scale) {
    parts.background->SetColor(_backgroundStartColor.WithAlpha(backgroundAlpha));
    parts.canvasGroup->SetAlpha(contentAlpha);
    for (const Ref<Node>& node : parts.scaledContent) node->SetLocalScale(scale);
}

Sequence SecondChancePopupAnimation::AnimateTo(float backgroundAlpha, float backgroundDuration, float contentAlpha,
                                               float scale, float contentDuration, const Curve& curve) {
    const Sequence sequence = Sequence::Create(this);
    // Everything starts at 0 and runs side by side, so the longest tween sets the length: on
    // hiding, the content is gone after 0.2 while the background fades until 0.3.
    sequence.Insert(0, tween::Fade(parts.background, backgroundAlpha, backgroundDuration).SetEase(curve));
    sequence.Insert(0, tween::Fade(parts.canvasGroup, contentAlpha, contentDuration).SetEase(curve));
    for (const Ref<Node>& node : parts.scaledContent) {
        sequence.Insert(0, tween::Scale(node, scale, contentDuration).SetEase(curve));
    }
    return sequence;
}

}  // namespace veltrix::screens
