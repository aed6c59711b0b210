/*
 * Lays out, fills and drives popups made of sliding pages, for both rewards and tutorials. Open
 * stores the settings and the button's texts; ShowLogic then builds the pages, creates the mover
 * that slides them, and sizes the card from the measured title and pages. From there taps, dots
 * and drags go through the mover, whose page changes come back to ShowSlide to update the dots,
 * the button and the settings' listener. The two popups share this code as a template and differ
 * in their settings and in the scaler that ConfigureHeight reads.
 */
#include "liveops/events_ui/common/CommonSliderPopups.h"

#include "liveops/events_ui/common/CommonEventsButtonStyle.h"
#include "liveops/events_ui/common/CommonEventsWidgets.h"
#include "liveops/events_ui/core/EventsCoreTheme.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/rtl/RichTextExt.h"
#include "themes/Themed.h"
#include "ui/kit/Kit.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::events_ui {

namespace {

using enum EventsCoreThemeColorKey;

// Compose pads the pages by this inset and ShowAndGetHeight subtracts it twice from the width; the
// two must agree, or the text wraps differently from how it was measured.
constexpr float kSideInset = CommonEventCorePopupVcBase::kSideInset;

}  // namespace

ui::Element CommonSliderPage::Compose(ui::Element picture, float pictureHeight) {
    // Without a picture an empty element takes its place, and the page is its description alone.
    return ui::Column({.spacing = kPictureSpacing, .padding = {kSideInset, 0}},
                      picture ? std::move(picture).Height(pictureHeight) : ui::Element(),
                      ui::Text("", {.size = 16, .color = ui::Themed(um_ev_core_popup_text)}).Name("Description"));
}

void CommonSliderPage::Bind() {
    if (Node* description = GetNode()->Find("Description")) _description = description->GetComponent<Label>();
}

void CommonSliderPage::SetText(const std::string& text, bool fixLines) {
    _text = text;
    // Stored before the text is shown, because ShowDescription reads it.
    _fixLines = fixLines;
    ShowDescription(text);
}

void CommonSliderPage::CutToRoom() {
    if (_description) _description->SetOverflow(TextOverflow::Ellipsis);
}

void CommonSliderPage::ShowDescription(const std::string& text) {
    _description->SetWrap(true);
    // Undoes an earlier CutToRoom, so that the new text is measured at its full height rather than
    // cut.
    _description->SetOverflow(TextOverflow::Overflow);
    localization::ShowText(_description, text);
    if (_fixLines) localization::RichTextExt::FixArabicLines(_description);
}

float CommonSliderPage::ShowAndGetHeight(float width, const std::any&) {
    return _description->PreferredSize(width - 2 * kSideInset).y + _additionalHeight;
}

float CommonSlider::ShowPages(std::vector<ui::Element> pages, SlideTranslation translation, uint32_t eventId,
                              float pageWidth, std::vector<std::any> specificObjects) {
    // The fields are filled before the pages are created, since ShowAndGetPageHeight reads the
    // event, the translation and the data from them.
    _pages = std::move(pages);
    _translation = std::move(translation);
    _eventId = eventId;
    _specificObjects = std::move(specificObjects);
    PrepareViewer(static_cast<int>(_pages.size()), pageWidth);
    CreatePages();
    return Height();
}

float CommonSlider::ShowAndGetPageHeight(CommonSliderPage& page, int index) {
    // The event id goes first: a page may choose its key by it, as the reward pages do for an
    // event still running.
    page.SetEventId(_eventId);
    const std::string& key = page.LocalizationKey();
    const SlideText text = _translation ? _translation(key) : SlideText(localization::Localize(key));
    // The text has to be in place before the height is asked for; a counted page also looks in it
    // for "{0}".
    page.SetText(text.text, text.fixLines);
    // Data is matched to pages by position and the list may be shorter. With three pages and one
    // object, the first page gets it and the others get an empty value, which they ignore.
    const bool hasData = index < static_cast<int>(_specificObjects.size());
    return page.ShowAndGetHeight(PageWidth(), hasData ? _specificObjects[index] : std::any());
}

// Places the title, then the viewer right under it: with 20 before the title and a title of 30,
// the viewer starts at 50. The paginator changes both the room kept below the viewer and the
// constant part of the height.
SliderPlacement ConfigureHeight(const CommonRewardPopupScaler& scaler, float title, float pages, bool paginator) {
    return {.title = scaler.heightBeforeTitle,
            .titleHeight = title,
            .viewerTop = scaler.heightBeforeTitle + title,
            .viewerBottom = paginator ? scaler.offsetWithPaginator : scaler.offsetWithoutPaginator,
            .popupHeight =
                (paginator ? scaler.constHeightWithPaginator : scaler.constHeightWithoutPaginator) + title + pages};
}

SliderPlacement ConfigureHeight(const CommonTutorialPopupScaler& scaler, float title, float pages, bool) {
    // A short title still takes the minimum: with a minimum of 40, a title of 25 counts as 40 in
    // the viewer's top and in the popup's height alike.
    const float shown = std::max(title, scaler.titleMinHeight);
    // The viewer's bottom stays where the template puts it: over the dots and the button.
    return {.title = scaler.heightBeforeTitle,
            .titleHeight = shown,
            .viewerTop = shown + scaler.heightBeforeTitle,
            .viewerBottom = CommonRewardPopupScaler{}.offsetWithPaginator,
            .popupHeight = shown + scaler.constHeight + pages};
}

template <class TSettings, class TScaler>
ui::Element CommonSliderPopupVc<TSettings, TScaler>::Compose() {
    const ui::Element card =
        Card()
            .Add(Title().Top(0).Left(kSideInset).Right(kSideInset).Height(0).Into(_title),
                 kit::PageArea(kit::PageStrip().With<CommonSlider>().Into(_slider).Into(_strip))
                     .Inset()
                     .Into(_dragListener)
                     .Into(_viewer),
                 CommonPaginator().Bottom(92).Into(_paginator),
                 EventButton(_button, {um_ev_core_popup_btn_bg, um_ev_core_popup_btn_text, um_ev_core_popup_btn_shadow})
                     .Bottom(24)
                     .Left(kSideInset)
                     .Right(kSideInset))
            .Into(_card);
    return Frame(card);
}

template <class TSettings, class TScaler>
void CommonSliderPopupVc<TSettings, TScaler>::Open(TSettings settings) {
    _settings = std::move(settings);
    // A slider popup opened without a placement is reported as opened from the event's screen.
    BeginOpen(_settings, std::string(ScreenId()), "ge_screen");
    _buttonText = kit::MultiTranslateRich<CommonSliderButtonStates>(_button->Text());
    _buttonText.Configure({{CommonSliderButtonStates::Next, _settings.localizedButtonNext},
                           {CommonSliderButtonStates::Done, _settings.localizedButtonDone}});
    EndOpen();
}

template <class TSettings, class TScaler>
void CommonSliderPopupVc<TSettings, TScaler>::ShowLogic(Action onComplete) {
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    BindEventButton(_button, _settings);
    // A hide that is not a real one leaves the pages in place, so a repeated show has to clear
    // them before building again. The settings' lists are passed as copies and stay available for
    // that.
    _slider->ClearPages();
    float pages = _slider->ShowPages(_settings.pagesTemplates, _settings.translator, _settings.EventId(), Width(),
                                     _settings.specificPagesObjects);
    _slidesCount = _slider->PagesCount();
    _paginator->Configure(_slidesCount);

    _mover = std::make_unique<kit::QuilSliderMover>(_strip, _dragListener, 0.0f);
    _mover->Prepare(Width(), _slidesCount);
    _mover->OnPageChange.Subscribe(this, &CommonSliderPopupVc::OnPageChange);
    // An unanimated show has taken input inside the base step already, before this mover existed.
    if (IsSubscribed()) _mover->Subscribe();
    // Clamps the start to the existing slides: with three slides, 5 becomes 2 and -1 becomes 0.
    // With no slides the inner minimum is -1 and the outer maximum brings it back to 0.
    const int first = std::max(0, std::min(_settings.startIndex, _slidesCount - 1));
    _mover->Move(first, false, true);
    // The settings' onPageChanged therefore hears of the first slide too, not just of later
    // changes.
    ShowSlide(first);

    float title = SetText(_title, _settings.localizedTitle, InnerWidth());
    const float tallest = pages;
    // With title and pages at zero, the reward scaler yields just its constant height, the part
    // that fitting the texts cannot shrink.
    FitTexts(ConfigureHeight(_scaler, 0, 0, _slidesCount > 1).popupHeight, _title.Get(), title, nullptr, pages);
    // Pages fitted to less than they asked for, say 320 instead of 400, end in an ellipsis instead
    // of running out of the viewer. This comes after ShowPages, which resets the overflow.
    if (pages < tallest) {
        for (CommonSliderPage* page : _slider->Pages()) {
            if (page) page->CutToRoom();
        }
    }
    // Computed again from the fitted heights, so that title, viewer and card agree with each
    // other.
    _placement = ConfigureHeight(_scaler, title, pages, _slidesCount > 1);
    _title->GetNode()->SetAnchoredPosition({0, -_placement.title});
    _title->GetNode()->SetHeight(_placement.titleHeight);
    // Upward is positive, so the bottom edge is raised by a positive offset and the top edge
    // lowered by a negative one.
    _viewer->SetOffsets({0, _placement.viewerBottom}, {0, -_placement.viewerTop});
    _card->SetHeight(_placement.popupHeight);
    FixArabicLines({_title.Get()});
}

template <class TSettings, class TScaler>
void CommonSliderPopupVc<TSettings, TScaler>::ShowSlide(int index) {
    _paginator->Select(index);
    // With three slides, indexes 0 and 1 show Next and 2 shows Done; a single slide shows Done at
    // once.
    _buttonText.Set(index + 1 == _slidesCount ? CommonSliderButtonStates::Done : CommonSliderButtonStates::Next);
    if (_settings.onPageChanged) _settings.onPageChanged(index);
}

template <class TSettings, class TScaler>
void CommonSliderPopupVc<TSettings, TScaler>::OnPageChange(int from, int to) {
    // A change that ends on the page it began from makes no sound, yet still refreshes the slide
    // and calls onPageChanged.
    if (from != to && _settings.soundClick) _settings.soundClick();
    ShowSlide(to);
}

template <class TSettings, class TScaler>
void CommonSliderPopupVc<TSettings, TScaler>::OnButton() {
    // A second tap while the row slides would skip the page arriving before it can be read.
    if (_mover->IsScrolling()) return;
    if (_mover->IsLastPage()) return Press("ok", {});
    EventsUiAnalytics::ScreenAction(_settings.analyticsEventMeta, ScreenId(), ScreenActionType::continue_,
                                    _settings.segment, _settings.additions);
    MoveToNextSlide();
}

template <class TSettings, class TScaler>
void CommonSliderPopupVc<TSettings, TScaler>::AfterHide() {
    // Pages are dropped only on a real hide; after any other the popup can come back with them.
    if (IsRealHide()) {
        _slider->ClearPages();
        if (_mover) _mover->Snap(_mover->CurrentPageIndex());
    }
    CommonEventCorePopupVcBase::AfterHide();
}

void CommonRewardPopupVc::AfterHide() {
    // Before the event's own close action, which may open its next popup over what arrives.
    if (IsRealHide()) SubControllerUi::Instance().OnRewardsTold(Settings().hold);
    CommonSliderPopupVc::AfterHide();
}

// Whatever is subscribed here needs its counterpart in OnUnsubscribe, or handlers would pile up
// over repeated shows.
template <class TSettings, class TScaler>
void CommonSliderPopupVc<TSettings, TScaler>::OnSubscribe() {
    _button->Clicked.Subscribe(this, &CommonSliderPopupVc::OnButton);
    _paginator->OnClick.Subscribe(this, &CommonSliderPopupVc::OnPaginatorClick);
    // Null while an unanimated show subscribes from its base step: the show subscribes the mover once it is made.
    if (_mover) _mover->Subscribe();
    // One page back, never closing.
    SetBackKey({this, &CommonSliderPopupVc::MoveToPreviousSlide});
}

template <class TSettings, class TScaler>
void CommonSliderPopupVc<TSettings, TScaler>::OnUnsubscribe() {
    _button->Clicked.UnsubscribeAll(this);
    _paginator->OnClick.UnsubscribeAll(this);
    // The popup may be unsubscribed before a show has made the mover.
    if (_mover) _mover->Unsubscribe();
    SetBackKey({});
}

// The template's bodies live in this source file, so another pair of settings and scaler needs its
// own instantiation here in order to link.
template class CommonSliderPopupVc<CommonRewardPopupSettings, CommonRewardPopupScaler>;
template class CommonSliderPopupVc<CommonTutorialPopupSettings, CommonTutorialPopupScaler>;

}  // namespace veltrix::events_ui
