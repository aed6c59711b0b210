/*
 * Slides one window over another that keeps its place: the new one on the way forward, the old one
 * on the way back. `ContentOf` and `EntrySize` let a subclass change what moves and from how far,
 * and the two fading variants run the base slide first and then start a blackout of equal length.
 */
#include "ui/kit/transitions/QuilTransition.h"

namespace veltrix::kit {

void QuilTransition::Transition(Node* oldWindow, Node* newWindow, Action onComplete) {
    const bool isForward = TransitionSteps::IsForward(_type);
    Node* const moving = isForward ? newWindow : oldWindow;
    if (!moving) return onComplete();

    Node& content = ContentOf(*moving);
    if (isForward) {
        const Vec2 size = EntrySize(oldWindow ? *oldWindow : *moving, *moving);
        // The negated travel is where a window must start to end at zero: `FromRightToLeft` with a
        // width of 400 travels -400, so it starts at 400.
        TransitionSteps::SlideIn(content, -TransitionSteps::Travel(_direction, size), _curve, std::move(onComplete));
        return;
    }
    moving->SetAsLastSibling();
    const Vec2 end = TransitionSteps::Travel(_direction, content.Size());
    TransitionSteps::SlideOut(content, end, _curve, std::move(onComplete));
}

Node& QuilTransition::ContentOf(Node& window) const {
    const auto* animated = window.GetComponent<IAnimatedTransitionWindow>();
    return animated && animated->GetContent() ? *animated->GetContent() : window;
}

void QuilTransition::FadeBlackoutOf(Node& window) const {
    if (auto* animated = window.GetComponent<IAnimatedTransitionWindow>()) {
        animated->PlayContentBlackoutFade(_type, kAnimationDuration, _curve);
    }
}

void QuilTransitionWithFading::Transition(Node* oldWindow, Node* newWindow, Action onComplete) {
    QuilTransition::Transition(oldWindow, newWindow, std::move(onComplete));
    // Plays even when there is no moving window and the base has completed at once.
    if (Node* underneath = TransitionSteps::IsForward(_type) ? oldWindow : newWindow) FadeBlackoutOf(*underneath);
}

void QuilTransitionWithManualAlpha::Transition(Node* oldWindow, Node* newWindow, Action onComplete) {
    QuilTransition::Transition(oldWindow, newWindow, std::move(onComplete));
    if (Node* moving = TransitionSteps::IsForward(_type) ? newWindow : oldWindow) FadeBlackoutOf(*moving);
}

}  // namespace veltrix::kit
