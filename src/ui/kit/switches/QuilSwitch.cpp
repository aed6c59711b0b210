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
    if (std::exchange(_value, value) != value) UpdateState(animated);
}

void QuilSwitchBase::SetInteractable(bool interactable, bool animated) {
    _isInteractable = interactable;
    UpdateState(animated);
}

void QuilSwitchBase::OnPointerDown(PointerEvent&) {
    if (!_isInteractable || _sequence) return;
    if (_selfSwitchOnClick) SetValue(!_value, true);
    Click.Raise();
}

void QuilSwitchBase::UpdateState(bool animated) {
    _sequence.Kill();
    const float knobX = _value ? SwitchTrack::kTravel : -SwitchTrack::kTravel;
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

Color QuilSwitchThemed::BackColor() const {
    return themes::ColorOf(backKeys.For(Value(), IsInteractable()));
}

Color QuilSwitchThemed::KnobColor() const {
    return themes::ColorOf(knobKeys.For(Value(), IsInteractable()));
}

void QuilSwitchThemed::OnEnable() {
    themes::ThemeManager::OnThemeChanged().Subscribe(this, [this] { UpdateState(false); });
    QuilSwitchBase::OnEnable();
}

void QuilSwitchThemed::OnDisable() {
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

}  // namespace veltrix::kit
