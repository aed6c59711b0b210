#pragma once

#include "engine/tween/Tween.h"
#include "ui/kit/buttons/QuilButtonStyle.h"
#include "ui/kit/settings/Constants.h"

namespace veltrix::kit {

class QuilAnimatedButton;

/// How a button moves between its states. Each operation gives the sequence that it started, or an empty one.
class IQuilButtonAnimation {
public:
    virtual ~IQuilButtonAnimation() = default;

    virtual Sequence TransitionToPressed(QuilAnimatedButton& button, bool instant) = 0;
    virtual Sequence TransitionToNormal(QuilAnimatedButton& button, bool instant) = 0;
    virtual Sequence TransitionToDisabled(QuilAnimatedButton& button, bool instant) = 0;
    virtual Sequence UpdateColors(QuilAnimatedButton& button, QuilButtonState state, float duration, bool instant) = 0;
};

using ButtonAnimationPtr = std::shared_ptr<IQuilButtonAnimation>;

struct QuilButtonDefaultAnimationSettings {
    float duration = 0.15f;
    float durationBack = 0.3f;
    Easing defaultCurve = Constants::DefaultCurve();
};

struct QuilButtonScaleAnimationSettings {
    float duration = 0.15f;
    float durationBack = 0.3f;
    float pressedScale = 0.9f;
    Easing defaultCurve = Constants::DefaultCurve();
};

/// Changes colours only.
class QuilButtonDefaultAnimation : public IQuilButtonAnimation {
public:
    explicit QuilButtonDefaultAnimation(QuilButtonDefaultAnimationSettings settings = {})
        : _settings(std::move(settings)) {}

    Sequence TransitionToPressed(QuilAnimatedButton& button, bool instant) override;
    Sequence TransitionToNormal(QuilAnimatedButton& button, bool instant) override;
    Sequence TransitionToDisabled(QuilAnimatedButton& button, bool instant) override;
    Sequence UpdateColors(QuilAnimatedButton& button, QuilButtonState state, float duration, bool instant) override;
    /// An interrupted transition first snaps to its own colours.
    virtual void KillAnimations(QuilAnimatedButton& button);

protected:
    /// Into a state that the button is not in, with its earlier tweens killed.
    virtual Sequence Transition(QuilAnimatedButton& button, QuilButtonState state, float duration, bool instant);

    QuilButtonDefaultAnimationSettings _settings;

private:
    Sequence Begin(QuilAnimatedButton& button, QuilButtonState state, float duration, bool instant);
};

/// Also shrinks the button while it is pressed.
class QuilButtonScaleAnimation : public QuilButtonDefaultAnimation {
public:
    explicit QuilButtonScaleAnimation(const QuilButtonScaleAnimationSettings& settings = {})
        : QuilButtonDefaultAnimation({settings.duration, settings.durationBack, settings.defaultCurve}),
          _pressedScale(settings.pressedScale) {}

protected:
    Sequence Transition(QuilAnimatedButton& button, QuilButtonState state, float duration, bool instant) override;

private:
    float _pressedScale;
};

/// Scales a part of a button, mirrored or not, alongside its colour change. A press that is cut short keeps the scale
/// that it had reached, and a release jumps to its end.
Sequence PlayPressScale(Component& button, Node& target, float scale, float duration, const Easing& ease,
                        const Sequence& colors);

}  // namespace veltrix::kit
