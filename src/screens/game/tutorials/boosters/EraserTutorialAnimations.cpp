/*
 * Runs the fades and slides around the eraser lesson as tween sequences. The click sequence starts
 * everything at time 0: the overlay's hide, the controls' drop and the fade of the dependent
 * groups; when the longest ends, the finger moves to the board. The finish sequence fades those
 * groups back in, while the controls return through their own PlayShow. PlayHide leaves the layout
 * group off and the controls' canvas groups on, and the end of PlayShow reverses both, so the two
 * belong together.
 */
#include "screens/game/tutorials/boosters/EraserTutorialAnimations.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "screens/game/tutorials/boosters/GameWindowBoosterTutorialContentView.h"

namespace veltrix::screens {
namespace {

namespace curves = game_services::curves;

/// Together with what the sequence starts with; an empty tween adds nothing.
void AtStart(const Sequence& sequence, const Tween& tween) {
    if (tween) sequence.Insert(0, tween);
}

}  // namespace

Node* EraserTutorialButtonsAnimation::Owner() const {
    return _layoutGroup ? _layoutGroup->GetNode() : nullptr;
}

Tween EraserTutorialButtonsAnimation::PlayHide() {
    if (_buttons.empty() || !_buttons.front()) return {};
    if (_layoutGroup) _layoutGroup->SetEnabled(false);
    // The front control's height stands for the whole row; the others are taken to be level with
    // it.
    const float y0 = _buttons.front()->RectTransform()->AnchoredPosition().y;
    const Sequence sequence = Sequence::Create(Owner());
    for (size_t index = 0; index < _buttons.size(); ++index) {
        IBoosterTutorialButton* button = _buttons[index];
        if (!button) continue;
        CanvasGroup* group = button->GetCanvasGroup();
        group->SetEnabled(true);
        // With a stagger of 0.05 the third control starts at 0.1 s and ends at 0.35 s.
        const float start = index * kStagger;
        sequence.Insert(start, tween::Fade(group, 0, kDuration).SetEase(curves::Custom7()));
        sequence.Insert(start,
                        tween::AnchorPosY(button->RectTransform(), y0 - kDrop, kDuration).SetEase(curves::Custom7()));
    }
    // Once faded out, the controls go back to their resting height, because PlayShow reads that
    // height from the front one. Without this, a hide followed by a show would leave the row 10
    // lower.
    const auto settle = [buttons = _buttons, y0] {
        for (const Ref<IBoosterTutorialButton>& button : buttons) {
            if (!button) continue;
            Node* rect = button->RectTransform();
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y0});
        }
    };
    return sequence.OnComplete({Owner(), settle});
}

Tween EraserTutorialButtonsAnimation::PlayShow(Action onComplete) {
    if (_buttons.empty() || !_buttons.front()) {
        // With nothing to animate the action still runs, so a caller waiting for it goes on.
        if (onComplete) onComplete();
        return {};
    }
    const float y1 = _buttons.front()->RectTransform()->AnchoredPosition().y;
    const Sequence sequence = Sequence::Create(Owner());
    for (size_t index = 0; index < _buttons.size(); ++index) {
        IBoosterTutorialButton* button = _buttons[index];
        if (!button) continue;
        Node* rect = button->RectTransform();
        // Lowered at once, even for a control whose turn comes later, so that its tween rises from
        // y1 - 10 to y1.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y1 - kDrop});
        const float start = index * kStagger;
        sequence.Insert(start, tween::Fade(button->GetCanvasGroup(), 1, kDuration).SetEase(curves::Custom7()));
        sequence.Insert(start, tween::AnchorPosY(rect, y1, kDuration).SetEase(curves::Custom7()));
    }
    const auto finish = [buttons = _buttons, layoutGroup = _layoutGroup, onComplete] {
        for (const Ref<IBoosterTutorialButton>& button : buttons) {
            if (button) button->GetCanvasGroup()->SetEnabled(false);
        }
        if (layoutGroup) layoutGroup->SetEnabled(true);
        if (onComplete) onComplete();
    };
    return sequence.OnComplete({Owner(), finish});
}

void EraserTutorialClickAnimation::Play(Action onViewHidden) {
    GameWindowBoosterTutorialContentView* view = _view;
    if (!view) return;
    const Sequence sequence = Sequence::Create(view->GetNode());
    sequence.InsertCallback(0, {view, [view] { view->HideCursor(); }});
    // The overlay's root stays active, since the finger under it is shown again at the end.
    AtStart(sequence, view->PlayHideAnimation(std::move(onViewHidden), true));
    AtStart(sequence, _buttons->PlayHide());
    for (const Ref<CanvasGroup>& group : _dependentGroups) {
        if (group) AtStart(sequence, tween::Fade(group, 0, kFadeDuration).SetEase(curves::DefaultCurve()));
    }
    sequence.OnComplete({view, [view] {
                             view->ShowCursorAtArrow();
                             view->SetBackgroundActive(false);
                         }});
}

void EraserTutorialFinishAnimation::Play(Action onComplete) {
    GameWindowBoosterTutorialContentView* view = _view;
    // Without a view the action is not run, unlike in PlayShow.
    if (!view) return;
    const Sequence sequence = Sequence::Create(view->GetNode());
    sequence.InsertCallback(0, {view, [view] { view->HideCursor(); }});
    for (const Ref<CanvasGroup>& group : _dependentGroups) {
        if (group) AtStart(sequence, tween::Fade(group, 1, kFadeDuration).SetEase(curves::DefaultCurve()));
    }
    sequence.OnComplete(std::move(onComplete));
}

}  // namespace veltrix::screens
