#pragma once

#include <map>
#include <memory>
#include <vector>

#include "screens/game/boosters/BoosterColors.h"
#include "ui/kit/text/AmountFormatter.h"

namespace veltrix::screens {

/// A push booster (hint, magic stick) that shows its states through tinted overlays, and hides `disabledObjects`
/// while it is disabled.
class QuilBoosterButtonStandard : public kit::QuilBoosterButton {
public:
    /// `withPlusSign` adds the plus sign that `QuilBoosterButtonInApps` shows on an empty badge.
    ui::Element Compose(const std::string& icon, bool withPlusSign = false);

    using QuilBoosterButton::UpdateStyle;
    void UpdateStyle(ButtonState state) override;
    void UpdateStyle(const kit::QuilBoosterButtonColors& colors) override;
    ColorsPtr GetButtonColors(ButtonState state) override;
    Sequence UpdateColors(ButtonState state, float duration, bool instant) override;

    Ref<Image> pressedOverlay;
    Ref<Image> disabledOverlay;
    Ref<Image> badgePressedOverlay;
    Ref<Image> badgeDisabledOverlay;
    const QuilBoosterColorsProvider* colorsProvider = &QuilBoosterColorsProvider::Default();
    std::vector<Ref<Node>> disabledObjects;

protected:
    float RolledTextWidth() const override;
    Ref<Node> _plusSign;

private:
    std::map<ButtonState, std::shared_ptr<const QuilBoosterButtonColoredColors>> _colors;
};

/// The in-app store's push booster: an empty one shows a plus sign rather than a number.
class QuilBoosterButtonInApps : public QuilBoosterButtonStandard {
public:
    ui::Element Compose(const std::string& icon) { return QuilBoosterButtonStandard::Compose(icon, true); }

    /// Throws for a button laid out as an offer of a video, which this button cannot show.
    std::string GetAmountLocalizedValue(int amount) override;
    void UpdateLayout() override;
    Sequence UpdateAmount(int amount, bool moveUp) override;

    Node* PlusSign() const { return _plusSign; }
    bool usePlusSign = true;

private:
    void SetPlusSign(bool isVisible, bool animated, bool moveUp);

    Sequence _sequencePlusSign;
};

/// An on-off booster (eraser, grid) that shows its states through tinted overlays.
class QuilToggleButtonColored : public kit::QuilToggleButton {
public:
    ui::Element Compose(const std::string& icon);

    /// Left alone on a theme change: the colours it has stay.
    void UpdateStyle() override {}
    void UpdateStyle(ButtonLayout layout) override;
    void UpdateStyle(const kit::QuilToggleButtonColors& colors, bool isOn) override;
    ColorsPtr GetButtonColors(ButtonLayout layout) override;
    Sequence UpdateColors(ButtonLayout layout, float duration, bool instant) override;

    Ref<Image> pressedOverlay;
    Ref<Image> disabledOverlay;
    const QuilBoosterColorsProvider* colorsProvider = &QuilBoosterColorsProvider::Default();
    std::vector<Ref<Node>> disabledObjects;

protected:
    /// `onBadge` replaces the kit's on and off marks.
    ui::Element ComposeColored(const std::string& icon, std::vector<ui::Element> onBadge);
    virtual std::shared_ptr<const QuilToggleButtonColoredColors> ResolveColors(ButtonLayout layout) const;

private:
    std::map<ButtonLayout, ColorsPtr> _colors;
};

/// The toggle of a booster that is counted: a badge with the amount, a plus sign when there is none, and, while it is
/// on, the pressed look.
class QuilToggleButtonCounterColored : public QuilToggleButtonColored {
public:
    ui::Element Compose(const std::string& icon);

    void OnPointerExit(PointerEvent& event) override;
    void Initialize(bool isOn) override;
    using QuilToggleButtonColored::UpdateStyle;
    void UpdateStyle(const kit::QuilToggleButtonColors& colors, bool isOn) override;
    void UpdateLayout() override;
    Sequence TransitionToNormal(bool instant) override;
    Sequence UpdateState(bool isOn, bool instant) override;

    virtual Sequence UpdateAmount(int amount, bool moveUp);
    /// Also shows the plus sign exactly when it stands in for the text.
    virtual std::string GetAmountLocalizedValue(int amount);
    void SetAmount(int amount);
    int Amount() const { return _amount; }
    Node* PlusSign() const { return _plusSign; }

    Ref<Image> pressedBadgeOverlay;
    Ref<Image> disabledBadgeOverlay;
    Ref<Label> badgeText;
    Ref<Label> badgeTextAnimation;
    bool usePlusSign = true;
    bool hasSelectedState = false;
    bool ignoreStateInTransitionToNormal = false;

protected:
    std::shared_ptr<const QuilToggleButtonColoredColors> ResolveColors(ButtonLayout layout) const override;
    void UpdateStateInstant(bool isOn, float textWidth) override;

private:
    bool KeepsSelectedLook() const { return hasSelectedState && _state; }

    Ref<Node> _plusSign;
    std::unique_ptr<kit::AmountFormatter> _formatter;
    int _amount = 0;
};

/// The width of a badge's text after a roll: the wider text when the new one is longer, else the new one's own. The
/// narrower of two texts of one length would cut the new one when its digits are wider ("2" to "5").
float RolledBadgeTextWidth(const Label& oldText, const Label& newText);

}  // namespace veltrix::screens
