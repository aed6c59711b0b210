/*
 * Builds and sizes the two halves of a promo card, the picture and the texts. `Compose` creates
 * the nodes and fills the references that the other methods use, so it has to come first. `Fit`
 * measures the labels with the texts they hold at that moment, so a new text or width calls for
 * another fit.
 */
#include "ui/widgets/promo/PromoParts.h"

#include "engine/render/Sprite.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"

namespace veltrix::widgets {

namespace {

using Widget = QuilBaseWidgetController;

float HeightIn(const Label& label, float contentWidth) {
    // A stretched node's size delta is minus its margins. A host may not have given the widget a width yet.
    const float width = contentWidth + label.GetNode()->SizeDelta().x;
    // With margins of 100 in all, a content 300 wide has its text measured at 200. A content still
    // 0 wide would give -100, so the text is measured without a width.
    return std::ceil((width > 0 ? label.PreferredSize(width) : label.PreferredSize()).y);
}

}  // namespace

void QuilPromoWidgetContentData::FitSpriteBesideTexts() {
    const Vec2 drawn = sprite ? sprite->Size() : Vec2(0);
    if (drawn.x <= 0 || drawn.y <= 0) return;
    overrideSpriteSize = true;
    // The longer side becomes 56 and the proportions stay: 112 by 84 is halved to 56 by 42, and 28
    // by 14 is doubled to 56 by 28.
    customSpriteSize = drawn * (PromoPicture::kFittedSide / std::max(drawn.x, drawn.y));
}

ui::Element PromoPicture::Compose() {
    ui::Element picture = ui::Picture().Anchor({0, 0}).Pivot({0.5f, 0.5f}).Offset(42, 35).Size(0).Into(image);
    return ui::Panel({.radius = Widget::kCornerRadius}, picture).Name("Picture").Masks().Into(background);
}

void PromoPicture::Show(const QuilPromoWidgetContentData& data, float headerHeight) const {
    // The locked content composes its picture hidden and relies on this to reveal it.
    background->GetNode()->SetActive(true);
    background->GetNode()->SetOffsetMax({0, headerHeight});
    background->SetSprite(data.background);
    background->SetColor(data.background ? Color::White() : Widget::kBackingColor);

    image->SetSprite(data.sprite);
    image->SetNeverMirrored(data.imageScaleForRtl);
    image->GetNode()->SetSize(data.overrideSpriteSize ? data.customSpriteSize : image->NativeSize());
}

ui::Element PromoTexts::Compose(const ContentLayoutSettings& layout, float textIndent) {
    return ui::Element("Texts").Add(
        ui::Text("", {.size = 16, .weight = FontWeight::Heavy, .align = TextAlignment::Left})
            .Name("Title")
            .Left(kLeft)
            .Right(Widget::kSidePadding)
            .Top(layout.titleTopOffset)
            .Height(layout.defaultTitleHeight)
            .Into(title),
        ui::Text("", {.size = 13, .weight = FontWeight::Medium, .align = TextAlignment::Left})
            .Left(kLeft + textIndent)
            .Right(Widget::kSidePadding)
            .Bottom(layout.textBottomOffset)
            .Height(layout.defaultTextHeight)
            .Into(text));
}

void PromoTexts::SetColors(const ColorPair& colors) const {
    title->SetColor(colors.first);
    text->SetColor(colors.second);
}

float PromoTexts::Fit(const ContentLayoutSettings& layout, float width, float maximumTextHeight) const {
    const float titleHeight = std::max(HeightIn(*title, width), layout.defaultTitleHeight);
    const float textHeight = Clamp(HeightIn(*text, width), layout.defaultTextHeight, maximumTextHeight);
    title->GetNode()->SetHeight(titleHeight);
    text->GetNode()->SetHeight(textHeight);
    // With the default layout 9 + 20 + 2 + 26 + 9 = 66; a title 40 high makes it 86.
    return layout.HeightFor(titleHeight, textHeight);
}

}  // namespace veltrix::widgets
