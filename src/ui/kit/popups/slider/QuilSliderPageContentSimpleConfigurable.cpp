/*
 * Fills a block with an image or an element made from a template, as its data asks, and takes the
 * size and height from the same data.
 */
#include "ui/kit/popups/slider/QuilSliderPageContentSimpleConfigurable.h"

#include "localization/rtl/TransformArabicFixer.h"

namespace veltrix::kit {

ui::Element QuilSliderPageContentSimpleConfigurable::Template() {
    using Block = QuilSliderPageContentSimpleConfigurable;
    return ui::View<Block>([](Block& block) {
               return ui::Element("Block").Add(ui::Element("SubContent").Size(0).Into(block._subContent));
           })
        .Name("Block");
}

void QuilSliderPageContentSimpleConfigurable::Configure(const std::any& data) {
    using Type = QuilSliderPageContentSimpleConfigurableType;
    // The pointer form of the cast gives null instead of throwing when the data is empty or of
    // another type. The block is then hidden and nothing is added to it.
    const auto* settings = std::any_cast<QuilSliderPageContentSimpleConfigurableData>(&data);
    if (!settings) return GetNode()->SetActive(false);

    if (settings->subContentType == Type::Image) {
        _subContent->AddComponent<Image>(settings->imageTyped)->SetRaycastTarget(false);
    } else if (settings->subContentType == Type::RectTransform) {
        // Stretched over its parent, the inner element follows the size set below.
        if (Node* inner = settings->rectTransformTyped.Instantiate(_subContent)) inner->Stretch();
    }
    _subContent->SetSizeDelta(settings->subContentSize);
    if (settings->useArabicReverse) _subContent->AddComponent<localization::TransformArabicFixer>();
    _contentHeight = settings->contentHeight;
}

}  // namespace veltrix::kit
