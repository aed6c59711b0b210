/*
 * Builds a slider page with a block above a text, in two phases. `Configure` makes the block, sets
 * the text and measures both. `BuildLayout` then takes the tallest block height among the pages
 * and places the text under it, and only from then on is the full height valid. A list of variants
 * gives the page template for a popup mode.
 */
#include "ui/kit/popups/slider/QuilSliderPage.h"

#include "localization/Localize.h"
#include "localization/controller/ILocalizationController.h"
#include "localization/rtl/RichTextExt.h"
#include "ui/kit/popups/PopupFrame.h"
#include "ui/kit/popups/PopupWords.h"

namespace veltrix::kit {

ui::Element QuilSliderPageVcContentTemplatePlusText::Template() {
    using Page = QuilSliderPageVcContentTemplatePlusText;
    return ui::View<Page>([](Page& page) {
               return ui::Element("Page").Add(
                   ui::Element("Content")
                       .Left(kPopupSideInset)
                       .Right(kPopupSideInset)
                       .Top()
                       .Height(0)
                       .Into(page._contentParent),
                   PopupText().Left(kPopupSideInset).Right(kPopupSideInset).Top().Height(0).Into(page._text));
           })
        .Name("Page");
}

void QuilSliderPageVcContentTemplatePlusText::Configure(const QuilSliderPageConfiguration& configuration,
                                                        const QuilSliderPageData& data) {
    _configuration = configuration;
    _data = data;
    _content = PopupBlock::Create(data.contentTemplate, *_contentParent, data.contentData);
    // Without a block the page counts as 0 high in its upper part and still shows its text.
    _contentHeight = _content ? _content->GetHeight() : 0;
    ShowKeyOrText(_text, data.keyText, configuration.keysAsText);
    // Only a label that does not order right-to-left lines itself is changed. A configuration made without a
    // controller would be a null call here, so the game's own controller answers for it.
    const bool isArabic =
        configuration.localization ? configuration.localization->IsArabic() : localization::IsArabic();
    if (isArabic) localization::RichTextExt::FixArabicLines(_text, true);
    // Measured last, because both the wording and the Arabic line fix can change the height.
    _textHeight = _text->PreferredHeight();
}

void QuilSliderPageVcContentTemplatePlusText::BuildLayout(float maxBaseHeight) {
    // With a tallest block of 120 and a text of 40, the text starts at 144 and the page is 184
    // high. A page whose own block is only 80 high starts its text at 144 too.
    const float textTop = maxBaseHeight + kSpaceBetweenTextAndContent;
    _contentParent->SetHeight(maxBaseHeight);
    Node& text = *_text->GetNode();
    text.SetAnchoredPosition({text.AnchoredPosition().x, -textTop});
    text.SetHeight(_textHeight);
    _fullHeight = textTop + _textHeight;
}

QuilSliderPageVcVariantsScriptable QuilSliderPageVcVariantsScriptable::BuiltIn() {
    return {{{QuilSliderPopupMode::ContentTemplatePlusText,
              ui::UiTemplate::Of<QuilSliderPageVcContentTemplatePlusText>()}}};
}

ui::UiTemplate QuilSliderPageVcVariantsScriptable::GetVariant(QuilSliderPopupMode mode) const {
    const auto found = std::ranges::find(variants, mode, &QuilSliderPageVcVariant::mode);
    // A mode that is not listed gives an empty template, so the caller has to expect no page from
    // it.
    return found == variants.end() ? ui::UiTemplate() : found->pageTemplate;
}

}  // namespace veltrix::kit
