/*
 * Flips a two-state toggle on a press, slides its knob, tints its track and reports the new state
 * to one callback. `SetState` animates and `SetStartValue` jumps, and both kill the running
 * sequence before they touch the knob or the colour. The themed variant recolours itself on theme
 * changes for as long as it is enabled.
 */
#include "ui/kit/switches/QuilToggle.h"

#include "themes/ThemeManager.h"
#include "ui/kit/layout/RectTransformExt.h"
#include "ui/kit/switches/SwitchTrack.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::kit {
namespace {

/// On the state's side, as far from the middle as the knob is now.
float HandleX(bool state, const Node& handle) {
    // Only the side changes. A knob composed at -10 has the distance 10, so on gives 10 and off
    // gives -10.
    const float distance = std::abs(handle.AnchoredPosition().x);
    return state ? distance : -distance;
}

}  // namespace

ui::Element QuilToggleBase::Compose() {
    // The start state waits for `Finish` because `SetStartValue` dereferences the track and the
    // handle, which exist only once the element has been built.
    return SwitchTrack::Compose(_back, _handle, _knob, _shadow).Finish([this](Node&) { SetStartValue(_state); });
}

void QuilToggleBase::SetState(bool state) {
    _animationSequence.Kill();
    _isAnimationPlaying = true;
    _animationSequence = SequenceOf(*this)
                             .Join(tween::Tint(_back, BackColor(state), kTime))
                             .Join(tween::AnchorPosX(_handle, HandleX(state, *_handle), kTime));
    _animationSequence.OnComplete({this, [this] { OnAnimationComplete(); }});
    _state = state;
}

void QuilToggleBase::OnAnimationComplete() {
    // Drops the finished sequence and lowers the flag, which lets `OnPointerDown` accept presses
    // again.
    _animationSequence = {};
    _isAnimationPlaying = false;
}

void QuilToggleBase::SetStartValue(bool state) {
    // A running change would otherwise carry the knob back over the state set here.
    _animationSequence.Kill();
    _isAnimationPlaying = false;
    _back->SetColor(BackColor(state));
    SetAnchoredPositionX(*_handle, HandleX(state, *_handle));
    _state = state;
}

void QuilToggleBase::OnPointerDown(PointerEvent&) {
    // A press during the slide is ignored, because `HandleX` measures from where the knob is now:
    // partway, at 4, it would aim for 4 instead of 10.
    if (IsAnimationPlaying()) return;
    SetState(!_state);
    // The callback hears the new state as the slide starts, not when it ends.
    _onClick(_state);
}

void QuilToggleBase::Recolor() {
    _animationSequence.Kill(true);
    // Set after the kill, so a tint still running towards the old theme's colour cannot overwrite
    // it.
    _back->SetColor(BackColor(_state));
}

Color QuilToggleThemed::EnabledBackColor() const {
    return themes::ColorOf(enabledStateColorKey);
}

Color QuilToggleThemed::DisabledBackColor() const {
    return themes::ColorOf(disabledStateColorKey);
}

void QuilToggleThemed::OnEnable() {
    // The flag keeps repeated enables from subscribing twice, and lets `OnDisable` run again from
    // `OnDestroy` without effect.
    if (!std::exchange(_isSubscribedToThemeChange, true)) {
        themes::ThemeManager::OnThemeChanged().Subscribe(this, &QuilToggleThemed::Recolor);
    }
}

void QuilToggleThemed::OnDisable() {
    if (std::exchange(_isSubscribedToThemeChange, false)) themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

}  // namespace veltrix::kit
