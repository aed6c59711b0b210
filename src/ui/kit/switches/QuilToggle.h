#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "themes/ThemeKey.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

/// The simple relative of a switch: a tap always flips it, and one callback hears of it.
class QuilToggleBase : public Component, public IPressHandler {
public:
    static constexpr float kTime = 0.2f;

    /// Its look, for `ui::View`.
    ui::Element Compose();

    bool State() const { return _state; }
    /// Animated.
    void SetState(bool state);
    void SetStartValue(bool state);
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }

    void Subscribe(Callback<bool> onClick) { _onClick = std::move(onClick); }
    void Unsubscribe() { _onClick = {}; }

    void OnPointerDown(PointerEvent& event) override;

protected:
    virtual Color EnabledBackColor() const = 0;
    virtual Color DisabledBackColor() const = 0;
    virtual void OnAnimationComplete();
    /// Ends a running change, and colours the track afresh.
    void Recolor();

private:
    Ref<Image> _back;
    Ref<Image> _knob;
    Ref<Image> _shadow;
    Ref<Node> _handle;
    Color BackColor(bool state) const { return state ? EnabledBackColor() : DisabledBackColor(); }

    Sequence _animationSequence;
    Callback<bool> _onClick;
    bool _isAnimationPlaying = false;
    bool _state = false;
};

/// A toggle in fixed colours.
class QuilToggle : public QuilToggleBase {
public:
    QuilToggle(Color enabled, Color disabled) : _enableBackColor(enabled), _disableBackColor(disabled) {}

private:
    Color EnabledBackColor() const override { return _enableBackColor; }
    Color DisabledBackColor() const override { return _disableBackColor; }

    Color _enableBackColor;
    Color _disableBackColor;
};

/// A toggle that follows the theme.
class QuilToggleThemed : public QuilToggleBase {
public:
    themes::ThemeKey enabledStateColorKey = QuilKitColorsKey::quikit_switch_background_interactable_on;
    themes::ThemeKey disabledStateColorKey = QuilKitColorsKey::quikit_switch_background_interactable_off;

private:
    Color EnabledBackColor() const override;
    Color DisabledBackColor() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    bool _isSubscribedToThemeChange = false;
};

}  // namespace veltrix::kit
