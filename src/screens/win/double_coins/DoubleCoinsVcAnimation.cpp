/*
 * Moves the reward coin in and out of the window, and swaps the win screen's wallet for the
 * window's own while it is open. PlayShow resets the coin and then either fades the page in or
 * runs Arrive, which flies the coin along a curve. PlayHide sends the coin to the wallet counter
 * and brings the win screen's wallet back. That wallet's canvas group is remembered in PlayShow,
 * so that PlayHide and OnDestroy can restore it.
 */
#include "screens/win/double_coins/DoubleCoinsVcAnimation.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::screens {

namespace {

using game_services::curves::DefaultCurve;

constexpr float kFadeDuration = 0.3f;
constexpr float kFlightDuration = 0.4f;
constexpr float kStartScale = 0.5f;
constexpr float kStartRotation = 35;
constexpr float kRise = 27;

Tween FadeTo(CanvasGroup* group, float alpha, float duration = kFadeDuration) {
    return tween::Fade(group, alpha, duration).SetEase(DefaultCurve());
}

}  // namespace

Vec2 DoubleCoinsVcAnimation::GetBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

void DoubleCoinsVcAnimation::PlayShow(Action showLogic, Action onComplete) {
    showLogic();
    if (_settings.winScreenCoinsWallet) {
        _winScreenWalletCanvasGroup = _settings.winScreenCoinsWallet->GetNode()->GetOrAddComponent<CanvasGroup>();
        _winScreenWalletCanvasGroup->SetAlpha(1);
    }
    parts.canvasGroup->SetAlpha(0);
    parts.currencyItem->RestoreStartValues();
    parts.currencyItem->SetCount(_settings.StartAmount());

    const Tween show = _settings.animationOnly ? FadeTo(parts.canvasGroup, 1) : Arrive();
    show.OnComplete(std::move(onComplete));
}

Sequence DoubleCoinsVcAnimation::Arrive() {
    const CurrencyItem::Parts& coin = parts.currencyItem->parts;
    // Without a widget the coin starts at its final place, so the curve shrinks to a point and the
    // coin simply appears there.
    const Node* origin =
        _settings.coinsWidget ? _settings.coinsWidget->WalletTransform() : parts.currencyFinalPos.Get();
    // The start is captured once, while the end is read on each step and so follows a layout
    // change during the flight. The middle point makes the coin leave sideways and arrive
    // vertically.
    const auto place = [this, start = origin->Position()](float t) {
        const Vec2 end = parts.currencyFinalPos->Position();
        parts.currencyItem->GetNode()->SetPosition(GetBezierPoint(start, {end.x, start.y}, end, t));
    };
    // Puts the coin at its start now, before the sequence has made its first step.
    place(0);
    for (CanvasGroup* group : {coin.iconGroup, coin.countGroup}) {
        group->SetAlpha(0);
        group->GetNode()->SetLocalScale(kStartScale);
    }
    parts.currencyItem->SetIconRotation(kStartRotation);

    // Times are absolute within the sequence. The flight ends at 0.4 s, but the count, which
    // starts at 0.31 s, ends last, so onComplete comes after about 0.61 s.
    return Sequence::Create(this)
        .Insert(0, tween::Float(this, 0, 1, kFlightDuration, place))
        .Insert(0, FadeTo(coin.iconGroup, 1, 0.13f))
        .Insert(0, tween::Scale(coin.iconGroup->GetNode(), 1, kFlightDuration))
        .Insert(0.06f, FadeTo(parts.canvasGroup, 1))
        .Insert(0.06f, FadeTo(_winScreenWalletCanvasGroup, 0))
        .Insert(0.07f, tween::Rotate(coin.icon, 0, 0.34f).SetEase(DefaultCurve()))
        .Insert(0.31f, FadeTo(coin.countGroup, 1))
        .Insert(0.31f, tween::Scale(coin.countGroup->GetNode(), 1, kFadeDuration).SetEase(DefaultCurve()));
}

// The coin rises while the buttons fade, flies to the counter, and then the page gives way to the
// win screen's wallet. hideLogic runs after all that, so what it starts plays with that wallet
// visible again.
void DoubleCoinsVcAnimation::PlayHide(Action hideLogic, Action onComplete) {
    const auto finish = [hideLogic, onComplete] {
        hideLogic();
        onComplete();
    };
    Sequence::Create(this)
        .Append(parts.currencyItem->PlayPreFly(kRise))
        .Join(FadeTo(parts.buttonsCanvasGroup, 0))
        .Append(parts.currencyItem->PlayFlyToCounter(*parts.coinsWalletController->Target()))
        .Append(FadeTo(parts.canvasGroup, 0))
        .Join(FadeTo(_winScreenWalletCanvasGroup, 1))
        .OnComplete({this, finish});
}

void DoubleCoinsVcAnimation::OnDestroy() {
    // The window may be closed without its animation.
    if (_winScreenWalletCanvasGroup) _winScreenWalletCanvasGroup->SetAlpha(1);
}

}  // namespace veltrix::screens
