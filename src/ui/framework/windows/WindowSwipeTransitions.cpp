/*
 * Slides one window by the full width or height of the old one: the forward kind brings the new
 * window in, the back kind takes the old one out.
 */
#include "ui/framework/windows/WindowSwipeTransitions.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::ui {

namespace {

// The way that the moving window travels.
Vec2 Travel(KSwipeAnimationType type, const Node& oldWindow) {
    switch (type) {
        case KSwipeAnimationType::FromLeftToRight: return {oldWindow.Width(), 0};
        case KSwipeAnimationType::FromRightToLeft: return {-oldWindow.Width(), 0};
        case KSwipeAnimationType::Down: return {0, oldWindow.Height()};
        case KSwipeAnimationType::DownUp: return {0, -oldWindow.Height()};
    }
    return {0, 0};
}

}  // namespace

void WindowSwipeTransitionForward::Transition(Node* oldWindow, Node* newWindow, Action onComplete) {
    // Starts one travel short of its resting place: FromLeftToRight over a window 800 wide begins
    // at x = -800 and ends at 0.
    newWindow->SetAnchoredPosition(-Travel(_animationType, *oldWindow));
    tween::AnchorPos(newWindow, {0, 0}, _duration).SetEase(Ease::OutQuart).OnComplete(std::move(onComplete));
}

void WindowSwipeTransitionBack::Transition(Node* oldWindow, Node*, Action onComplete) {
    oldWindow->SetAsLastSibling();
    const auto finish = [oldWindow, onComplete] {
        onComplete();
        // Reset only after onComplete, since an earlier reset would put the old window back over
        // the new one.
        oldWindow->SetAnchoredPosition({0, 0});
    };
    tween::AnchorPos(oldWindow, Travel(_animationType, *oldWindow), _duration)
        .SetEase(Ease::OutQuart)
        .OnComplete({oldWindow, finish});
}

}  // namespace veltrix::ui
