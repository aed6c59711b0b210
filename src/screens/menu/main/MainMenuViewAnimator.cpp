/*
 * Runs each showing or hiding of the main menu as one tween sequence, replacing the one before it.
 * `Initialize` must come first, since both directions use its canvas groups. The window's own
 * logic runs before the fade in but after the fade out, so the content is still there while it
 * fades.
 */
#include "screens/menu/main/MainMenuViewAnimator.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "screens/store/menu/MainMenuFreeGiftTooltipController.h"

namespace veltrix::screens {

void MainMenuViewAnimator::Initialize(CanvasGroup* content, CanvasGroup* tabBar, std::function<bool()> wasShownBefore,
                                      MainMenuFreeGiftTooltipController* freeGiftTooltip) {
    _freeGiftTooltip = freeGiftTooltip;
    _content = content;
    _tabBar = tabBar;
    _wasShownBefore = std::move(wasShownBefore);
}

void MainMenuViewAnimator::PlayShow(Action showLogic, Action onComplete) {
    showLogic();
    FinalizeAnimation();
    _tween = Sequence::Create(_content->GetNode());
    const auto showTooltip = [this, onComplete] {
        // Without a tooltip the showing ends with the fade; with one, the tooltip is handed the
        // completion.
        if (!_freeGiftTooltip) return onComplete();
        _freeGiftTooltip->Show(onComplete);
    };
    Fade(0, 1, kShowFadeDuration, {this, showTooltip});
}

void MainMenuViewAnimator::PlayHide(Action hideLogic, Action onComplete) {
    FinalizeAnimation();
    _tween = Sequence::Create(_content->GetNode());
    if (_freeGiftTooltip) _tween.Append(_freeGiftTooltip->Hide());
    const auto finish = [hideLogic, onComplete] {
        hideLogic();
        onComplete();
    };
    Fade(1, 0, kHideFadeDuration, {this, finish});
}

void MainMenuViewAnimator::Fade(float from, float to, float duration, Action then) {
    std::vector<Ref<CanvasGroup>> groups{_content};
    // Asked anew for each fade. On the first showing the answer is false and both groups fade;
    // once that showing is recorded, the next hide fades the content alone.
    if (!IsContentFade()) groups.push_back(_tabBar);

    for (const Ref<CanvasGroup>& group : groups) {
        group->SetEnabled(true);
        // The start value is set outright, so a fade that was cut short leaves no halfway alpha
        // behind.
        group->SetAlpha(from);
        _tween.Join(tween::Fade(group, to, duration).SetEase(game_services::curves::DefaultCurve()));
    }
    // A tab bar that stayed put keeps its group as it was.
    const auto finish = [groups, then] {
        for (const Ref<CanvasGroup>& group : groups) {
            if (group) group->SetEnabled(false);
        }
        then();
    };
    _tween.OnComplete({this, finish});
}

}  // namespace veltrix::screens
