#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "themes/ThemeKey.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

/// One value for each of a switch's four states.
template <class T>
struct SwitchStates {
    T onInteractable;
    T offInteractable;
    T onNonInteractable;
    T offNonInteractable;

    const T& For(bool isOn, bool isInteractable) const {
        if (isInteractable) return isOn ? onInteractable : offInteractable;
        return isOn ? onNonInteractable : offNonInteractable;
    }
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
    void StoreInteractable(bool interactable) { _isInteractable = interactable; }

    void OnPointerDown(PointerEvent& event) override;

    Event<> Click;

protected:
    /// For the present state.
    virtual Color BackColor() const = 0;
    virtual Color KnobColor() const = 0;

    void OnEnable() override { UpdateState(false); }
    void UpdateState(bool animated);

private:
    Ref<Image> _back;
    Ref<Image> _knob;
    Ref<Image> _shadow;
    Ref<Node> _slider;
    Sequence _sequence;
    bool _selfSwitchOnClick = false;
    bool _value = false;
    bool _isInteractable = true;
};

/// A switch in fixed colours.
class QuilSwitch : public QuilSwitchBase {
public:
    QuilSwitch(SwitchStates<Color> back, SwitchStates<Color> knob) : _backColors(back), _knobColors(knob) {}

private:
    Color BackColor() const override { return _backColors.For(Value(), IsInteractable()); }
    Color KnobColor() const override { return _knobColors.For(Value(), IsInteractable()); }

    SwitchStates<Color> _backColors;
    SwitchStates<Color> _knobColors;
};

/// A switch that follows the theme.
class QuilSwitchThemed : public QuilSwitchBase {
public:
    SwitchStates<themes::ThemeKey> backKeys{QuilKitColorsKey::quikit_switch_background_interactable_on,
                                            QuilKitColorsKey::quikit_switch_background_interactable_off,
                                            QuilKitColorsKey::quikit_switch_background_noninteractable_on,
                                            QuilKitColorsKey::quikit_switch_background_noninteractable_off};
    SwitchStates<themes::ThemeKey> knobKeys{QuilKitColorsKey::quikit_switch_knob_interactable_on,
                                            QuilKitColorsKey::quikit_switch_knob_interactable_off,
                                            QuilKitColorsKey::quikit_switch_knob_noninteractable_on,
                                            QuilKitColorsKey::quikit_switch_knob_noninteractable_off};

private:
    Color BackColor() const override;
    Color KnobColor() const override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace veltrix::kit
