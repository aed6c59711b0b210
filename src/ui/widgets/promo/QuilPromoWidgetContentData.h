#pragma once

#include "ui/widgets/header/QuilWidgetButton.h"

namespace veltrix::widgets {

enum class QuilPromoWidgetType {
    DefaultPromo,
    /// The slider moves from its start to its final value when the widget animates.
    Locked,
    /// Shown locked, and unlocks when the widget animates.
    UnlockAnimation,
};

/// The locked look of a promo card. Texts are unshaped; a getter wins over its fixed value.
struct QuilPromoWidgetLockedStateContentData {
    /// Takes the slider's value.
    using GetTextDelegate = Getter<std::string, float>;

    std::string GetLockedStateTitle() const { return getLockedTitle.Or(lockedTitle); }
    std::string GetLockedStateText(float sliderValue) const { return getLockedText.Or(lockedText, sliderValue); }
    ColorPair GetLockerIconColors() const { return getLockerColors.Or({lockerIconColor, lockerBgColor}); }
    ColorPair GetLockerStateSliderColors() const { return getSliderColors.Or({sliderBgColor, sliderFillColor}); }

    /// Icon, background.
    Getter<ColorPair> getLockerColors;
    Getter<std::string> getLockedTitle;
    GetTextDelegate getLockedText;
    /// Background, fill.
    Getter<ColorPair> getSliderColors;
    /// An animation of the locked part starts.
    Action onAnimate;
    bool animateToPromoState = true;
    std::string lockedTitle;
    std::string lockedText;
    /// From 0 to 1.
    float startSliderValue = 0;
    float finalSliderValue = 0;
    Color lockerIconColor{0.18f, 0.525f, 0.929f, 1};
    Color lockerBgColor = Color::White();
    Color sliderBgColor = Color::White().WithAlpha(0.2f);
    Color sliderFillColor = Color::White();
};

/// The card by which a feature advertises itself. Texts are unshaped; a getter wins over its fixed values.
struct QuilPromoWidgetContentData : QuilBaseWidgetContentData {
    /// Title, text.
    using Texts = std::pair<std::string, std::string>;

    QuilPromoWidgetContentData(QuilWidgetId id, float contentHeight, bool imageScaleForRtl = false)
        : QuilBaseWidgetContentData(id, contentHeight), imageScaleForRtl(imageScaleForRtl) {}

    Texts GetTexts() const { return getContentTexts.Or({title, text}); }
    ColorPair GetTextColors() const { return getContentTextColors.Or({titleColor, textColor}); }
    /// Shows the sprite in the square beside the texts, whatever size its package drew it at: at its own size a
    /// large picture runs under the title and the timer.
    void FitSpriteBesideTexts();

    SpritePtr sprite;
    /// Without one the card is translucent.
    SpritePtr background;
    Color titleColor = Color::White();
    Color textColor = Color::White().WithAlpha(0.8f);
    std::string title;
    std::string text;
    Getter<Texts> getContentTexts;
    /// Title, text.
    Getter<ColorPair> getContentTextColors;
    Action onUnload;
    bool overrideSpriteSize = false;
    Vec2 customSpriteSize{0, 0};
    /// Keeps the image unmirrored in right-to-left languages.
    bool imageScaleForRtl;
    QuilPromoWidgetType type = QuilPromoWidgetType::DefaultPromo;
    /// For all types but `DefaultPromo`.
    QuilPromoWidgetLockedStateContentData lockedStateData;
};

}  // namespace veltrix::widgets
