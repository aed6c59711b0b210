#pragma once

#include "ui/kit/buttons/BadgedButton.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

/// A subclass of the button may derive its own set from this.
struct QuilToggleButtonColors {
    Color accentColor = Color::Clear();
    Color backgroundColor = Color::Clear();
    Color text = Color::Clear();
    Color textBadge = Color::Clear();
    /// Of the badge while the toggle is off.
    Color disableColor = Color::Clear();
};

struct QuilToggleButtonColorsDescription {
    BadgedButtonState buttonLayout = BadgedButtonState::Normal;
    ColorKey accentColor{};
    ColorKey backgroundColor{};
    ColorKey text{};
    ColorKey textBadge{};
    ColorKey disabledColor = ColorKey::booster_button_disabled_accent_color;

    /// One for each press state.
    static std::vector<QuilToggleButtonColorsDescription> Defaults();
};

/// A booster that is on or off. A tap only raises `OnClickEvent`; the owner then calls `UpdateState`.
class QuilToggleButton : public BadgedButton {
public:
    using ButtonLayout = BadgedButtonState;
    using ColorsPtr = std::shared_ptr<const QuilToggleButtonColors>;

    /// Its look, for `ui::View`. A subclass may lay more over the face and, under the texts, on the badge.
    ui::Element Compose(const std::string& icon, const Words& caption = {}, std::vector<ui::Element> onFace = {},
                        std::vector<ui::Element> onBadge = {});

    ButtonLayout Layout() const { return PressState(); }
    void SetLayout(ButtonLayout layout) { SetPressState(layout); }
    bool State() const { return _state; }

    /// Once. A toggle that was enabled first has initialised itself as off.
    virtual void Initialize(bool isOn);
    /// Gives no sequence when instant.
    virtual Sequence UpdateState(bool isOn, bool instant);

    void UpdateLayout() override;
    virtual void UpdateStyle() { UpdateStyle(Layout()); }
    virtual void UpdateStyle(ButtonLayout layout);
    virtual void UpdateStyle(const QuilToggleButtonColors& colors, bool isOn);
    virtual ColorsPtr GetButtonColors(ButtonLayout layout);
    Sequence UpdateColors(ButtonLayout layout, float duration, bool instant) override;

    Event<> OnClickEvent;

    Ref<Image> backgroundOutline;
    Ref<Label> badgeTextOn;
    Ref<Label> badgeTextOff;
    std::vector<QuilToggleButtonColorsDescription> colorsDescriptions = QuilToggleButtonColorsDescription::Defaults();

protected:
    /// Puts the end of a switch in place.
    virtual void UpdateStateInstant(bool isOn, float textWidth);
    virtual void OnClick() { OnClickEvent.Raise(); }

    void InternalSubscribe() override;
    void InternalUnsubscribe() override;
    void EnsureInitialized() override { Initialize(_state); }
    void OnThemeChanged() override;

    bool _state = false;

private:
    std::map<ButtonLayout, ColorsPtr> _colors;
};

}  // namespace veltrix::kit
