/*
 * Draws a switch from two flags, its value and whether it can be used. Each change goes through
 * `UpdateState`, which works out the knob's place, the colours and the shadow, and then sets them
 * at once or animates them together. The base class leaves the colours to virtual getters. The
 * themed class answers them from theme keys and redraws when the theme changes.
 */
#include "ui/kit/switches/QuilSwitch.h"

#include "themes/ThemeManager.h"
#include "ui/kit/layout/RectTransformExt.h"
#include "ui/kit/settings/Constants.h"
#include "ui/kit/switches/SwitchTrack.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::kit {

ui::Element QuilSwitchBase::Compose(bool selfSwitchOnClick) {
    _selfSwitchOnClick = selfSwitchOnClick;
    return SwitchTrack::Compose(_back, _slider, _knob, _shadow);
}

void QuilSwitchBase::SetValue(bool value, bool animated) {
    // Setting the value it already has leaves a running animation alone.
    if (std::exchange(_value, value) != value) UpdateState(animated);
}

void QuilSwitchBase::SetInteractable(bool interactable, bool animated) {
    _isInteractable = interactable;
    // Runs even if the flag is unchanged, so a call without animation always snaps the switch to
    // its final look.
    UpdateState(animated);
}

void QuilSwitchBase::OnPointerDown(PointerEvent&) {
    // A tap during the animation is dropped, not queued.
    if (!_isInteractable || _sequence) return;
    // The value changes before `Click` is raised, so a listener already reads the new one. Without
    // self-switching, the listener has to call `SetValue`.
    if (_selfSwitchOnClick) SetValue(!_value, true);
    Click.Raise();
}

void QuilSwitchBase::UpdateState(bool animated) {
    // Needed on both paths: an old sequence would go on overwriting values that were set at once.
    _sequence.Kill();
    const float knobX = _value ? _anchoredPositionOn : _anchoredPositionOff;
    // The shadow vanishes only when the switch is both off and not interactable.
    const float shadowAlpha = _value || _isInteractable ? 1 : 0;

    if (!animated) {
        SetAnchoredPositionX(*_slider, knobX);
        _back->SetColor(BackColor());
        _knob->SetColor(KnobColor());
        _shadow->SetAlpha(shadowAlpha);
        return;
    }
    _sequence = SequenceOf(*this)
                    .Join(tween::AnchorPosX(_slider, knobX, kAnimationDuration))
                    .Join(tween::Tint(_back, BackColor(), kAnimationDuration))
                    .Join(tween::Tint(_knob, KnobColor(), kAnimationDuration))
                    .Join(tween::Fade(_shadow, shadowAlpha, kAnimationDuration));
    _sequence.SetEase(Constants::DefaultCurve());
}

Color QuilSwitchBase::BackColor() const {
    if (_isInteractable) return _value ? BackOnInteractableColor() : BackOffInteractableColor();
    return _value ? BackOnNonInteractableColor() : BackOffNonInteractableColor();
}

Color QuilSwitchBase::KnobColor() const {
    if (_isInteractable) return _value ? KnobOnInteractableColor() : KnobOffInteractableColor();
    return _value ? ColorKnobOnNonInteractable() : KnobOffNonInteractableColor();
}

// This getter and those after it ask the theme at each call and store nothing, so a redraw is
// enough to pick up new colours.
Color QuilSwitchThemed::BackOnInteractableColor() const {
    return themes::ColorOf(backKeys.onInteractable);
}

Color QuilSwitchThemed::BackOffInteractableColor() const {
    return themes::ColorOf(backKeys.offInteractable);
}

Color QuilSwitchThemed::BackOnNonInteractableColor() const {
    return themes::ColorOf(backKeys.onNonInteractable);
}

Color QuilSwitchThemed::BackOffNonInteractableColor() const {
    return themes::ColorOf(backKeys.offNonInteractable);
}

Color QuilSwitchThemed::KnobOnInteractableColor() const {
    return themes::ColorOf(knobKeys.onInteractable);
}

Color QuilSwitchThemed::KnobOffInteractableColor() const {
    return themes::ColorOf(knobKeys.offInteractable);
}

Color QuilSwitchThemed::ColorKnobOnNonInteractable() const {
    return themes::ColorOf(knobKeys.onNonInteractable);
}

Color QuilSwitchThemed::KnobOffNonInteractableColor() const {
    return themes::ColorOf(knobKeys.offNonInteractable);
}

void QuilSwitchThemed::OnEnable() {
    // The flag keeps repeated enabling from subscribing twice, which would redraw twice for each
    // change.
    if (!std::exchange(_isSubscribed, true)) {
        // Not animated: a change of theme ends a running slide and puts the switch straight into
        // its final state.
        themes::ThemeManager::OnThemeChanged().Subscribe(this, [this] { UpdateState(false); });
    }
    QuilSwitchBase::OnEnable();
}

void QuilSwitchThemed::OnDisable() {
    // Clearing the flag lets the next `OnEnable` subscribe again.
    if (std::exchange(_isSubscribed, false)) themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

}  // namespace veltrix::kit
