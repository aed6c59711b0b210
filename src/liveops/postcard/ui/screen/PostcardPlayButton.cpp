/*
 * Runs the play button of the postcard screen, with its translated label and price row, and also
 * an element's width limit and the event countdown. The button picks a label state from the card
 * being viewed, and the text component turns that state into a translated string for its event.
 * Initialize has to pass on the event id before a state is set, because the translation is looked
 * up by it. The countdown follows its event between OnShow and OnHide, and reacts when the event
 * finishes.
 */
#include "liveops/postcard/ui/screen/PostcardPlayButton.h"

#include <algorithm>

#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/ui/PostcardLabelFont.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"

namespace veltrix::postcard {

namespace {

constexpr Color kButtonColor = Color::Hex(0x5856D6);

// Looked up on each call instead of being stored, and null while there is no controller; SetText
// then shows the raw key.
SubControllerLocalization* Localization() {
    PostcardController* controller = PostcardController::Instance();
    return controller ? controller->Localization() : nullptr;
}

}  // namespace

void PostcardMultiTextButtonBase::Awake() {
    _text = GetNode()->GetComponent<Label>();
    if (!_text) _text = GetNode()->GetComponentInChildren<Label>(true);
    _font = PostcardLabelFont(_text, localization::ProjectFontStyle::BodyBold);
}

// Falls back to the key itself when there is no localization or no translation, so the label isn't
// left blank by a missing entry.
void PostcardMultiTextButtonBase::SetText(const std::string& key, bool withFix) {
    if (!_text) return;
    SubControllerLocalization* localization = Localization();
    std::string text = localization ? localization->GetTranslation(_eventId, key, withFix, true).value_or(key) : key;
    _text->SetKey(key);
    _text->SetText(std::move(text));
}

// The font is started before measuring, because the width depends on the font the label uses.
float PostcardMultiTextButtonBase::GetPreferredWidth() {
    if (_font) _font->Start();
    return _text ? _text->PreferredWidth() : 0;
}

// An unchanged state returns early and doesn't translate again, so a new event id alone won't
// refresh the text. None keeps whatever text was there.
void PostcardMultiTextButtonThreeStates::SetState(States state) {
    if (state == _state) return;
    _state = state;
    switch (state) {
        case States::GoNext: return SetText(_keys.KeyGoNext, true);
        case States::Current: return SetText(_keys.KeyCurrent, true);
        case States::GoBack: return SetText(_keys.KeyGoBack, true);
        case States::Open: return SetText(_keys.KeyGoOpen, true);
        case States::None: return;
    }
}

// Awake finds Text, Currency and Price by these names. The last two start hidden, and SetPrice is
// what shows them.
ui::Element PostcardPlayButton::Template(const PostcardPlayButtonSettings& settings) {
    const ui::TextOptions text{.size = 19, .weight = FontWeight::Bold, .color = Color::White(), .wrap = false};
    return ui::Pill(kButtonColor)
        .Name("PostcardPlayButton")
        .Height(56)
        .Add(ui::Text("", text).Name("Text").Inset().With<PostcardMultiTextButtonThreeStates>(settings),
             ui::Icon("vpn_key", 22, Color::White()).Name("Currency").Size(22).Hidden().NeverMirrored(),
             ui::Text("", text).Name("Price").Size(40, settings.Height).Hidden())
        .Tappable()
        .With<Button>()
        .With<PostcardPlayButton>(settings);
}

void PostcardPlayButton::Awake() {
    Node* node = GetNode();
    _button = node->GetComponent<Button>();
    if (Node* text = node->Find("Text")) {
        _textRectTransform = text;
        _mainText = text->GetComponent<Label>();
        _localizedButton = text->GetComponent<PostcardMultiTextButtonThreeStates>();
    }
    _imageCurrencyGo = node->Find("Currency");
    _priceGo = node->Find("Price");
    if (_priceGo) _priceText = _priceGo->GetComponent<Label>();
    _priceFont = PostcardLabelFont(_priceText, localization::ProjectFontStyle::BodyBold);
}

void PostcardPlayButton::Initialize(uint32_t eventId) {
    _eventId = eventId;
    if (_localizedButton) _localizedButton->_eventId = eventId;
}

bool PostcardPlayButton::IsInteractable() const {
    return _button && _button->IsInteractable();
}

// The button changes first, so it takes effect even when there is no controller or the theme has
// no colour for the key; the labels then keep the colours they have.
void PostcardPlayButton::SetInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
    PostcardController* controller = PostcardController::Instance();
    if (!controller) return;
    const std::string key =
        interactable ? "um_ev_postcard_screen_button_text" : "um_ev_postcard_main_button_text_disabled";
    const std::optional<Color> color = controller->Themes().GetColor(_eventId, key);
    if (!color) return;
    if (_mainText) _mainText->SetColor(*color);
    if (_priceText) _priceText->SetColor(*color);
}

// The flag keeps repeated calls from adding a second handler, which would make one tap count
// twice.
void PostcardPlayButton::Subscribe() {
    if (_subscribed || !_button) return;
    _subscribed = true;
    _button->Clicked.Subscribe({this, &PostcardPlayButton::Clicked});
}

void PostcardPlayButton::Unsubscribe() {
    if (!_subscribed || !_button) return;
    _subscribed = false;
    _button->Clicked.UnsubscribeAll(this);
}

// Also undoes the row layout of SetPrice: anchors from 0 to 1 with a zero size delta stretch the
// text over the whole button again.
void PostcardPlayButton::HidePrice() {
    if (_imageCurrencyGo) _imageCurrencyGo->SetActive(false);
    if (_priceGo) _priceGo->SetActive(false);
    if (_textRectTransform) {
        _textRectTransform->SetAnchors({0, 0}, {1, 1});
        _textRectTransform->SetPivot({0.5f, 0.5f});
        _textRectTransform->SetAnchoredPosition({0, 0});
        _textRectTransform->SetSizeDelta({0, 0});
    }
}

// Compares the viewed card with the playable one. With _playIndex at 3, index 1 gives GoNext, 3
// gives Current and 5 gives GoBack.
void PostcardPlayButton::SetCurrentIndex(int index) {
    using enum PostcardMultiTextButtonThreeStates::States;
    if (_localizedButton)
        _localizedButton->SetState(index == _playIndex ? Current : index < _playIndex ? GoNext : GoBack);
    HidePrice();
}

void PostcardPlayButton::SetWon() {
    if (_localizedButton) _localizedButton->SetState(PostcardMultiTextButtonThreeStates::States::GoNext);
    HidePrice();
}

void PostcardPlayButton::SetPrice(uint32_t price) {
    if (!_imageCurrencyGo || !_priceGo || !_priceText) return;
    // A price of 0 is shown as 1.
    const uint32_t shown = std::max(price, 1u);
    _imageCurrencyGo->SetActive(true);
    _priceGo->SetActive(true);
    _priceText->SetText(std::to_string(shown));
    if (_priceFont) _priceFont->Start();
    // Each width is measured only after its text is set: the price just above, and the label once
    // its state is Open. Measuring earlier would centre the row by the old texts.
    const float p = _priceText->PreferredWidth();
    if (_localizedButton) _localizedButton->SetState(PostcardMultiTextButtonThreeStates::States::Open);
    const float t = _localizedButton ? _localizedButton->GetPreferredWidth() : 0;
    const float i = _imageCurrencyGo->Width();
    const float b = GetNode()->Width();
    // Half of what the row leaves free. With b = 200, t = 60, i = 22, p = 10 and both spacings 4,
    // the row is 100 wide and offset is 50; the centres then fall at 80, 125 and 145.
    const float offset = (b - (t + _settings.Spacing1 + i + _settings.Spacing2 + p)) / 2;
    // Text, key and price stand in one centred row.
    for (Node* part : {_textRectTransform.Get(), _imageCurrencyGo.Get(), _priceGo.Get()}) {
        if (!part) continue;
        // Anchored to the middle of the button's left edge with a centred pivot, so each x below
        // is the distance from that edge to the part's centre.
        part->SetAnchors({0, 0.5f}, {0, 0.5f});
        part->SetPivot({0.5f, 0.5f});
    }
    if (_textRectTransform) {
        _textRectTransform->SetSizeDelta({t, _settings.Height});
        _textRectTransform->SetAnchoredPosition({offset + t / 2, 0});
    }
    _imageCurrencyGo->SetAnchoredPosition({offset + t + _settings.Spacing1 + i / 2, 0});
    _priceGo->SetSizeDelta({p, _settings.Height});
    _priceGo->SetAnchoredPosition({offset + t + _settings.Spacing1 + i + _settings.Spacing2 + p / 2, 0});
}

PostcardMultiTextButtonThreeStates::States PostcardPlayButton::TextState() const {
    return _localizedButton ? _localizedButton->State() : PostcardMultiTextButtonThreeStates::States::None;
}

const std::string& PostcardPlayButton::Text() const {
    // A static empty string, so the returned reference stays valid when there is no label.
    static const std::string kNone;
    return _mainText ? _mainText->Text() : kNone;
}

const std::string& PostcardPlayButton::PriceText() const {
    static const std::string kNone;
    return _priceText ? _priceText->Text() : kNone;
}

// Takes the parent's width less the offset on both sides, capped at the maximum: a parent of 360
// with an offset of 20 gives 320 under a maximum of 400.
void PostcardEventScreenElementWidthConfigurator::Configure() {
    if (!_isNeedConfigure || !_rootParent) return;
    GetNode()->SetWidth(std::min(_maxSize, _rootParent->Width() - 2 * _minOffset));
}

// Countdown.

ui::Element PostcardEventScreenTimer::Template(bool withBackground) {
    // Without a background the pill is still there at zero alpha, so the layout is the same either
    // way.
    return ui::Row({.spacing = 4, .padding = {10, 0}}, ui::Icon("schedule", 18, Color::White()).NeverMirrored(),
                   ui::Text("", {.size = 15, .weight = FontWeight::Bold, .color = Color::White(), .wrap = false}))
        .Name("PostcardEventScreenTimer")
        .Height(28)
        .HugWidth()
        .Background({.color = Color::Hex(0x051242, withBackground ? 0.3f : 0.0f), .radius = ui::kRound})
        .With<banners::QuilBannerTimer>(24.0f)
        .With<events_ui::CommonEventCountdown>()
        .With<PostcardEventScreenTimer>();
}

void PostcardEventScreenTimer::Awake() {
    _timer = GetNode()->GetComponent<events_ui::CommonEventCountdown>();
}

void PostcardEventScreenTimer::Initialize(PostcardEvent& event, PostcardController& controller) {
    _ev = &event;
    _controller = &controller;
    _eventId = event.EventId();
    if (_timer) {
        _timer->Initialize(controller.EventTypeId(), event.EventId(), PostcardTimerKeys());
    }
}

void PostcardEventScreenTimer::ConfigureTimers() {
    if (_ev && _timer) _timer->ConfigureTimers(_ev->FinishDate(), _ev->DatesClock());
}

void PostcardEventScreenTimer::InternalSubscribe() {
    if (!_ev || _subscribed) return;
    _subscribed = true;
    _ev->EventStateChanged.Subscribe({this, &PostcardEventScreenTimer::OnEventStateChanged});
}

void PostcardEventScreenTimer::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // The event may be gone; its events die with it.
    PostcardController* controller = PostcardController::Instance();
    // The stored pointer is compared with the one the controller holds for this id, and is
    // followed only when they match.
    if (controller && controller->GetEvent(_eventId) == _ev) _ev->EventStateChanged.UnsubscribeAll(this);
}

// Acts only once the event is finished. Completion leaves the countdown as it is; other reasons
// hide it, and a timeout outside through-progress first marks the progress as the last chance.
void PostcardEventScreenTimer::OnEventStateChanged() {
    if (!_ev || _ev->GeneralState() != PostcardGeneralState::Finished) return;
    const PostcardFinishReason reason = _ev->MetaData().finishReason;
    if (reason == PostcardFinishReason::Complete) return;
    if (reason == PostcardFinishReason::Timeout && !_ev->IsThroughProgress()) _ev->Progress().isLastChance = true;
    if (_timer) _timer->ManualHide();
}

void PostcardEventScreenTimer::OnShow() {
    InternalSubscribe();
    ConfigureTimers();
}

void PostcardEventScreenTimer::OnHide() {
    Unsubscribe();
    if (_timer) _timer->Stop();
}

void PostcardEventScreenTimer::ManualHide() {
    if (_timer) _timer->ManualHide();
}

// Repeats the steps of OnHide for a node destroyed while shown; after a normal hide the flag makes
// this Unsubscribe do nothing.
void PostcardEventScreenTimer::OnDestroy() {
    Unsubscribe();
    if (_timer) _timer->Stop();
}

}  // namespace veltrix::postcard
