/*
 * Runs a card with a header, holding a countdown and a button, above one content made from the
 * template in the data. `Initialize` binds the header and creates the content; show, hide, screen
 * and animation calls are then passed on to that content. Height travels the other way: the
 * content reports a change, the card resizes itself and the host hears `HeightChanged`. The
 * template must be composed before `Initialize`, which uses the button without a null check.
 */
#include "ui/widgets/framework/QuilBaseWidgetController.h"

#include <limits>

namespace veltrix::widgets {

ui::Element QuilBaseWidgetController::Template(BaseWidgetOptions options) {
    return ui::View<QuilBaseWidgetController>(&QuilBaseWidgetController::Compose, options);
}

// The `Into` calls fill the refs that the other methods work with. Without `hasTimer` there is no
// timer and `_timer` stays null, hence the tests for it elsewhere.
ui::Element QuilBaseWidgetController::Compose() {
    // The row sits at the foot of the header: with the default height of 36 its top is at 8, and
    // it ends where the content begins.
    constexpr float kHeaderRowHeight = 28;
    ui::Element header = ui::Element("Header")
                             .Add(ui::When(_options.hasTimer, QuilWidgetTimer::Template().At(Align::Left).Into(_timer)),
                                  QuilWidgetButton::Template().At(Align::Right).Into(_button))
                             .Into(_header);
    ui::Element card = ui::Element("Card").Add(
        ui::Panel({.color = kBackingColor, .radius = kCornerRadius}).Name("Backing").Into(_backing),
        ui::Element("Content").Inset({0, _options.headerHeight, 0, 0}).Into(_internalContentParentRect),
        header.Left(kSidePadding).Right(12).Top(_options.headerHeight - kHeaderRowHeight).Height(kHeaderRowHeight));
    return ui::Element("Widget")
        .Add(ui::Element("ContentParent").Add(card.Into(_card)).Into(_contentParentRect))
        .Height(_options.headerHeight)
        .Into(_canvasGroup)
        .Into(_layoutElement);
}

void QuilBaseWidgetController::Initialize(WidgetDataPtr data) {
    // Null data, or data of another kind, leaves `_data` null and ends here, with the header
    // untouched. `GetWidgetStateOnShow` then answers false.
    _data = std::dynamic_pointer_cast<QuilBaseWidgetData>(data);
    if (!_data) return;

    if (_timer && _data->timerData) {
        _timer->Initialize(_data->timerData);
        // Once, whatever the number of bindings: each one used to add a handler, and every tick fitted the header again
        // for each.
        _timer->TextUpdated.Unsubscribe(this, &QuilBaseWidgetController::FitHeader);
        _timer->TextUpdated.Subscribe(this, &QuilBaseWidgetController::FitHeader);
    } else if (_timer) {
        _timer->GetNode()->SetActive(false);
    }

    if (_data->buttonData) {
        // The button takes the widget's id, replacing whatever id the supplier had put in the
        // shared button data.
        _data->buttonData->id = _data->id;
        _button->Initialize(_data->buttonData, _data);
    } else {
        _button->GetNode()->SetActive(false);
    }

    // The content is made once. A later `Initialize` binds the header again but keeps the content
    // it already has.
    if (const QuilWidgetContentDataPair& pair = _data->contentData; !_content && pair.data) {
        // While `OnInit` runs, `_content` is still unset, so a height reported from there counts
        // the header alone. `Show` lays the card out again with the content included.
        pair.data->contentHeightUpdate = {this, &QuilBaseWidgetController::ContentHeightUpdate};
        _content = CreateContent(pair.contentTemplate, pair.data);
    }
    if (!GetWidgetStateOnShow()) Hide();
}

QuilAbstractWidgetContent* QuilBaseWidgetController::CreateContent(const ui::UiTemplate& contentTemplate,
                                                                   WidgetContentDataPtr data) {
    auto* content = contentTemplate.Instantiate<QuilAbstractWidgetContent>(_internalContentParentRect);
    if (!content) return nullptr;
    content->widgetController = this;
    // A content that refuses its data is still returned and kept, but its `Hide` event is not
    // followed.
    if (content->OnInit(std::move(data)))
        content->Hide.Subscribe(this, &QuilBaseWidgetController::OnContentHideRequest);
    return content;
}

bool QuilBaseWidgetController::GetWidgetStateOnShow() {
    return _data && _content && _content->IsInitialized();
}

void QuilBaseWidgetController::Subscribe() {
    if (_content) _content->OnSubscribe();
    _button->Subscribe();
}

void QuilBaseWidgetController::Unsubscribe() {
    if (_content) _content->OnUnsubscribe();
    _button->Unsubscribe();
}

void QuilBaseWidgetController::Show() {
    // Activation comes first because `FitHeader` gives up while the button is inactive in the
    // hierarchy. `ShowLogic` runs before `UpdateLayout`, so a height that it changes is already
    // counted.
    GetNode()->SetActive(true);
    if (_content) _content->ShowLogic();
    UpdateLayout();
    if (_timer) _timer->StartTimer();
    FitHeader();
    InvokeOnShow();
    if (_data && _data->analyticsData) _data->analyticsData->widgetShow(*_data);
}

void QuilBaseWidgetController::FitHeader() {
    // The pill gives way to the countdown: in long languages on the smallest phone the two would meet.
    constexpr float kGap = 8;
    if (!_button || !_header || !_button->GetNode()->IsActiveInHierarchy()) return;
    // A timer hidden for want of data counts as absent, which lifts the limit. Otherwise, a header
    // 300 wide with a countdown of 90 leaves the button 300 - 90 - 8 = 202.
    const bool timed = _timer && _timer->Rect()->IsActiveSelf();
    _button->maxWidth =
        timed ? _header->Width() - _timer->Rect()->Width() - kGap : std::numeric_limits<float>::infinity();
    _button->UpdateText();
}

void QuilBaseWidgetController::Hide() {
    GetNode()->SetActive(false);
    if (_content) _content->HideLogic();
    if (_timer) _timer->StopTimer(false);
    InvokeOnHide();
}

void QuilBaseWidgetController::OnScreenShow() {
    // The widget's own sources are attached before the content hears of the screen, so
    // `IsInternalSubscribed` is already true in its `OnScreenShow`, and already false in its
    // `OnScreenHide`.
    InternalSubscribe();
    if (_content) _content->OnScreenShow();
}

void QuilBaseWidgetController::OnScreenHide() {
    InternalUnsubscribe();
    if (_content) _content->OnScreenHide();
}

void QuilBaseWidgetController::OnOrientationChanged() {
    if (_content) _content->OnOrientationChanged();
}

void QuilBaseWidgetController::OnWidgetTerminationRequest(const QuilWidgetId& id) {
    // Goes through `OnContentHideRequest`, so an override there governs both the feature's
    // withdrawal and the content's own wish to hide.
    if (_content && _data && _data->id == id) OnContentHideRequest();
}

void QuilBaseWidgetController::LaunchAnimation(Action onComplete) {
    if (_content) return _content->LaunchAnimation(std::move(onComplete));
    // With no content there is nothing to play, and completing at once keeps the caller from
    // waiting for ever.
    onComplete();
}

float QuilBaseWidgetController::GetHeight() const {
    return (_content ? _content->GetContentHeight() : 0) + _options.headerHeight;
}

void QuilBaseWidgetController::ContentHeightUpdate() {
    // The card is resized first, so handlers of `HeightChanged` meet it at its new height.
    UpdateLayout();
    InvokeHeightChanged();
}

void QuilBaseWidgetController::UpdateLayout() {
    const float height = GetHeight();
    _layoutElement->SetPreferredHeight(height);
    // The minimum equals the preferred height so that a crowded layout does not squeeze the card.
    _layoutElement->SetMinHeight(height);
    if (_options.updateRectHeight) GetNode()->SetHeight(height);
}

void QuilBaseWidgetController::OnDestroy() {
    if (_timer) _timer->TextUpdated.UnsubscribeAll(this);
    if (_content) _content->OnUnload();
    // The widget can be destroyed without a preceding `OnScreenHide`, or after one, so an override
    // of `InternalUnsubscribe` must bear being called twice.
    InternalUnsubscribe();
}

}  // namespace veltrix::widgets
