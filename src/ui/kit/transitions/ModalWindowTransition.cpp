/*
 * Animates modal sheets through one of four routines, picked by direction and open type.
 * `Transition` first looks up both windows' modal components and stores them in `_oldModal` and
 * `_newModal`, which the routines read, so it has to run before them. Either may be null: then the
 * whole window slides instead of a content node, and that side's dimming is skipped. Each routine
 * hands the completion callback to its slide, and the other effects run beside it.
 */
#include "ui/kit/transitions/ModalWindowTransition.h"

#include "engine/tween/Tweens.h"

namespace veltrix::kit {

namespace {

Node& ContentOf(const IAnimatedModalWindow* modal, Node& window) {
    return modal && modal->GetContent() ? *modal->GetContent() : window;
}

}  // namespace

void ModalWindowTransition::Transition(Node* oldWindow, Node* newWindow, Action onComplete) {
    const bool isForward = TransitionSteps::IsForward(_type);
    if (!oldWindow || !newWindow) return onComplete();
    _oldModal = oldWindow->GetComponent<IAnimatedModalWindow>();
    _newModal = newWindow->GetComponent<IAnimatedModalWindow>();

    if (_openType == ModalOpenType::New) {
        isForward ? ForwardNew(*oldWindow, *newWindow, onComplete) : BackNew(*oldWindow, *newWindow, onComplete);
    } else {
        isForward ? ForwardChange(*newWindow, onComplete) : BackChange(*oldWindow, onComplete);
    }
}

void ModalWindowTransition::ForwardNew(Node& oldWindow, Node& newWindow, Action onComplete) {
    if (_newModal) _newModal->DisableBackground();
    TransitionSteps::SlideIn(ContentOf(_newModal, newWindow), {0, -oldWindow.Height()}, _curve, std::move(onComplete));
    if (!_oldModal) {
        if (_newModal) _newModal->PlayBackgroundFade(_type, kAnimationDuration, _curve);
        return;
    }

    Node& covered = ContentOf(_oldModal, oldWindow);
    // For a sheet 680 high this is 12 / 0.95 + 680 * 0.05 / 2, about 12.6 + 17 = 29.6. The second
    // term makes up for what the top edge loses when the sheet shrinks about its middle.
    const float rise = kOffset / kScaleFactor + covered.Height() * (1 - kScaleFactor) / 2;
    MoveInStack(covered, kScaleFactor, covered.AnchoredPosition().y + rise);
    // The delay of 0.15 and the fade of 0.15 add up to the slide's 0.3, so the dimming ends
    // together with it.
    const auto dim = [modal = _oldModal, curve = _curve] {
        modal->PlayModalFullBlackout(QuilTransitionType::Forward, kNavigationBarColorChangedDuration, curve);
    };
    tween::DelayedCall(kNavigationBarColorChangedDelay, {_oldModal, dim}).SetRealTime();
}

void ModalWindowTransition::ForwardChange(Node& newWindow, Action onComplete) {
    Node& content = ContentOf(_newModal, newWindow);
    if (_newModal) {
        _newModal->DisableBackground();
        _newModal->SetMask(true);
    }
    // The old backdrop goes off and the new one comes on in the same callback, so the screen is
    // not dimmed twice during the slide. The modals are copied because a later `Transition`
    // reassigns the fields.
    const auto finish = [onComplete, oldModal = _oldModal, newModal = _newModal] {
        onComplete();
        if (oldModal) oldModal->DisableBackground();
        if (!newModal) return;
        newModal->EnableBackground();
        newModal->SetMask(false);
    };
    TransitionSteps::SlideIn(content, {content.Width(), 0}, _curve, {&content, finish});
    if (_oldModal) _oldModal->PlayModalContentBlackout(_type, kAnimationDuration, _curve);
}

void ModalWindowTransition::BackNew(Node& oldWindow, Node& newWindow, Action onComplete) {
    // The old window has to be drawn above the new one to be seen leaving.
    oldWindow.SetAsLastSibling();
    if (_newModal) _newModal->EnableBackground();
    if (_oldModal) _oldModal->DisableBackground();
    TransitionSteps::SlideOut(ContentOf(_oldModal, oldWindow), {0, -oldWindow.Height()}, _curve, std::move(onComplete));

    if (_newModal) {
        MoveInStack(ContentOf(_newModal, newWindow), 1, 0);
        _newModal->PlayModalFullBlackout(_type, kNavigationBarColorChangedDuration, _curve);
    } else if (_oldModal) {
        _oldModal->PlayBackgroundFade(_type, kAnimationDuration, _curve);
    }
}

void ModalWindowTransition::BackChange(Node& oldWindow, Action onComplete) {
    Node& content = ContentOf(_oldModal, oldWindow);
    oldWindow.SetAsLastSibling();
    if (_oldModal) {
        _oldModal->DisableBackground();
        _oldModal->SetMask(true);
    }
    if (_newModal) _newModal->EnableBackground();
    const auto finish = [onComplete, oldModal = _oldModal] {
        onComplete();
        if (oldModal) oldModal->SetMask(false);
    };
    TransitionSteps::SlideOut(content, {content.Width(), 0}, _curve, {&content, finish});
    if (_newModal) _newModal->PlayModalContentBlackout(_type, kAnimationDuration, _curve);
}

void ModalWindowTransition::MoveInStack(Node& content, float scale, float y) const {
    tween::Scale(&content, scale, kAnimationDuration).SetEase(_curve).SetRealTime();
    tween::AnchorPosY(&content, y, kAnimationDuration).SetEase(_curve).SetRealTime();
}

}  // namespace veltrix::kit
