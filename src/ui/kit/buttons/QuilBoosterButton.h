#pragma once

#include "localization/components/LocalizedRichFont.h"
#include "ui/kit/buttons/BadgedButton.h"
#include "ui/kit/settings/ThemeKeys.h"
#include "ui/kit/text/AmountFormatter.h"

namespace veltrix::kit {

struct QuilBoosterButtonData {
    /// With `AdBackground`, an empty booster turns into an offer of a video.
    enum class ButtonLayout { Normal, AdBackground };

    ButtonLayout buttonLayout = ButtonLayout::Normal;
    bool showAdOnZero = false;
    int amount = 0;
    /// What a video would give.
    int adIncreaseAmount = 0;
    std::shared_ptr<const IAmountFormatter> formatter = std::make_shared<AmountFormatter>();
};

/// A subclass of the button may derive its own set from this.
struct QuilBoosterButtonColors {
    Color accentColor = Color::Clear();
    Color backgroundColor = Color::Clear();
    Color text = Color::Clear();
    Color textBadge = Color::Clear();
};

struct QuilBoosterButtonColorsDescription {
    BadgedButtonState buttonState = BadgedButtonState::Normal;
    ColorKey accentColor{};
    ColorKey backgroundColor{};
    ColorKey text{};
    ColorKey textBadge{};

    /// One for each state.
    static std::vector<QuilBoosterButtonColorsDescription> Defaults();
};

/// A booster's icon with the amount that the player owns.
class QuilBoosterButton : public BadgedButton {
public:
    using ButtonLayout = QuilBoosterButtonData::ButtonLayout;
    using ButtonState = BadgedButtonState;
    using ColorsPtr = std::shared_ptr<const QuilBoosterButtonColors>;

    /// Its look, for `ui::View`. A subclass may lay more over the face and, under the texts, on the badge.
    ui::Element Compose(const std::string& icon, const Words& caption = {}, std::vector<ui::Element> onFace = {},
                        std::vector<ui::Element> onBadge = {});

    ButtonState State() const { return PressState(); }
    void SetState(ButtonState state) { SetPressState(state); }
    const std::optional<QuilBoosterButtonData>& Data() const { return _data; }
    void SetData(QuilBoosterButtonData data);

    /// Once. A button that was enabled first has initialised itself, and still takes the first data that it is given.
    virtual void Initialize(std::optional<QuilBoosterButtonData> data);
    /// Rolls the badge to the new amount, which rises from below if `moveUp`.
    virtual Sequence UpdateAmount(int amount, bool moveUp);
    virtual std::string GetAmountLocalizedValue(int amount);

    void UpdateLayout() override;
    virtual void UpdateStyle() { UpdateStyle(State()); }
    virtual void UpdateStyle(ButtonState state);
    virtual void UpdateStyle(const QuilBoosterButtonColors& colors);
    virtual ColorsPtr GetButtonColors(ButtonState state);
    Sequence UpdateColors(ButtonState state, float duration, bool instant) override;

    Ref<Image> backgroundAd;
    Ref<Image> iconAd;
    Ref<Label> badgeText;
    /// The incoming amount during a roll.
    Ref<Label> badgeTextAnimation;
    /// The amounts' symbols are the language's, and so is their font.
    Ref<localization::LocalizedRichFont> localizedBadgeText;
    Ref<localization::LocalizedRichFont> localizedBadgeTextAnimation;
    std::vector<QuilBoosterButtonColorsDescription> colorsDescriptions = QuilBoosterButtonColorsDescription::Defaults();

protected:
    virtual Sequence UpdateButtonBackground(float duration, bool instant);
    /// The badge text's width after a roll from the one text to the other.
    virtual float RolledTextWidth() const;

    void EnsureInitialized() override { Initialize(_data); }
    void OnThemeChanged() override;

    std::optional<QuilBoosterButtonData> _data;

private:
    std::map<ButtonState, ColorsPtr> _colors;
};

}  // namespace veltrix::kit
