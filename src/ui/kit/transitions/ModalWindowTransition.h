#pragma once

#include "ui/framework/tween/AnimationUtils.h"
#include "ui/framework/windows/WindowContracts.h"
#include "ui/kit/transitions/TransitionSteps.h"

namespace veltrix::kit {

/// Presents modal sheets: `New` stacks one from below, and `Change` replaces one sideways.
class ModalWindowTransition : public ui::IWindowTransition {
public:
    static constexpr float kAnimationDuration = TransitionSteps::kDuration;
    static constexpr float kNavigationBarColorChangedDuration = 0.15f;
    static constexpr float kNavigationBarColorChangedDelay = 0.15f;
    /// A covered sheet shrinks to this, and peeks out above the new one by `kOffset`.
    static constexpr float kScaleFactor = 0.95f;
    static constexpr float kOffset = 12;

    ModalWindowTransition(QuilTransitionType type, ModalOpenType openType) : _type(type), _openType(openType) {}

    void Transition(Node* oldWindow, Node* newWindow, Action onComplete) override;

private:
    void ForwardNew(Node& oldWindow, Node& newWindow, Action onComplete);
    void ForwardChange(Node& newWindow, Action onComplete);
    void BackNew(Node& oldWindow, Node& newWindow, Action onComplete);
    void BackChange(Node& oldWindow, Action onComplete);
    void MoveInStack(Node& content, float scale, float y) const;

    QuilTransitionType _type;
    ModalOpenType _openType;
    Curve _curve = ui::AnimationUtils::StandardCurve();
    Ref<IAnimatedModalWindow> _oldModal;
    Ref<IAnimatedModalWindow> _newModal;
};

}  // namespace veltrix::kit
