#pragma once

#include "ui/framework/tween/AnimationUtils.h"
#include "ui/framework/windows/WindowContracts.h"
#include "ui/kit/transitions/TransitionSteps.h"

namespace veltrix::kit {

/// Slides the new window's content in, or the old one's out; the other window stays where it is.
class QuilTransition : public ui::IWindowTransition {
public:
    static constexpr float kAnimationDuration = TransitionSteps::kDuration;

    QuilTransition(QuilTransitionType type, QuilTransitionDirection direction) : _type(type), _direction(direction) {}

    void Transition(Node* oldWindow, Node* newWindow, Action onComplete) override;

protected:
    /// What moves with the window.
    virtual Node& ContentOf(Node& window) const;
    /// The size that a window coming in has to cover.
    virtual Vec2 EntrySize(Node& oldWindow, Node& /*newWindow*/) const { return ContentOf(oldWindow).Size(); }
    void FadeBlackoutOf(Node& window) const;

    QuilTransitionType _type;
    QuilTransitionDirection _direction;
    Curve _curve = ui::AnimationUtils::StandardCurve();
};

/// Also dims the window that lies underneath.
class QuilTransitionWithFading : public QuilTransition {
public:
    using QuilTransition::QuilTransition;

    void Transition(Node* oldWindow, Node* newWindow, Action onComplete) override;
};

/// Also fades the dimming layer of the window that moves.
class QuilTransitionWithManualAlpha : public QuilTransition {
public:
    using QuilTransition::QuilTransition;

    void Transition(Node* oldWindow, Node* newWindow, Action onComplete) override;
};

/// Slides a whole window by its own size, whatever the other one is like.
class IndependentWindowTransition : public QuilTransition {
public:
    using QuilTransition::QuilTransition;

protected:
    Node& ContentOf(Node& window) const override { return window; }
    Vec2 EntrySize(Node&, Node& newWindow) const override { return newWindow.Size(); }
};

}  // namespace veltrix::kit
