/*
 * Models an on/off switch as a state machine over two flags, the value and whether it is
 * interactable, drawn as a track with a knob at one of two ends. The base class owns the flags,
 * the parts and the running sequence, and asks eight pure virtual hooks for colours, so a derived
 * class decides only where the colours come from: fixed sets given at construction, or theme keys.
 * Enabling calls `UpdateState` without animation, and the two `Store` methods rely on that: they
 * write a field and leave the drawing to a later redraw.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "themes/ThemeKey.h"
#include "ui/kit/settings/ThemeKeys.h"
#include "ui/kit/switches/SwitchTrack.h"

namespace veltrix::kit {

/// One value for each of a switch's four states.
template <class T>
struct SwitchStates {
    // Braced lists fill these by position: on before off, and the interactable pair before the
    // non-interactable one. All four share one type, so a swapped pair still compiles and shows
    // only as a wrong colour.
    T onInteractable;
    T offInteractable;
    T onNonInteractable;
    T offNonInteractable;
};

/// A track with a sliding knob. It reacts as the finger goes down.
class QuilSwitchBase : public Component, public IPressHandler {
public:
    static constexpr float kAnimationDuration = 0.3f;

    /// Its look, for `ui::View`. Without `selfSwitchOnClick` a tap only raises `Click`.
    ui::Element Compose(bool selfSwitchOnClick);

    bool Value() const { return _value; }
    void SetValue(bool value, bool animated);
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable, bool animated);
    /// These show at the next redraw, such as when the switch is enabled.
    void StoreValue(bool value) { _value = value; }
    // Writes the field alone, so a call on an enabled switch leaves the old look standing until
    // something else redraws it.
    void StoreInteractable(bool interactable) { _isInteractable = interactable; }

    void OnPointerDown(PointerEvent& event) override;

    Event<> Click;

protected:
    // The base reaches its colours only through these hooks. They must not be needed while a base
    // constructor runs, because the derived part that holds the colours or keys does not exist
    // yet.
    virtual Color BackOnInteractableColor() const = 0;
    virtual Color BackOffInteractableColor() const = 0;
    virtual Color BackOnNonInteractableColor() const = 0;
    virtual Color BackOffNonInteractableColor() const = 0;
    virtual Color KnobOnInteractableColor() const = 0;
    virtual Color KnobOffInteractableColor() const = 0;
    virtual Color ColorKnobOnNonInteractable() const = 0;
    virtual Color KnobOffNonInteractableColor() const = 0;

    // Draws at once, without a slide, so a value stored while the switch was disabled is simply
    // there when it appears. An override replaces this redraw, so it has to call this version or
    // `UpdateState` itself.
    void OnEnable() override { UpdateState(false); }
    void UpdateState(bool animated);

private:
    /// For the present state.
    Color BackColor() const;
    Color KnobColor() const;

    // Both rest positions follow from the track's size: (51 - 31) / 2 = 10, so the knob's x is -10
    // when off and 10 when on, measured from the middle. A change to `SwitchTrack::kSize` moves
    // them along.
    float _anchoredPositionOff = -SwitchTrack::kTravel;
    float _anchoredPositionOn = SwitchTrack::kTravel;
    Ref<Image> _back;
    Ref<Image> _knob;
    Ref<Image> _shadow;
    Ref<Node> _slider;
    Sequence _sequence;
    bool _selfSwitchOnClick = false;
    // A new switch is off and interactable. Calling `StoreValue(true)` before it is enabled makes
    // its first redraw an on one.
    bool _value = false;
    bool _isInteractable = true;
};

/// A switch in fixed colours.
class QuilSwitch : public QuilSwitchBase {
public:
    // The track's colours come first and the knob's second. The two parameters have the same type,
    // so the compiler does not catch an exchange.
    QuilSwitch(SwitchStates<Color> back, SwitchStates<Color> knob) : _backColors(back), _knobColors(knob) {}

private:
    Color BackOnInteractableColor() const override { return _backColors.onInteractable; }
    Color BackOffInteractableColor() const override { return _backColors.offInteractable; }
    Color BackOnNonInteractableColor() const override { return _backColors.onNonInteractable; }
    Color BackOffNonInteractableColor() const override { return _backColors.offNonInteractable; }
    Color KnobOnInteractableColor() const override { return _knobColors.onInteractable; }
    Color KnobOffInteractableColor() const override { return _knobColors.offInteractable; }
    Color ColorKnobOnNonInteractable() const override { return _knobColors.onNonInteractable; }
    Color KnobOffNonInteractableColor() const override { return _knobColors.offNonInteractable; }

    SwitchStates<Color> _backColors;
    SwitchStates<Color> _knobColors;
};

/// A switch that follows the theme.
class QuilSwitchThemed : public QuilSwitchBase {
public:
    // The order is that of `SwitchStates`. These are plain public fields, so assigning other keys
    // redraws nothing by itself; set them before the switch is enabled to have them in its first
    // look.
    SwitchStates<themes::ThemeKey> backKeys{QuilKitColorsKey::quikit_switch_background_interactable_on,
                                            QuilKitColorsKey::quikit_switch_background_interactable_off,
                                            QuilKitColorsKey::quikit_switch_background_noninteractable_on,
                                            QuilKitColorsKey::quikit_switch_background_noninteractable_off};
    SwitchStates<themes::ThemeKey> knobKeys{QuilKitColorsKey::quikit_switch_knob_interactable_on,
                                            QuilKitColorsKey::quikit_switch_knob_interactable_off,
                                            QuilKitColorsKey::quikit_switch_knob_noninteractable_on,
                                            QuilKitColorsKey::quikit_switch_knob_noninteractable_off};

private:
    Color BackOnInteractableColor() const override;
    Color BackOffInteractableColor() const override;
    Color BackOnNonInteractableColor() const override;
    Color BackOffNonInteractableColor() const override;
    Color KnobOnInteractableColor() const override;
    Color KnobOffInteractableColor() const override;
    Color ColorKnobOnNonInteractable() const override;
    Color KnobOffNonInteractableColor() const override;
    void OnEnable() override;
    void OnDisable() override;
    // Destruction takes the same path as disabling, so the clean-up also runs for a switch that
    // was never disabled first. After an ordinary disable it runs a second time, which `OnDisable`
    // has to tolerate.
    void OnDestroy() override { OnDisable(); }

    bool _isSubscribed = false;
};

}  // namespace veltrix::kit
