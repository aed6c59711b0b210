/*
 * Lays out a line of the offer, an icon and an unwrapped label, and offers the measures and moves
 * by which the owning item aligns several lines. The owner first restores positions and font
 * sizes, then takes the smallest FontSize of all lines, sets it on each, and only then measures
 * widths and shifts the lines. The order matters because widths depend on the font size set at
 * that moment and shifts add up.
 */
#include "screens/store/items/FullScreenOfferRemoveAdsCell.h"

#include <algorithm>
#include <cmath>

#include "core/screen/ScreenUtils.h"
#include "localization/Localized.h"
#include "themes/Palette.h"

namespace veltrix::screens {

namespace {

constexpr float kIconSize = 28;

}  // namespace

const FullScreenOfferRemoveAdsCellData& FullScreenOfferRemoveAdsConfig::ForDevice() {
    return core::ScreenUtils::IsTablet() ? kTablet : kPhone;
}

ui::Element FullScreenOfferRemoveAdsCell::Template(const std::string& textKey) {
    return ui::View<FullScreenOfferRemoveAdsCell>(
        [=](FullScreenOfferRemoveAdsCell& cell) { return cell.Compose(textKey); });
}

ui::Element FullScreenOfferRemoveAdsCell::Compose(const std::string& textKey) {
    const FullScreenOfferRemoveAdsCellData& data = FullScreenOfferRemoveAdsConfig::ForDevice();
    _minFontSize = data.minFontSize;
    const ui::TextOptions style{.size = data.maxFontSize,
                                .weight = FontWeight::Bold,
                                .color = palette::kWhite,
                                .align = TextAlignment::Left,
                                .wrap = false};
    // The measures fit together: on a phone the text starts at 28 + 12 = 40 and its 270 end at the
    // cell's 310, on a tablet 40 + 330 = 370. A change to one of them needs a change to the
    // others.
    return ui::Element("Cell")
        .Size(data.cellWidth, 44)
        .Add(ui::Icon("check_circle", kIconSize, palette::kGold).NeverMirrored().At(Align::Left).Into(_icon),
             ui::Text(ui::Localized(textKey), style)
                 .At(Align::Left, {kIconSize + data.spacing, 0})
                 .Size(data.maxTextWidth, 44)
                 .Into(_text));
}

float FullScreenOfferRemoveAdsCell::TextRectTransformWidth() const {
    return std::min(_text->PreferredWidth(), _text->GetNode()->Width());
}

float FullScreenOfferRemoveAdsCell::FontSize() const {
    // Scales the present size by the room the text has. At size 20, a text 300 wide in a box of
    // 270 gives 18; one 450 wide gives 12, which the phone's minimum raises to 14. The floor of 1
    // on the width avoids a division by zero for an empty text.
    const float fitting =
        std::floor(_text->FontSize() * _text->GetNode()->Width() / std::max(_text->PreferredWidth(), 1.0f));
    // The present size is the upper limit, so the label must be back at its maximum size before
    // this is asked.
    return std::min(std::max(fitting, _minFontSize), _text->FontSize());
}

void FullScreenOfferRemoveAdsCell::SetFontSizeAndDisableAutosize(float size) {
    // With both limits equal, FontSize returns exactly this size until the start sizes are
    // restored.
    _minFontSize = size;
    _text->SetFontSize(size);
}

void FullScreenOfferRemoveAdsCell::RestoreStartFontSizeAndEnableAutosize(float minSize, float maxSize) {
    _minFontSize = minSize;
    _text->SetFontSize(maxSize);
}

void FullScreenOfferRemoveAdsCell::SetText(const std::string& text) {
    localization::ShowText(_text, text);
}

void FullScreenOfferRemoveAdsCell::AddPosX(float offset) {
    // Icon and text move by the same offset, which keeps the gap between them.
    for (Node* node : {_icon.Get(), _text->GetNode()})
        node->SetAnchoredPosition(node->AnchoredPosition() + Vec2(offset, 0));
}

void FullScreenOfferRemoveAdsCell::SaveStartPositions() {
    _startIconPosX = _icon->AnchoredPosition().x;
    _startTextRootPosX = _text->GetNode()->AnchoredPosition().x;
}

void FullScreenOfferRemoveAdsCell::RestoreStartPositions() {
    // Only x goes back to what Awake saved; y stays as the layout has it now.
    for (const auto& [node, x] : {std::pair{_icon.Get(), _startIconPosX}, {_text->GetNode(), _startTextRootPosX}})
        node->SetAnchoredPosition({x, node->AnchoredPosition().y});
}

}  // namespace veltrix::screens
