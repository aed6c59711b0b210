/*
 * Runs the window's entrance and exits as tweens around one screen fade. On show, the caller's
 * logic runs first, the fade clears, and the board's finished event starts the elements around it;
 * the stored completion fires after the last of them. On hide, the fade closes, either alone or as
 * part of the win sequence, and only then do the caller's hide logic and completion run, in that
 * order.
 */
#include "screens/game/window/GameWindowAnimator.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::screens {
namespace {

constexpr float kShowFadeDuration = 0.3f;
constexpr float kHideFadeDuration = 0.5f;
constexpr float kWinAnimationDelay = 0.7f;
constexpr float kBoardGradientsFadeDuration = 0.3f;

}  // namespace

void GameWindowAnimator::PlayShow(Action showLogic, Action onComplete) {
    _onShowComplete = std::move(onComplete);
    showLogic();
    _layoutController->SetFadeActive(true);
    _gameBoard->AppearAnimationFinished.Subscribe(this, &GameWindowAnimator::OnBoardAppeared);
    _layoutController->PrepareAnimatedContent();
    FadeScreen(1, 0, kShowFadeDuration).OnComplete({this, [this] { _layoutController->SetFadeActive(false); }});
    // A board appears only once; waiting for it again would leave the window without input.
    if (_gameBoard->HasAppeared()) OnBoardAppeared();
}

void GameWindowAnimator::OnBoardAppeared() {
    // `PlayShow` may call this directly while still subscribed; without this line a later event
    // would play the elements a second time.
    _gameBoard->AppearAnimationFinished.UnsubscribeAll(this);
    const std::vector<IGameWindowContentShow*> elements = _layoutController->AnimatedContent();
    const Sequence sequence = Sequence::Create(_layoutController);
    for (IGameWindowContentShow* element : elements) {
        // These start together at time zero. A separate second pass makes the others wait for the
        // longest of them: after tweens of 0.2 and 0.5 seconds, the first appended one starts at
        // 0.5.
        if (!element->AnimateAfterAppear()) sequence.Insert(0, element->AnimateAppear());
    }
    for (IGameWindowContentShow* element : elements) {
        if (element->AnimateAfterAppear()) sequence.Append(element->AnimateAppear());
    }
    // The field is emptied before the call, so a callback that starts another show does not have
    // its new completion wiped.
    sequence.OnComplete({this, [this] { std::exchange(_onShowComplete, {})(); }});
}

void GameWindowAnimator::PlayHide(Action hideLogic, Action onComplete) {
    _layoutController->SetFadeActive(true);
    const Tween hide = _playWinAnimation ? PlayHideWin() : FadeScreen(0, 1, kHideFadeDuration);
    const auto finish = [hideLogic, onComplete] {
        hideLogic();
        onComplete();
    };
    hide.OnComplete({this, finish});
}

Tween GameWindowAnimator::PlayHideWin() const {
    // The board and the emoji are lifted over the fade, so they stay visible while the rest
    // darkens.
    _layoutController->SetGameFieldOverlay();
    _layoutController->SetFadeOverlay();
    for (const Ref<CanvasGroup>& gradient : _gameBoard->FadeCanvasGroups()) {
        tween::Fade(gradient, 0, kBoardGradientsFadeDuration).SetEase(game_services::curves::DefaultCurve());
    }
    // The fade runs from 0.7 to 1.2 seconds and the board's finish starts along with it at 0.7.
    // The gradients fade outside the sequence and are gone by 0.3.
    return Sequence::Create(_layoutController->parts.screenFade)
        .AppendInterval(kWinAnimationDelay)
        .Append(FadeScreen(0, 1, kHideFadeDuration))
        .Join(_gameBoard->AnimateFinish());
}

Tween GameWindowAnimator::FadeScreen(float from, float to, float duration) const {
    // A fixed start value makes the fade independent of the alpha that an earlier one left behind.
    return tween::Fade(_layoutController->parts.screenFade, to, duration)
        .From(from)
        .SetEase(game_services::curves::DefaultCurve());
}

}  // namespace veltrix::screens
