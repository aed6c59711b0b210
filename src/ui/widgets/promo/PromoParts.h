#pragma once

#include "ui/widgets/promo/QuilPromoWidgetContentData.h"

namespace veltrix::widgets {

/// The heights that a promo card's texts take.
struct ContentLayoutSettings {
    /// The content's height around a title and a text of these heights.
    float HeightFor(float titleHeight, float textHeight) const {
        return std::max(titleTopOffset + titleHeight + textSpace + textHeight + textBottomOffset, defaultHeight);
    }

    float defaultHeight = 66;
    float defaultTitleHeight = 20;
    float defaultTextHeight = 26;
    float maximumTextHeight = 32;
    float titleTopOffset = 9;
    float textSpace = 2;
    float textBottomOffset = 9;
};

/// The background, which reaches up behind the widget's header, and the image beside the texts.
struct PromoPicture {
    /// The side of the square left of the texts that a fitted sprite fills.
    static constexpr float kFittedSide = 56;

    ui::Element Compose();
    void Show(const QuilPromoWidgetContentData& data, float headerHeight) const;

    Ref<Image> background;
    Ref<Image> image;
};

/// A title at the top of the content and a text at its bottom.
struct PromoTexts {
    /// Where the titles begin, beside the image.
    static constexpr float kLeft = 80;

    /// `textIndent` leaves room before the text.
    ui::Element Compose(const ContentLayoutSettings& layout, float textIndent = 0);
    void SetColors(const ColorPair& colors) const;
    /// Sizes both labels for a content of that width, and gives the content's height.
    float Fit(const ContentLayoutSettings& layout, float width, float maximumTextHeight) const;

    Ref<Label> title;
    Ref<Label> text;
};

}  // namespace veltrix::widgets
