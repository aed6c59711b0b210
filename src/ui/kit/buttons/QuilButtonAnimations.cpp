/*
 * Plays a button's move into the pressed, normal or disabled state as tweens of its colours, and
 * in the scaling variant of its size too. The three entry points differ only in state and duration
 * and meet in Begin, which drops repeats and ends the previous press animation. Begin then calls
 * Transition, the step that a subclass replaces. An instant change is applied directly and returns
 * an empty sequence.
 */
#include "ui/kit/buttons/QuilButtonAnimations.h"

#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::kit {

Sequence QuilButtonDefaultAnimation::TransitionToPressed(QuilAnimatedButton& button, bool instant) {
    return Begin(button, QuilButtonState::Pressed, _settings.duration, instant);
}

Sequence QuilButtonDefaultAnimation::TransitionToNormal(QuilAnimatedButton& button, bool instant) {
    return Begin(button, QuilButtonState::Normal, _settings.durationBack, instant);
}

Sequence QuilButtonDefaultAnimation::TransitionToDisabled(QuilAnimatedButton& button, bool instant) {
    return Begin(button, QuilButtonState::Disabled, _settings.duration, instant);
}

Sequence QuilButtonDefaultAnimation::UpdateColors(QuilAnimatedButton& button, QuilButtonState state, float duration,
                                                  bool instant) {
    const QuilButtonColors colors = button.GetButtonColors(state);
    if (instant) {
        button.ApplyColors(colors);
        return {};
    }

    const Sequence sequence = SequenceOf(button);
    button.ForEachColored(colors, [&](Graphic& graphic, Color color) {
        sequence.Join(tween::Tint(&graphic, color, duration).SetEase(_settings.defaultCurve));
    });
    // Asked anew, because the theme or the button's own colours may have changed meanwhile.
    sequence.OnKill({&button, [&button, state] { button.ApplyColors(button.GetButtonColors(state)); }});
    return sequence;
}

void QuilButtonDefaultAnimation::KillAnimations(QuilAnimatedButton& button) {
    // Only the press: killing every tween of the button's node would also cut short a screen's entrance on it,
    // leaving the button half faded or half grown.
    button.KillPressAnimation();
}

// Colours alone; an override adds to them and can rely on Begin having ended the previous
// animation.
Sequence QuilButtonDefaultAnimation::Transition(QuilAnimatedButton& button, QuilButtonState state, float duration,
                                                bool instant) {
    return UpdateColors(button, state, duration, instant);
}

Sequence QuilButtonDefaultAnimation::Begin(QuilAnimatedButton& button, QuilButtonState state, float duration,
                                           bool instant) {
    // The button still reports the state being left, as PressableButton::Enter stores the new one
    // only after the transition. A second press event therefore lets the running animation go on.
    if (button.State() == state) return {};
    // Must come before the new tweens, because the old sequence's kill handler writes the final
    // colours of its own state.
    KillAnimations(button);
    return Transition(button, state, duration, instant);
}

Sequence QuilButtonScaleAnimation::Transition(QuilAnimatedButton& button, QuilButtonState state, float duration,
                                              bool instant) {
    // The template must supply this node, which is dereferenced without a check.
    Node& target = *button.parts.animationRect;
    const float scale = state == QuilButtonState::Pressed ? _pressedScale : 1;
    const Sequence colors = UpdateColors(button, state, duration, instant);
    if (!instant) return PlayPressScale(button, target, scale, duration, _settings.defaultCurve, colors);
    target.SetLocalScale(ScaleKeepingMirror(target, scale));
    return {};
}

Sequence PlayPressScale(Component& button, Node& target, float scale, float duration, const Easing& ease,
                        const Sequence& colors) {
    const Vec2 end = ScaleKeepingMirror(target, scale);
    const Sequence sequence = SequenceOf(button).Join(tween::Scale(&target, end, duration).SetEase(ease)).Join(colors);
    // Only the way back to full size snaps to its end when killed. A press that is cut short
    // leaves the node at the size it had reached, and the release grows from there.
    if (scale == 1) sequence.OnKill({&target, [&target, end] { target.SetLocalScale(end); }});
    return sequence;
}

}  // namespace veltrix::kit
