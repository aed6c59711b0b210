/*
 * Builds the tween sequences that advance the bar, open the chest and close it again. They work on
 * the widget's nodes through its accessors and share no state but what those nodes hold. The reset
 * therefore starts from what the reward leaves behind: the closed chest switched off and the
 * opened one on.
 */
#include "screens/win/coins/CoinsWidgetAnimations.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "game_services/AnimationConstants.h"
#include "screens/win/coins/CoinsProgressWidgetController.h"

namespace veltrix::screens {

using namespace game_services::curves;

namespace {

constexpr float kIncreaseDuration = 0.2f;
// Used for both chests, so that in the reset one fades out exactly as the other fades in.
constexpr float kSwapDuration = 0.3f;
constexpr float kHalfScale = 0.5f;

}  // namespace

Sequence CoinsWidgetIncreaseAnimation::Play(float to, int levelsTo, Action onComplete) {
    CoinsProgressWidgetController* const widget = _coinsWidget;
    Slider* const bar = widget->ProgressSlider();
    const auto setValue = [bar](float value) { bar->SetValue(value); };
    // The bar's value is read now, as the sequence is built, so it must already stand at its
    // starting point. The text follows as a callback, once the bar has arrived.
    const Sequence sequence =
        Sequence::Create(this)
            .Append(tween::Float(this, bar->Value(), to, kIncreaseDuration, setValue).SetEase(DefaultCurve()))
            .AppendCallback({this, [widget, levelsTo] { widget->SetLevelsText(levelsTo); }});
    sequence.OnComplete(std::move(onComplete));
    return sequence;
}

Sequence CoinsWidgetRewardAnimation::Play(Action onComplete) {
    CoinsProgressWidgetController* const widget = _coinsWidget;
    Node* const rays = widget->Rays()->GetNode();
    Node* const opened = widget->OpenedWalletIcon();
    // Run as the sequence's first step and not on the call itself: `LaunchAnimation` builds this
    // sequence before the bar has moved, and the chest would otherwise open too early.
    const auto openWallet = [widget, rays, opened] {
        widget->WalletIcon()->SetActive(false);
        opened->SetLocalScale(kHalfScale);
        opened->SetActive(true);
        rays->SetLocalScale(0);
        rays->SetLocalRotation(-18);
        rays->SetActive(true);
    };
    // The joined tweens start together with the chest's scaling, and the slowest of them, the turn
    // from -18 to -60, sets the length of the group. The rays reach full size at 0.16 s and full
    // alpha at 0.29 s, begin to fade at 0.48 s and are gone at 0.68 s, when `onComplete` runs.
    const Sequence sequence = Sequence::Create(this)
                                  .AppendCallback({this, openWallet})
                                  .Append(tween::Scale(opened, 1, kSwapDuration).SetEase(DefaultCurve()))
                                  .Join(tween::Fade(widget->Rays(), 1, 0.29f).SetEase(DefaultCurve()))
                                  .Join(tween::Scale(rays, 1.2f, 0.16f).SetEase(EaseOut()))
                                  .Join(tween::Rotate(rays, -60, 0.48f).SetEase(DefaultCurve()))
                                  .Append(tween::Fade(widget->Rays(), 0, 0.2f));
    sequence.OnComplete(std::move(onComplete));
    return sequence;
}

Sequence CoinsWidgetResetAnimation::Play(Action onComplete) {
    CoinsProgressWidgetController* const widget = _coinsWidget;
    // Size and alpha are set before the node is switched on, so the closed chest cannot flash up
    // at full size ahead of its fade.
    widget->WalletTransform()->SetLocalScale(kHalfScale);
    widget->WalletIconImage()->SetAlpha(0);
    widget->WalletIcon()->SetActive(true);
    // The text drops to 0 first. All the tweens then start together and take 0.3 s, though the
    // fill is gone after 0.05 s. The opened chest ends transparent at 0.9 of its size, with its
    // node still active.
    const Sequence sequence =
        Sequence::Create(this)
            .AppendCallback({this, [widget] { widget->SetLevelsText(0); }})
            .Append(tween::Fade(widget->ProgressBarImage(), 0, 0.05f).SetEase(Ease::Linear))
            .Join(tween::Fade(widget->OpenedWalletIconImage(), 0, kSwapDuration).SetEase(DefaultCurve()))
            .Join(tween::Scale(widget->OpenedWalletIcon(), 0.9f, kSwapDuration).SetEase(DefaultCurve()))
            .Join(tween::Scale(widget->WalletTransform(), 1, kSwapDuration).SetEase(DefaultCurve()))
            .Join(tween::Fade(widget->WalletIconImage(), 1, kSwapDuration).SetEase(DefaultCurve()));
    sequence.OnComplete(std::move(onComplete));
    return sequence;
}

}  // namespace veltrix::screens
