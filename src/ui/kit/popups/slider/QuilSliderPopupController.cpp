/*
 * Runs one opening of a paged popup: `Open` stores the data, and each show fills the view from it
 * once the view is active. `Fill` sizes the card, builds the pages and selects the first one. From
 * then on button, paginator and escape only ask the slider to move, and the slider's page change
 * comes back through `OnPageChange` to refresh the dots and the button text. The data outlives a
 * hide, so a later show can fill the view again without a new `Open`.
 */
#include "ui/kit/popups/slider/QuilSliderPopupController.h"

#include "localization/controller/LocalizationControllerBase.h"
#include "ui/kit/popups/PopupFrame.h"
#include "ui/kit/popups/PopupWords.h"

namespace veltrix::kit {

void QuilSliderPopupController::OnInit() {
    _slider = std::make_unique<QuilSliderVc>(_view->ContentParent(), _view->GetDragListener());
    _multiButton = MultiTranslateRich<SliderPopupButtonType>(_view->ButtonText());
}

void QuilSliderPopupController::Open(QuilSliderPopupData data) {
    _data = std::move(data);
    _isClosed = false;
}

void QuilSliderPopupController::OnShow(bool playAnimation, Action onComplete) {
    _isClosed = false;
    _view->SetAfterActivateCallback({this, &QuilSliderPopupController::Fill});
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void QuilSliderPopupController::OnHide(bool playAnimation, Action onComplete) {
    // Not in `AfterHide`, which also runs under another popup. By the hide's end the data may be a new opening's.
    const auto finish = [this, onComplete, onClosed = _data.onClosed] {
        // A popup shown again by the hide's end keeps its screen id, so the flag follows what is
        // shown now. It is set before the callbacks, which therefore already see the new
        // `ScreenId`.
        _isClosed = !IsShown();
        onClosed();
        onComplete();
    };
    AbstractWindowController::OnHide(playAnimation, {this, finish});
}

void QuilSliderPopupController::Fill() {
    SetWindowSorting(*GetView(), _data.overrideSorting, _data.sortingOrder);
    // Must come before `ShowPages`, which takes the card's width as the page width.
    if (_data.layoutSettings) _view->ConfigureWidth(*_data.layoutSettings);

    const auto textOf = [this](const std::string& key) { return _data.keysAsText ? key : localization::Localize(key); };
    _multiButton.Configure({{SliderPopupButtonType::Next, textOf(_data.buttonNextKey)},
                            {SliderPopupButtonType::Done, textOf(_data.buttonDoneKey)}});
    _view->Paginator()->Configure(static_cast<int>(_data.pages.size()));
    ShowKeyOrText(_view->Title(), _data.titleKey, _data.keysAsText);

    const auto variants = _data.customVariants.value_or(QuilSliderPageVcVariantsScriptable::BuiltIn());
    _slider->ShowPages(variants.GetVariant(_data.mode), _data.pages,
                       {localization::LocalizationControllerBase::Instance(), _data.keysAsText}, _view->Width());
    // The slider knows its required height only once the pages are made, so the card's height is
    // set after them.
    if (_data.layoutSettings)
        _view->BuildLayout(*_data.layoutSettings, _slider->RequiredHeight(), _data.pages.size() > 1);

    OpenInitialPage();
    // Reports the index that the slider is on, not the one that was asked for.
    _data.onPopupOpen(_slider->CurrentPageIndex());
}

void QuilSliderPopupController::OpenInitialPage() {
    // The jump is neither animated nor announced, so the dots and the button are refreshed by hand
    // below.
    _slider->MoveContentToSlideIndex(_data.initialPageIndex, false, true);
    ShowCurrentPage();
}

void QuilSliderPopupController::ShowCurrentPage() {
    _view->Paginator()->Select(_slider->CurrentPageIndex());
    _multiButton.Set(_slider->IsLastPage() ? SliderPopupButtonType::Done : SliderPopupButtonType::Next);
}

void QuilSliderPopupController::OnSubscribe() {
    // Has to precede `_slider->Subscribe()`, which hands page changes only to the handlers held at
    // that moment.
    _slider->OnPageChange.Subscribe(this, &QuilSliderPopupController::OnPageChange);
    _view->GetButton()->Clicked.Subscribe(this, &QuilSliderPopupController::OnButtonClick);
    _view->Paginator()->OnClick.Subscribe(this, &QuilSliderPopupController::OnPaginatorClick);
    _slider->Subscribe();
    _manager->SetOnEscape({this, &QuilSliderPopupController::OnBackButton});
}

void QuilSliderPopupController::OnUnsubscribe() {
    // The button is left out here because the view's own `OnUnsubscribe` clears its clicks.
    _slider->OnPageChange.UnsubscribeAll(this);
    _view->Paginator()->OnClick.UnsubscribeAll(this);
    _slider->Unsubscribe();
    if (_manager) _manager->SetOnEscape({});
}

void QuilSliderPopupController::OnButtonClick() {
    // Going on plays no sound here: `OnPageChange` plays it when the page changes.
    if (!_slider->IsLastPage()) {
        _data.onClickNext();
        _slider->MoveContentToSlideNext();
        return;
    }
    _data.soundClick();
    _data.onClickDone();
    // The callback may open the next popup of a chain over this one: the close is this one's.
    _manager->BackFrom(*this);
}

void QuilSliderPopupController::OnPaginatorClick(bool isForward) {
    _data.onClickPaginator();
    isForward ? _slider->MoveContentToSlideNext() : _slider->MoveContentToSlidePrevious();
}

void QuilSliderPopupController::OnPageChange(int from, int to) {
    _data.soundClick();
    _data.onPageChange(from, to);
    ShowCurrentPage();
}

}  // namespace veltrix::kit
