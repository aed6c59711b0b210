#pragma once

#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::ui {

enum class KSwipeAnimationType { FromLeftToRight = 0, FromRightToLeft = 1, Down = 2, DownUp = 3 };

/// Slides the new window in over the old one.
class WindowSwipeTransitionForward final : public IWindowTransition {
public:
    WindowSwipeTransitionForward(KSwipeAnimationType type, float duration)
        : _animationType(type), _duration(duration) {}

    void Transition(Node* oldWindow, Node* newWindow, Action onComplete) override;

private:
    KSwipeAnimationType _animationType;
    float _duration;
};

/// Slides the old window out, uncovering the new one.
class WindowSwipeTransitionBack final : public IWindowTransition {
public:
    WindowSwipeTransitionBack(KSwipeAnimationType type, float duration) : _animationType(type), _duration(duration) {}

    void Transition(Node* oldWindow, Node* newWindow, Action onComplete) override;

private:
    KSwipeAnimationType _animationType;
    float _duration;
};

}  // namespace veltrix::ui
