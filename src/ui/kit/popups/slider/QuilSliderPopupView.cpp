/*
 * Builds the popup's card and fits it to its pages. `Compose` gives it a fixed first layout, then
 * `ConfigureWidth` and `BuildLayout` replace the width and the vertical measures on each filling
 * that has layout settings. The width has to be set first, because the title is stretched between
 * the card's sides and is measured in `BuildLayout`.
 */
#include "ui/kit/popups/slider/QuilSliderPopupView.h"

#include "ui/kit/builders/Buttons.h"
#include "ui/kit/paging/PageRow.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::kit {

ui::Element QuilSliderPopupView::Compose() {
    const auto inset = [](ui::Element element) { return element.Left(kPopupSideInset).Right(kPopupSideInset); };
    // The fixed numbers agree with the default settings: the pages start at 32 + 28 + 32 = 92, and
    // the card is 92 + 240 + 134 = 466 high.
    const ui::Element card =
        ui::Panel(PopupCardLook(), inset(PopupTitle()).Top(32).Height(28).Into(_title),
                  PageArea(PageStrip().Into(_contentParent)).Top(92).Height(240).Into(_dragListener),
                  QuilPaginator::Template({.hidesForOnePage = true}).Bottom(96).Into(_paginator),
                  inset(Button("")).Name("Button").Bottom(24).Into(_button).Into(_buttonText))
            .Name("Card")
            .Size(kPopupMaxWidth, 466)
            .Into(_card);
    return AnimatedPopup(card);
}

void QuilSliderPopupView::ConfigureWidth(const QuilSliderPopupLayoutSettings& settings) {
    _card->SetWidth(PopupWidth(GetNode()->Width(), settings.selfMaxSize, settings.selfMinOuterSideOffset));
}

void QuilSliderPopupView::BuildLayout(const QuilSliderPopupLayoutSettings& settings, float pagesHeight,
                                      bool hasPaginator) {
    // A title that needs more than the minimum pushes the pages down: at 56 with the defaults they
    // start at 32 + 56 + 32 = 120, and 240 of pages with dots give a card of 494.
    const float titleHeight = std::max<float>(settings.titleMinSize, _title->PreferredHeight());
    _title->GetNode()->SetAnchoredPosition({0, -settings.topOffset});
    _title->GetNode()->SetHeight(titleHeight);

    const float pagesTop = settings.topOffset + titleHeight + settings.titleToContentSpace;
    _dragListener->GetNode()->SetAnchoredPosition({0, -pagesTop});
    _dragListener->GetNode()->SetHeight(pagesHeight);

    const int below = hasPaginator ? settings.downOffsetWithPaginator : settings.downOffsetWithoutPaginator;
    _card->SetHeight(pagesTop + pagesHeight + below);
}

void QuilSliderPopupView::ShowLogic(Action onComplete) {
    // The base gets the fill callback in place of `onComplete`, which is called here once the base
    // returns.
    AbstractWindowView::ShowLogic(_afterActivateCallback);
    onComplete();
}

}  // namespace veltrix::kit
