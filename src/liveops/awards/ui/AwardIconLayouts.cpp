/*
 * Builds the layouts that hold an award's picture, plain or with a ribbon for the finishing place,
 * and lists them as the default icon settings. The icon's view scales a layout and sets its
 * sprite, while the award's parameters decide whether the ribbon shows. Layouts are pooled and
 * reused, so scaling starts from sizes remembered at the first call and the ribbon is decided
 * afresh for each set of parameters.
 */
#include "liveops/awards/ui/AwardIconLayouts.h"

#include "engine/ui/Ui.h"
#include "liveops/awards/ui/AwardIconView.h"
#include "localization/Localized.h"
#include "themes/Palette.h"

namespace veltrix::awards {

namespace {

constexpr Vec2 kIconSize{100, 100};

}  // namespace

ui::Element AwardIconPictureLayout::Template(Vec2 size) {
    // The lambda keeps its own copy of `size`, because it runs when a view is built and not here.
    return ui::View<AwardIconPictureLayout>(
        [size](AwardIconPictureLayout& layout) { return layout.ComposePicture(size); });
}

ui::Element AwardIconPictureLayout::ComposePicture(Vec2 size) {
    return ui::Picture()
        .Size(size.x, size.y)
        .Set<Image>([](Image& image) { image.SetPreserveAspect(true); })
        // The art reads the same in every language.
        .NeverMirrored()
        .Into(_image)
        .IgnoreInput()
        .Name("AwardIconLayout");
}

void AwardIconPictureLayout::SetScale(float factor) {
    Node* rect = GetNode();
    // The first call records the unscaled place and size, and later calls multiply those. A
    // picture 100 wide scaled by 0.5 and then by 2 ends at 200; scaling the current size would
    // give 100.
    if (!_originalRect) _originalRect = std::pair{rect->AnchoredPosition(), rect->SizeDelta()};
    rect->SetAnchoredPosition(_originalRect->first * factor);
    rect->SetSizeDelta(_originalRect->second * factor);
}

void AwardIconPictureLayout::SetSprite(SpritePtr sprite) {
    if (_image) _image->SetSprite(std::move(sprite));
}

ui::Element AwardIconLayoutWithAdditional::Template(Vec2 size) {
    return ui::View<AwardIconLayoutWithAdditional>(
        [size](AwardIconLayoutWithAdditional& layout) { return layout.Compose(size); });
}

ui::Element AwardIconLayoutWithAdditional::Compose(Vec2 size) {
    // The place sits on a ribbon at the medal's foot.
    const float ribbon = size.x * 0.42f;
    // For an icon of 100 the ribbon is 42 wide and about 26 high, 2 above the bottom edge. It
    // starts hidden and appears when `ProceedAdditionalParams` finds a place.
    return ComposePicture(size).Add(
        ui::Pill(palette::kGold)
            .Size(ribbon, ribbon * 0.62f)
            .At(Align::Bottom, {0, 2})
            .Background({.color = palette::kGold, .radius = ui::kRound, .shadow = ui::kSoftShadow})
            .Into(_additionalRects)
            .Add(ui::Text("", {.size = _defaultRankTextSize, .weight = FontWeight::Heavy, .color = palette::kInk})
                     .Into(_rankText))
            .Hidden());
}

void AwardIconLayoutWithAdditional::SetScale(float factor) {
    // The unscaled rects are recorded once, while the two lists differ in length. They must stay
    // index for index alike, since the loop below pairs them.
    if (_originalCrownRects.size() != _additionalRects.size()) {
        _originalCrownRects.clear();
        for (const Ref<Node>& rect : _additionalRects) {
            _originalCrownRects.emplace_back(rect->AnchoredPosition(), rect->SizeDelta());
        }
    }
    for (size_t i = 0; i < _additionalRects.size(); ++i) {
        _additionalRects[i]->SetAnchoredPosition(_originalCrownRects[i].first * factor);
        _additionalRects[i]->SetSizeDelta(_originalCrownRects[i].second * factor);
    }
    if (!_originalCrownFontSize) _originalCrownFontSize = _rankText->FontSize();
    // The size comes from the place's style, not from the size first seen: a pooled layout first shown with a big
    // place would otherwise give every later small place the big style's smaller text.
    _rankScale = factor;
    _rankText->SetFontSize((_isBigRank ? _bigRankTextSize : _defaultRankTextSize) * factor);
    // The base call scales the picture itself; the code above handles just the ribbon and its
    // text.
    AwardIconPictureLayout::SetScale(factor);
}

// Null parameters, or ones without the key, hide the ribbon. This matters for a reused layout,
// which may still show the place of the award before.
void AwardIconLayoutWithAdditional::ProceedAdditionalParams(const AwardParams* params) {
    const bool hasRank = params && params->contains(_rankKey);
    for (const Ref<Node>& rect : _additionalRects) rect->SetActive(hasRank);
    if (hasRank) SetRank(params->at(_rankKey));
}

void AwardIconLayoutWithAdditional::SetRank(uint32_t place) {
    _isBigRank = place >= kBigRankFrom;
    // The scale kept from `SetScale` is applied here as well, so either call may come first. At
    // scale 0.5, place 99 gets text of 10 and place 100 gets 7.5.
    _rankText->SetFontSize((_isBigRank ? _bigRankTextSize : _defaultRankTextSize) * _rankScale);
    localization::ShowText(_rankText, localization::FormatNumber(place));
}

AwardIconTemplate MakeIconTemplate(ui::Element element) {
    // The closure owns the element, so the template outlives this call and can be built under one
    // parent after another.
    return [element = std::move(element)](Node* parent) { return element.Build(parent); };
}

AwardIconSettingsPtr DefaultAwardIconSettings() {
    auto settings = std::make_shared<AwardIconSettings>();
    settings->view = MakeIconTemplate(AwardIconView::Template(kIconSize));
    settings->layouts = {
        {.type = 0, .subType = 0, .layout = MakeIconTemplate(AwardIconPictureLayout::Template(kIconSize))},
    };
    // A variant matches one value of its key: the three medal places carry their ribbon, other places the plain cup.
    for (uint32_t place = 1; place <= 3; ++place) {
        // Here `type` is the parameter key and `subType` the value it must have, so each place
        // needs an entry of its own. Place 4 matches none of them.
        settings->layouts.push_back({.type = AwardIconLayoutWithAdditional::kRankKey,
                                     .subType = place,
                                     .layout = MakeIconTemplate(AwardIconLayoutWithAdditional::Template(kIconSize))});
    }
    return settings;
}

}  // namespace veltrix::awards
