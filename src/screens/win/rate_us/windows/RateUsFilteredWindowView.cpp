/*
 * Lays out a card with a title, stars, two texts and two buttons from the measured sizes of its
 * words. Compose() gives most parts no size; UpdateLayout() fills that in when the window is shown
 * and whenever its width changes. It works in a fixed order: words, card width, texts with the
 * card's height, stars, then buttons. The button widths come from ShareButtonRow(), which only
 * calculates and touches no node.
 */
#include "screens/win/rate_us/windows/RateUsFilteredWindowView.h"

#include <algorithm>

#include "screens/win/rate_us/windows/RateUsElements.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::screens {

using namespace rate_us;
using enum RateThemeColorsKey;

namespace {

constexpr int kStarCount = 5;
// The smallest scale for button texts in a crowded row; 1 keeps them at full size.
constexpr float kShrinkLimit = 0.6f;

// The inset counts downwards from the top, while y grows upwards, hence the minus.
void PlaceFromTop(Node& node, float inset, float height) {
    node.SetHeight(height);
    node.SetAnchoredPosition({0, -inset});
}

void PlaceFromLeft(Node& node, float inset, float width) {
    node.SetWidth(width);
    node.SetAnchoredPosition({inset, 0});
}

}  // namespace

// Tries equal halves with the default gap, then with the smallest one, and at last shares the row
// by text length. Take a row of 300, gaps of 12 and 8, and 20 of padding in each button. Texts of
// 60 and 100 need 120, which fits the half of 144.
RateUsFilteredLayout::Buttons RateUsFilteredLayout::ShareButtonRow(float contentWidth, float text1, float text2) const {
    const float row = contentWidth - 2 * buttonMargins;
    const float padding = 2 * buttonPaddings;
    const float needed = std::max(text1, text2) + padding;

    const float gap = needed > (row - buttonSpaceDefault) / 2 ? buttonSpaceMin : buttonSpaceDefault;
    const float half = (row - gap) / 2;
    if (needed <= half) return {half, half, gap, false};

    // In the same row, texts of 100 and 200 need 220, more than the half of 146. The scale is 2 *
    // 126 / 300 = 0.84, and the widths 104 and 188 fill the row with the gap of 8. With one short
    // text the scale can pass 1, and then both fit unshrunk.
    const float scale = 2 * (half - padding) / (text1 + text2);
    return {text1 * scale + padding, text2 * scale + padding, gap, true};
}

ui::Element RateUsFilteredWindowView::Template() {
    return ui::View<RateUsFilteredWindowView>(&RateUsFilteredWindowView::Compose);
}

ui::Element RateUsFilteredWindowView::Compose() {
    const float margin = _layout.buttonMargins;
    const auto line = [margin](ui::Element text) { return text.Left(margin).Right(margin).Top().Height(0); };
    const auto atLeft = [](ui::Element element) { return element.At(Align::Left).Width(0); };
    // Each star joins the same list, which LayOutStars() goes through by index.
    const auto star = [&](int) { return atLeft(ui::Picture(kStarPicture)).Height(0).Into(_starsRects); };

    const ui::Element no = PillButton("rate_us_filtered_no", RateFiltredButton1, RateFiltredButton1Text);
    const ui::Element yes = PillButton("rate_us_filtered_yes", RateFiltredButton2, RateFiltredButton2Text);
    // Each pill is stored twice, as a button for its clicks and as a label to measure. Button 1 is
    // No, on the left, and button 2 is Yes.
    const ui::Element buttons = ui::Element("Buttons")
                                    .Left(margin)
                                    .Right(margin)
                                    .Bottom(margin)
                                    .Height(kButtonHeight)
                                    .Add(atLeft(no).Name("No").Into(_buttonNo).Into(_button1Text),
                                         atLeft(yes).Name("Yes").Into(_buttonYes).Into(_button2Text));

    const ui::Element card =
        ui::Element("Card")
            .Background(CardLook(RateFiltredContentBackground))
            .Size(0)
            .Into(_contentRect)
            .Add(line(Title("rate_us_title", RateFiltredTitle)).Into(_title),
                 ui::Element("Stars")
                     .At(Align::Top)
                     .Size(0, _layout.starsSize)
                     .Add(ui::Repeated(kStarCount, star))
                     .Into(_starsRect),
                 line(Description("rate_us_filtered_description", RateFiltredDescription1)).Into(_description1),
                 line(Description("rate_us_filtered_question", RateFiltredDescription2, FontWeight::SemiBold))
                     .Into(_description2),
                 buttons, CloseCross(RateFiltredClose).Into(_close));
    return kit::AnimatedPopup(card, {},
                              Dimmer(RateFiltredBackground).Tappable(ControlTransition::None).Into(_background));
}

void RateUsFilteredWindowView::SubscribeButtons(Action onYes, Action onNo, Action onClose) {
    _buttonYes->Clicked.Subscribe(std::move(onYes));
    _buttonNo->Clicked.Subscribe(std::move(onNo));
    _close->Clicked.Subscribe(onClose);
    // A tap beside the card closes the window just as the cross does, so the action is copied for
    // both.
    _background->Clicked.Subscribe(onClose);
}

void RateUsFilteredWindowView::OnRectSizeChanged() {
    const float width = GetNode()->Width();
    // A change of height alone is ignored, since the layout takes nothing but the width from the
    // window.
    if (Approximately(width, _width)) return;
    _width = width;
    UpdateLayout();
}

void RateUsFilteredWindowView::UpdateLayout() {
    // A size change may come before the callback is set. Its width is remembered all the same, and
    // the layout is made when the window is shown.
    if (!_updateLocalization) return;
    _updateLocalization();
    // Set before the texts are measured, because the width decides how their lines wrap. The clamp
    // keeps the least width even in a window that is narrower.
    _contentRect->SetWidth(
        std::clamp(GetNode()->Width() - _layout.minContentPadding, _layout.contentMinWidth, _layout.contentMaxWidth));
    LayOutTexts();
    LayOutStars();
    LayOutButtons();
}

void RateUsFilteredWindowView::LayOutTexts() {
    const float title = std::max(_layout.minTitleHeight, _title->PreferredHeight());
    const float first = std::max(_layout.minDescription1Height, _description1->PreferredHeight());
    const float second = std::max(_layout.minDescription2Height, _description2->PreferredHeight());
    const float firstInset = _layout.spaceBeforeTitle + title + _layout.spaceBeforeDescription;
    const float secondInset = firstInset + first + _layout.spaceBetweenDescription;

    // The card grows with its texts but never falls below its least height.
    _contentRect->SetHeight(std::max(_layout.contentMinHeight, secondInset + second + _layout.spaceAfterDescription));
    // The stars move down by as much as the title exceeds its least height: a title of 30 where 24
    // is the least puts them 6 lower.
    PlaceFromTop(*_starsRect, title + _layout.spaceBeforeStars - _layout.minTitleHeight, _starsRect->Height());
    PlaceFromTop(*_title->GetNode(), _layout.spaceBeforeTitle, title);
    PlaceFromTop(*_description1->GetNode(), firstInset, first);
    PlaceFromTop(*_description2->GetNode(), secondInset, second);
}

void RateUsFilteredWindowView::LayOutStars() {
    const bool isNarrow = _contentRect->Width() < _layout.starsSmallResolution;
    const float size = isNarrow ? _layout.starsSizeSmall : _layout.starsSize;
    // From one star's left edge to the next. A size of 40 with a space of 8 puts five stars at 0,
    // 48, 96, 144 and 192, and makes the row 240 wide.
    const float step = size + (isNarrow ? _layout.starsSpaceSmall : _layout.starsSpace);
    for (size_t i = 0; i < _starsRects.size(); ++i) {
        PlaceFromLeft(*_starsRects[i], i * step, size);
        _starsRects[i]->SetHeight(size);
    }
    _starsRect->SetWidth(_starsRects.size() * step);
}

// Comes after the card's width is set, which it reads to share the row. The texts may shrink only
// if equal halves were too narrow.
void RateUsFilteredWindowView::LayOutButtons() {
    const RateUsFilteredLayout::Buttons row =
        _layout.ShareButtonRow(_contentRect->Width(), _button1Text->PreferredWidth(), _button2Text->PreferredWidth());
    _button1Text->SetShrinkLimit(row.autoSize ? kShrinkLimit : 1);
    _button2Text->SetShrinkLimit(row.autoSize ? kShrinkLimit : 1);
    PlaceFromLeft(*_buttonNo->GetNode(), 0, row.width1);
    PlaceFromLeft(*_buttonYes->GetNode(), row.width1 + row.gap, row.width2);
}

}  // namespace veltrix::screens
