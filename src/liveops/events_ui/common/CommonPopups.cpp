/*
 * Composes and lays out the common event popups: promo, promo with gradient, finish, locked launch
 * and avatar. An Open call stores the settings first, then goes through BeginOpen and EndOpen.
 * Showing fills in the texts and content, measures them, has the heights turned into positions
 * from the card's top, and moves the nodes there, so the places given while composing are largely
 * provisional. Views are reused, so a show has to reset what the last settings may have changed.
 */
#include "liveops/events_ui/common/CommonPopups.h"

#include <fmt/format.h>

#include "core/time/KTime.h"
#include "liveops/events_ui/common/CommonEventsButtonStyle.h"
#include "liveops/events_ui/core/EventsCoreTheme.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/events_ui/core/TimerFormatter.h"
#include "localization/Localize.h"
#include "themes/Themed.h"
#include "ui/kit/Kit.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::events_ui {

namespace {

using enum EventsCoreThemeColorKey;

constexpr float kSideInset = CommonEventCorePopupVcBase::kSideInset;
constexpr float kButtonsSpacing = 10;
/// The locked popup's Ok shadow when its settings name no colour of the event's.
constexpr EventsCoreThemeColorKey kLockedButtonShadow = um_ev_core_gradual_popup_btn_shadow;

/// Pinned under the card's top, across its inner width; code places it.
ui::Element Pinned(ui::Element element, float inset = kSideInset) {
    // The zero top and height are placeholders that Place overwrites at show; the side insets are
    // what counts here.
    return std::move(element).Top(0).Left(inset).Right(inset).Height(0);
}

ui::Element Body(EventsCoreThemeColorKey color = um_ev_core_popup_text) {
    return ui::Text("", {.size = 16, .color = ui::Themed(color)});
}

ui::Element Timer(Ref<CommonUiTimer>& into, EventsCoreThemeColorKey background = um_ev_core_popup_counter_bg,
                  EventsCoreThemeColorKey text = um_ev_core_popup_counter_text) {
    // Into fills the caller's reference, through which the popup later starts and moves the timer.
    // The pill keeps its height of 30, since Place moves timers without giving them a height.
    return ui::Pill(ui::Themed(background))
        .Size(96, 30)
        .Top(0)
        .Add(ui::Text("", {.size = 16, .weight = FontWeight::Bold, .color = ui::Themed(text)}).HugWidth())
        .With<CommonUiTimer>()
        .Into(into);
}

void Place(Node* node, float y, std::optional<float> height = {}) {
    // A null node is skipped. Positions count downwards from the card's top while the anchored y
    // grows upwards, hence the minus: a y of 40 becomes -40. Without a height the node keeps its
    // own.
    if (!node) return;
    node->SetAnchoredPosition({node->AnchoredPosition().x, -y});
    if (height) node->SetHeight(*height);
}

void Place(Component* component, float y, std::optional<float> height = {}) {
    if (component) Place(component->GetNode(), y, height);
}

void SetButtonsInset(Node* buttons, float inset) {
    // Positive, unlike in Place: the column is anchored to the card's bottom and the inset lifts
    // it.
    if (buttons) buttons->SetAnchoredPosition({0, inset});
}

}  // namespace

void InitializeCommonUiTimer(CommonUiTimer& timer, const CommonUiTimerSettings& settings, uint32_t eventType,
                             uint32_t eventId) {
    timer.Initialize(eventType, eventId, settings.locDKey, settings.locHKey, settings.locMKey, settings.locSKey);
}

// --- Promo ---

void CommonPromoPopupVcBase::OpenPromo() {
    // Derived popups store their settings before this call, since everything here reads them
    // through PromoSettings(). The timer gets its event and unit keys here but is started only in
    // ShowLogic.
    BeginOpen(PromoSettings(), AnalyticsScreenOr(PromoSettings().screenId, "g_promo_popup"));
    if (const CommonUiTimerSettings* timer = TimerSettings()) {
        InitializeCommonUiTimer(*_timer, *timer, PromoSettings().eventType, PromoSettings().EventId());
    }
    EndOpen();
}

ui::Element CommonPromoPopupVcBase::ButtonsColumn(ui::Element play, ui::Element ok) {
    // Only the sides are final here. ShowLogic lifts the whole column through _buttons by the
    // placement's inset, which depends on whether one or two buttons show.
    return ui::Column({.spacing = kButtonsSpacing}, std::move(play), std::move(ok))
        .Bottom(0)
        .Left(kSideInset)
        .Right(kSideInset)
        .Into(_buttons);
}

void CommonPromoPopupVcBase::ShowLogic(Action onComplete) {
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    const CommonPromoPopupSettingsBase& settings = PromoSettings();
    // Comes before the content is built, because the gradient popup sets the content holder's side
    // margins in Paint.
    Paint();
    float title = SetText(_title, settings.localizedTitle, InnerWidth());
    float text = SetText(_text, settings.localizedText, InnerWidth());
    // Without a content template the layout still gets a height, from the popup's traits: 0 for
    // the plain promo, kNoContentHeight for the gradient one.
    const float content = settings.popupContentTemplate
                              ? ShowContent(settings.popupContentTemplate, *_contentHolder, ContentWidth())
                              : _traits.noContentHeight;
    // A reused view may still carry the countdown of its last settings, so a popup without a timer
    // stops it explicitly.
    if (const CommonUiTimerSettings* timer = TimerSettings()) {
        _timer->StartTimer(timer->finishDateTime, true);
    } else {
        _timer->StopTimer(true);
    }

    BindEventButton(_buttonPlay, settings);
    BindEventButton(_buttonOk, settings);
    BindEventButton(_buttonClose->GetNode()->GetComponent<kit::QuilAnimatedButton>(), settings);
    _buttonPlay->SetText(settings.localizedPlayButton);
    // Exactly one of Ok and the close button shows, by needCloseButton; OnSubscribe has to listen
    // to the same one.
    _buttonOk->GetNode()->SetActive(!settings.needCloseButton);
    _buttonClose->GetNode()->SetActive(settings.needCloseButton);
    if (!settings.needCloseButton) _buttonOk->SetText(settings.localizedOkButton);

    // Laid out with a title and text of height 0, the popup's height is what all its other parts
    // take. FitTexts gets that together with the two measured heights, and only after it does the
    // real layout run on those heights.
    FitTexts(ConfigureHeight(0, content, 0).popupHeight, _title.Get(), title, _text.Get(), text);
    _placement = ConfigureHeight(title, content, text);
    Place(_title, _placement.title, title);
    Place(_contentHolder, _placement.content, content);
    Place(_timer->GetNode(), _placement.timer);
    Place(_text, _placement.text, text);
    SetButtonsInset(_buttons, _placement.buttonsInset);
    _card->SetHeight(_placement.popupHeight);
    // Comes last, when the labels have the heights of the final layout.
    FixArabicLines({_title.Get(), _text.Get()});
}

void CommonPromoPopupVcBase::HideLogic(Action onComplete) {
    if (TimerSettings()) _timer->StopTimer(false);
    CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void CommonPromoPopupVcBase::AfterHide() {
    // When the hide is not a real one, the plain promo stops its timer and the gradient one lets
    // it run, by the trait that each constructor sets.
    if (TimerSettings() && (IsRealHide() || _traits.timerStopsWhenCovered)) _timer->StopTimer(true);
    CommonEventCorePopupVcBase::AfterHide();
}

void CommonPromoPopupVcBase::OnSubscribe() {
    // The callback is passed as a member pointer and read from the settings at the press, so the
    // handler holds no copy that could fall behind them.
    const auto on = [this](engine::Button& button, std::string_view action,
                           Action CommonPromoPopupSettingsBase::* callback) {
        button.Clicked.Subscribe(this, [this, action, callback] { Press(action, PromoSettings().*callback); });
    };
    on(*_buttonPlay, "play", &CommonPromoPopupSettingsBase::onPlayPressed);
    // Follows the visibility set in ShowLogic: the hidden one of the two buttons gets no handler.
    if (PromoSettings().needCloseButton) {
        on(*_buttonClose, "close", &CommonPromoPopupSettingsBase::onClosePressed);
    } else {
        on(*_buttonOk, "ok", &CommonPromoPopupSettingsBase::onOkPressed);
    }
    // The back key counts as close even when the close button is hidden.
    SetBackKey({this, [this] { Press("close", PromoSettings().onClosePressed); }});
}

void CommonPromoPopupVcBase::OnUnsubscribe() {
    // Clears Ok and close alike, so it need not know which of them was subscribed.
    _buttonPlay->Clicked.UnsubscribeAll(this);
    _buttonOk->Clicked.UnsubscribeAll(this);
    _buttonClose->Clicked.UnsubscribeAll(this);
    SetBackKey({});
}

CommonPromoPopupScaler::Placement CommonPromoPopupScaler::ConfigureHeight(float title, float content, float timer,
                                                                          float text, bool twoButtons,
                                                                          bool closeButton) const {
    // y runs down the card, and each part starts where the one above ends plus a gap. If
    // heightBeforeTitle were 20, the title 30 and heightBeforeContent 10, the title would lie at
    // 20 and the content at 60. The buttons are not measured: the gap after the text has to hold
    // them, which is why it depends on their number.
    Placement placement{};
    float y = closeButton ? heightBeforeTitleWithCloseButton : heightBeforeTitle;
    placement.title = y;
    y += heightBeforeContent + title;
    placement.content = y;
    y += heightBeforeTimer + content;
    placement.timer = y;
    y += heightBeforeText + timer;
    placement.text = y;
    placement.popupHeight = y + text + (twoButtons ? heightAfterTextTwoButton : heightAfterTextOneButton);
    placement.buttonsInset = static_cast<float>(twoButtons ? spaceAfterButtonsTwoButton : spaceAfterButtonsOneButton);
    return placement;
}

CommonPromoPopupVc::CommonPromoPopupVc()
    : CommonPromoPopupVcBase({.noContentHeight = 0, .timerStopsWhenCovered = true}) {}

ui::Element CommonPromoPopupVc::Template() {
    // Compose is a member function, so a view built from the template fills its own references to
    // its parts.
    return ui::View<CommonPromoPopupVc>(&CommonPromoPopupVc::Compose);
}

ui::Element CommonPromoPopupVc::Compose() {
    // The Ok button's third key is left empty, so it names no shadow colour, while Play names one.
    const ui::Element buttons = ButtonsColumn(
        EventButton(_buttonPlay, {um_ev_core_popup_btn_bg, um_ev_core_popup_btn_text, um_ev_core_popup_btn_shadow}),
        EventButton(_buttonOk, {um_ev_core_popup_btn_ok_bg, um_ev_core_popup_btn_ok_text, {}}));
    return Frame(Card()
                     .Add(Pinned(Title()).Into(_title), Pinned(ui::Element("Content")).Into(_contentHolder),
                          Timer(_timer), Pinned(Body()).Into(_text), buttons,
                          EventIconButton(kit::CloseCross()).Into(_buttonClose))
                     .Into(_card));
}

void CommonPromoPopupVc::Open(CommonPromoPopupSettings settings) {
    _settings = std::move(settings);
    OpenPromo();
}

CommonPromoPopupScaler::Placement CommonPromoPopupVc::ConfigureHeight(float title, float content, float text) const {
    // The timer's rectangle counts whether or not a timer shows.
    return _scaler.ConfigureHeight(title, content, _timer->GetNode()->Height(), text, !_settings.needCloseButton,
                                   _settings.needCloseButton);
}

// --- Promo with gradient ---

CommonPromoPopupScaler::Placement CommonPromoPopupWithGradientScaler::ConfigureHeight(float title, float content,
                                                                                      std::optional<float> timer,
                                                                                      float text, bool twoButtons,
                                                                                      bool closeButton) const {
    // The templates are tuned to this pairing: the shorter gaps go with the close button.
    CommonPromoPopupScaler::Placement placement{};
    float y = closeButton ? heightBeforeContent : heightBeforeContentWithCloseButton;
    placement.content = y;
    y += content;
    // A popup without a timer leaves out both the timer and the gap before it. With the content
    // ending at 200, a gap of 10 and a timer of 30, the timer lies at 210 and the title's gap
    // counts from 240; without a timer it counts from 200.
    if (timer) {
        placement.timer = y + heightBeforeTimer;
        y += heightBeforeTimer + *timer;
    }
    const float gap = closeButton ? heightBeforeTitle : heightBeforeTitleWithCloseButton;
    placement.title = y + gap;
    // Takes the gap above the title, the title itself and the gap below it in one step, so y is
    // now the text's top.
    y += gap + heightBeforeText + title;
    placement.text = y;
    placement.popupHeight = y + text + (twoButtons ? heightAfterTextTwoButton : heightAfterText);
    placement.buttonsInset = static_cast<float>(twoButtons ? spaceAfterButtonsTwoButton : spaceAfterButtonsOneButton);
    return placement;
}

CommonPromoPopupWithGradientVc::CommonPromoPopupWithGradientVc()
    : CommonPromoPopupVcBase(
          {.noContentHeight = CommonPromoPopupWithGradientScaler::kNoContentHeight, .timerStopsWhenCovered = false}) {}

ui::Element CommonPromoPopupWithGradientVc::Template() {
    return ui::View<CommonPromoPopupWithGradientVc>(&CommonPromoPopupWithGradientVc::Compose);
}

ui::Element CommonPromoPopupWithGradientVc::Compose() {
    // The Play button's shadow is a pill under it, in the caller's colour.
    const ui::Element play =
        ui::Box(ui::Pill(Color::Clear()).Inset({0, 4, 0, -4}).Into(_buttonShadow),
                EventButton(_buttonPlay, {um_ev_core_promo_popup_btn_bg, um_ev_core_promo_popup_btn_text, {}}))
            .Height(52);
    const ui::Element buttons = ButtonsColumn(
        play, EventButton(_buttonOk, {um_ev_core_promo_popup_btn_ok_bg, um_ev_core_promo_popup_btn_ok_text, {}}));
    // The card gets its own element here, with the angled gradient's component on it for Paint to
    // use. The height of 400 is provisional, as each show sets it from the placement.
    const ui::Element card =
        ui::Element("Card")
            .Background({.color = Color::White(), .radius = kit::kPopupRadius, .shadow = ui::kSoftShadow})
            .Size(kit::kPopupMaxWidth, 400)
            .Add(Pinned(ui::Element("Content")).Into(_contentHolder),
                 Timer(_timer, um_ev_core_promo_popup_timer_bg, um_ev_core_promo_popup_timer_text),
                 Pinned(Title(um_ev_core_promo_popup_title)).Into(_title),
                 Pinned(Body(um_ev_core_promo_popup_text)).Into(_text), buttons,
                 EventIconButton(kit::CloseButton(kit::PlainWhite)).At(Align::TopRight, {-4, -4}).Into(_buttonClose))
            .With<ui::QuilLinearGradient>()
            .Into(_linearGradient)
            .Into(_card);
    return Frame(card);
}

void CommonPromoPopupWithGradientVc::Open(CommonPromoPopupWithGradientSettings settings) {
    _settings = std::move(settings);
    OpenPromo();
}

void CommonPromoPopupWithGradientVc::Paint() {
    // The angled gradient colours the card by itself, so the plain one is set to leave it as it is.
    auto* background = _card->GetComponent<RoundedImage>();
    // Gradient points, when given, win over the top and bottom colours. The choice is made anew at
    // every show and the component is switched off as well as on, so a reused view drops the last
    // popup's angled gradient.
    const bool isAngled = _linearGradient && !_settings.gradientPoints.empty();
    if (isAngled) {
        _linearGradient->SetData({_settings.gradientPoints, _settings.gradientAngle});
        if (background) background->SetGradient(Color::White(), Color::White());
    } else if (background) {
        background->SetGradient(_settings.gradientColorTop, _settings.gradientColorBottom);
    }
    if (_linearGradient) _linearGradient->SetEnabled(isAngled);
    _buttonShadow->SetColor(_settings.buttonShadowColor);

    // The content block keeps the layout's margins from the card's sides.
    const float inset = Scaler().contentHorizontalInset / 2;
    // The scaler's inset is for both sides together, so 40 would leave 20 on each. The vertical
    // offsets are passed back unchanged, since Place sets the holder's position and height later
    // in the show.
    _contentHolder->SetOffsets({inset, _contentHolder->OffsetMin().y}, {-inset, _contentHolder->OffsetMax().y});
    ShowBackgroundBlock();
}

void CommonPromoPopupWithGradientVc::ShowBackgroundBlock() {
    // A reused view shows one block, made anew for these settings.
    if (_backgroundBlock) Destroy(_backgroundBlock);
    // Cleared at once, because the returns below would otherwise leave a reference to the
    // destroyed block.
    _backgroundBlock = nullptr;
    if (!_settings.popupBackgroundTemplate) return;
    Node* block = _settings.popupBackgroundTemplate.Build(_card);
    if (!block) return;
    // Read before the anchors change. After that the block is centred across the card and
    // stretched from its bottom to its top, so the size delta is the full width in x and, being 0
    // in y, makes the block as tall as the card. It therefore follows when ShowLogic sets the
    // card's height afterwards.
    const float width = block->Width();
    // First among its siblings, so that it lies behind the card's other parts.
    block->SetAsFirstSibling();
    block->SetAnchors({0.5f, 0}, {0.5f, 1});
    block->SetSizeDelta({width, 0});
    block->SetAnchoredPosition({0, 0});
    _backgroundBlock = block;
}

CommonPromoPopupScaler::Placement CommonPromoPopupWithGradientVc::ConfigureHeight(float title, float content,
                                                                                  float text) const {
    // Unlike in the plain promo, an absent timer takes no space, so its height is passed only when
    // the settings have one.
    const std::optional<float> timer =
        _settings.timerSettings ? std::optional(_timer->GetNode()->Height()) : std::nullopt;
    return Scaler().ConfigureHeight(title, content, timer, text, !_settings.needCloseButton, _settings.needCloseButton);
}

// --- Finish ---

CommonFinishPopupScaler::Placement CommonFinishPopupScaler::ConfigureHeight(float title, float content, float text,
                                                                            bool withTimer, float timer) const {
    // With a timer, its own height is folded into the gap before the text. If the content ends at
    // 200, heightBeforeTimer is 10, the timer 30 and heightBeforeTextTimer 15, the timer lies at
    // 210 and the text at 255. Without one, the text lies heightBeforeTextSimple below the content
    // and the timer's position keeps its initial value.
    Placement placement{};
    placement.title = heightBeforeTitle;
    placement.content = heightBeforeTitle + title + heightBeforeContent;
    float y = placement.content + content;
    float gap = heightBeforeTextSimple;
    if (withTimer) {
        y += heightBeforeTimer;
        placement.timer = y;
        gap = heightBeforeTextTimer + timer;
    }
    placement.text = y + gap;
    placement.popupHeight = y + gap + heightAfterText + text;
    return placement;
}

ui::Element CommonFinishPopupTimer::Template() {
    // Awake finds the two children by the names given here, so the names must stay in step.
    return ui::Element("TimerLine")
        .Inset()
        .Add(ui::Icon("timer_off", 20, ui::Themed(um_ev_core_popup_timer_text)).Name("Icon").At(Align::Center),
             ui::Text("", {.size = 16, .weight = FontWeight::Bold, .color = ui::Themed(um_ev_core_popup_timer_text)})
                 .Name("Title")
                 .At(Align::Center))
        .With<CommonFinishPopupTimer>(kSpace, kMinHeight);
}

void CommonFinishPopupTimer::Awake() {
    if (Node* title = GetNode()->Find("Title")) _title = title->GetComponent<Label>();
    _icon = GetNode()->Find("Icon");
}

float CommonFinishPopupTimer::SetText(const std::string& text) {
    localization::ShowText(_title, text);
    // A short or missing label still yields the line's minimum height. The layout runs only after
    // the text is set, because it measures the label's width.
    const float height = std::max(_title ? _title->PreferredHeight() : 0.0f, _minHeight);
    ConfigureLayout();
    return height;
}

void CommonFinishPopupTimer::ConfigureLayout() {
    if (!_title || !_icon) return;
    const float w = _title->PreferredWidth();
    const float i = _icon->Width();
    // Centres icon, space and text as one group around the middle, where both are anchored. With a
    // text of 100, an icon of 20 and a space of 8, the group starts at -64, the icon's middle lies
    // at -54 and the text's at 14, so the text ends at 64.
    const float left = -(w + i + _space) / 2;
    _icon->SetAnchoredPosition({left + i / 2, _icon->AnchoredPosition().y});
    Node* text = _title->GetNode();
    text->SetAnchoredPosition({left + i + _space + w / 2, text->AnchoredPosition().y});
    text->SetWidth(w);
}

ui::Element CommonFinishPopupVc::Template() {
    return ui::View<CommonFinishPopupVc>(&CommonFinishPopupVc::Compose);
}

ui::Element CommonFinishPopupVc::Compose() {
    // Empty until ShowLogic builds the timer line into it, which happens only when the settings
    // ask for one.
    const ui::Element timerHolder = Pinned(ui::Element("TimerHolder")).Into(_timerHolder);
    const ui::Element button =
        EventButton(_button, {um_ev_core_popup_btn_bg, um_ev_core_popup_btn_text, um_ev_core_popup_btn_shadow})
            .Bottom(24)
            .Left(kSideInset)
            .Right(kSideInset);
    return Frame(Card()
                     .Add(Pinned(Title()).Into(_title), Pinned(ui::Element("Content")).Into(_contentHolder),
                          timerHolder, Pinned(Body()).Into(_text), button)
                     .Into(_card));
}

std::string CommonFinishPopupVc::AnalyticsScreen() const {
    // The fallback name follows the timer line: with it the finish counts as time over, without it
    // as a win.
    return AnalyticsScreenOr(_settings.screenId, _settings.addTimerElapsed ? "g_event_time_over" : "g_event_win");
}

void CommonFinishPopupVc::Open(CommonFinishPopupSettings settings) {
    _settings = std::move(settings);
    // The settings have to be stored by now, because AnalyticsScreen() reads them.
    BeginOpen(_settings, AnalyticsScreen());
    EndOpen();
}

void CommonFinishPopupVc::ShowLogic(Action onComplete) {
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    auto [title, text, content] = ShowBody(_title, _settings.localizedTitle, _text, _settings.localizedText,
                                           _settings.popupContentTemplate, *_contentHolder);
    // A reused view shows the line only when this finish timed out.
    if (_timer) Destroy(_timer->GetNode());
    // A show without a timer line builds no new one, so a reference left here would have the next
    // show use a destroyed node.
    _timer = nullptr;
    float timer = 0;
    if (_settings.addTimerElapsed) {
        _timer = _timerTemplate.Build(_timerHolder)->GetComponent<CommonFinishPopupTimer>();
        timer = _timer->SetText(_settings.localizedTimer);
    }
    BindEventButton(_button, _settings);
    _button->SetText(_settings.localizedButton);

    // As in the promo, zero title and text heights give the room that the other parts take. The
    // timer line counts among them, which is why it is built and measured first.
    FitTexts(_scaler.ConfigureHeight(0, content, 0, _settings.addTimerElapsed, timer).popupHeight, _title.Get(), title,
             _text.Get(), text);
    _placement = _scaler.ConfigureHeight(title, content, text, _settings.addTimerElapsed, timer);
    Place(_title, _placement.title, title);
    Place(_contentHolder, _placement.content, content);
    // Without a timer line the holder gets a height of 0.
    Place(_timerHolder, _placement.timer, timer);
    Place(_text, _placement.text, text);
    _card->SetHeight(_placement.popupHeight);
    FixArabicLines({_title.Get(), _text.Get()});
}

void CommonFinishPopupVc::OnSubscribe() {
    _button->Clicked.Subscribe(this, &CommonFinishPopupVc::OnButton);
    // The popup has a single button, and the back key runs the same handler.
    SetBackKey({this, &CommonFinishPopupVc::OnButton});
}

void CommonFinishPopupVc::OnUnsubscribe() {
    _button->Clicked.UnsubscribeAll(this);
    SetBackKey({});
}

// --- Gradual-launch locked ---

CommonGradualLaunchLockedPopupScaler::Placement CommonGradualLaunchLockedPopupScaler::ConfigureHeight(
    float title, float content, float text, float locker, float sliderBlock) const {
    // The locker's full height is counted before the title, although ShowLogic raises it by half
    // to centre it on the content's edge. With a content of 200 and the circle of 44 from Compose,
    // the circle spans 178 to 222 and the title lies at 244 plus heightBeforeTitle.
    Placement placement{};
    placement.locker = content;
    float y = locker + heightBeforeTitle + content;
    placement.title = y;
    y += heightBeforeText + title;
    placement.text = y;
    placement.sliderBlock = y + text + heightBeforeSliderBlock;
    // The Ok button is not measured: it is fixed 24 above the card's bottom, and
    // heightAfterSliderBlock has to leave room for it.
    placement.popupHeight = y + text + heightBeforeSliderBlock + sliderBlock + heightAfterSliderBlock;
    return placement;
}

ui::Element CommonGradualLaunchLockedPopupVc::Template() {
    return ui::View<CommonGradualLaunchLockedPopupVc>(&CommonGradualLaunchLockedPopupVc::Compose);
}

ui::Element CommonGradualLaunchLockedPopupVc::Compose() {
    // The row below takes its spacing and padding from the scaler, so that they agree with the
    // block width that SliderBlockWidth works out at show.
    const CommonGradualLaunchLockedPopupScaler scaler;
    const ui::Element locker = ui::Circle(44, ui::Themed(um_ev_core_gradual_popup_locker_bg))
                                   .Add(ui::Icon("lock", 24, ui::Themed(um_ev_core_gradual_popup_locker_icon)))
                                   .Top(0)
                                   .Into(_locker);
    // The width of 200 is provisional, as ConfigureSlider sets it from the text. The height of 32
    // stays, and ShowLogic reads it back from the node for the layout.
    const ui::Element sliderBlock =
        ui::Row(
            {.spacing = scaler.spacing, .padding = {scaler.offset, 0}},
            ui::SliderTrack({.color = ui::Themed(um_ev_core_gradual_popup_slider_fill),
                             .track = ui::Themed(um_ev_core_gradual_popup_slider_back),
                             .thickness = 10})
                .Width(kSliderWidth)
                .Into(_slider),
            ui::Text(
                "", {.size = 14, .weight = FontWeight::Bold, .color = ui::Themed(um_ev_core_gradual_popup_slider_text)})
                .Into(_sliderText))
            .Background({.color = ui::Themed(um_ev_core_gradual_popup_slider_bg), .radius = 16})
            .Top(0)
            .Size(200, 32)
            .Into(_sliderBlock);
    // SetButtonShadow falls back to the same shadow key, so the template and the fallback must go
    // on sharing one constant.
    const ui::Element button = EventButton(_buttonOk, {um_ev_core_gradual_popup_btn_bg,
                                                       um_ev_core_gradual_popup_btn_text, kLockedButtonShadow})
                                   .Bottom(24)
                                   .Left(kSideInset)
                                   .Right(kSideInset);
    return Frame(
        Card()
            .Add(ui::Element("Background").Inset().With<CommonEventsPopupBackgroundController>().Into(_background),
                 Pinned(ui::Element("Content")).Into(_contentHolder), locker, Timer(_timer),
                 Pinned(Title()).Into(_title), Pinned(Body(um_ev_core_gradual_popup_text)).Into(_text), sliderBlock,
                 button)
            .Into(_card));
}

void CommonGradualLaunchLockedPopupVc::Open(CommonGradualLaunchLockedPopupSettings settings) {
    _settings = std::move(settings);
    BeginOpen(_settings, AnalyticsScreenOr(_settings.screenId, kScreenId));
    // The settings of this popup hold their timer directly, so unlike in the promo there is no
    // case without one.
    InitializeCommonUiTimer(*_timer, _settings.timer, _settings.eventType, _settings.EventId());
    EndOpen();
}

void CommonGradualLaunchLockedPopupVc::ShowLogic(Action onComplete) {
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    const auto [title, text, content] = ShowBody(_title, _settings.localizedTitle, _text, _settings.localizedText,
                                                 _settings.popupContentTemplate, *_contentHolder);
    // Measured once the text is in the label, and kept until ConfigureSlider sizes the label and
    // its block by it.
    const float sliderTextWidth = ShowSliderText();
    _timer->StartTimer(_settings.timer.finishDateTime, true);
    ShowSlider();
    ShowBackground();
    InitializeButtons();
    ConfigureSlider(sliderTextWidth);

    _placement = _scaler.ConfigureHeight(title, content, text, _locker->Height(), _sliderBlock->Height());
    Place(_contentHolder, 0, content);
    // Centred on the block's lower edge.
    Place(_locker, _placement.locker - _locker->Height() / 2);
    // The layout keeps no room for the countdown: it lies over the top of the event's block.
    Place(_timer->GetNode(), kTimerInset);
    Place(_title, _placement.title, title);
    Place(_text, _placement.text, text);
    Place(_sliderBlock, _placement.sliderBlock);
    _card->SetHeight(_placement.popupHeight);
    ConfigureArabic();
}

float CommonGradualLaunchLockedPopupVc::ShowSliderText() {
    _sliderText->SetWrap(true);
    localization::ShowText(_sliderText, _settings.localizedSliderText);
    return _sliderText->PreferredWidth();
}

void CommonGradualLaunchLockedPopupVc::ShowSlider() {
    // Raises no change notification, as this is progress being shown and not input.
    _slider->SetValueWithoutNotify(_settings.sliderValue);
    // No sliver of fill for no progress.
    if (Node* fill = _slider->FillNode()) fill->SetActive(_settings.sliderValue != 0);
    // A progress bar, which the player does not drag.
    if (Node* handle = _slider->Handle()) handle->SetActive(false);
    _slider->SetInteractable(false);
}

void CommonGradualLaunchLockedPopupVc::ShowBackground() {
    // Painting again replaces what an earlier show painted, so a reused view takes the new
    // settings' background.
    _background->Initialize(_settings.background, Themes());
}

std::shared_ptr<IFastThemesAccess> CommonGradualLaunchLockedPopupVc::Themes() const {
    // An access given in the settings wins. Otherwise each call makes a new one for this event's
    // type and id, so the background and the button's shadow do not share an object.
    return _settings.fastThemesAccess
               ? _settings.fastThemesAccess
               : std::make_shared<CommonEventFastThemesAccessRoot>(SubControllerUi::Instance().Themes(),
                                                                   _settings.eventType, _settings.EventId());
}

void CommonGradualLaunchLockedPopupVc::InitializeButtons() {
    BindEventButton(_buttonOk, _settings);
    SetButtonShadow();
    _buttonOk->SetText(_settings.localizedOkButton);
}

void CommonGradualLaunchLockedPopupVc::SetButtonShadow() {
    // A shadow key that the event's colours do not know leaves the template's shadow as it is.
    const bool hasShadowColor =
        !_settings.buttonShadowThemeKey.empty() && Themes()->GetColor(_settings.buttonShadowThemeKey).has_value();
    // Set at every show: the view is reused, and the last event's key would stay.
    if (auto* style = dynamic_cast<CommonEventsButtonStyle*>(_buttonOk->styleSettings.get())) {
        // The colour was looked up only to learn whether the key is known. The style is given the
        // key itself, and UpdateStyle then has the button take it up.
        style->SetShadowKey(hasShadowColor ? themes::ThemeKey(_settings.buttonShadowThemeKey)
                                           : themes::ThemeKey(kLockedButtonShadow));
        _buttonOk->UpdateStyle();
    }
}

void CommonGradualLaunchLockedPopupVc::ConfigureSlider(float textWidth) {
    // The label is held to its measured width, and the block is then sized for the slider's track
    // and that text together.
    _sliderText->GetNode()->SetWidth(textWidth);
    _sliderBlock->SetWidth(_scaler.SliderBlockWidth(textWidth, kSliderWidth));
}

void CommonGradualLaunchLockedPopupVc::ConfigureArabic() {
    // Unlike the promo and finish popups, this one also has the slider's label to pass on.
    FixArabicLines({_title.Get(), _text.Get(), _sliderText.Get()});
}

void CommonGradualLaunchLockedPopupVc::HideLogic(Action onComplete) {
    _timer->StopTimer(false);
    CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void CommonGradualLaunchLockedPopupVc::AfterHide() {
    // Stops at every hide, real or not, unlike the promo popups; ShowLogic starts the countdown
    // again.
    _timer->StopTimer(true);
    CommonEventCorePopupVcBase::AfterHide();
}

void CommonGradualLaunchLockedPopupVc::OnSubscribe() {
    _buttonOk->Clicked.Subscribe(this, &CommonGradualLaunchLockedPopupVc::OnOkButtonPressed);
    // Ok is the only button, so the back key counts as pressing it.
    SetBackKey({this, &CommonGradualLaunchLockedPopupVc::OnOkButtonPressed});
}

void CommonGradualLaunchLockedPopupVc::OnUnsubscribe() {
    _buttonOk->Clicked.UnsubscribeAll(this);
    SetBackKey({});
}

// --- Avatar promotion and reward ---

ui::Element CommonAvatarPopupVcBase::ComposeParts(bool withTimer) {
    // Without a timer an empty element takes its place and _timer is not filled here, which is why
    // Layout checks it before placing.
    return Frame(Card()
                     .Add(Pinned(Title()).Into(_title), Pinned(ui::Element("Avatar")).Into(_avatar),
                          withTimer ? Timer(_timer) : ui::Element(), Pinned(Body()).Into(_text))
                     .Into(_card));
}

const CommonAvatarPopupPlacement& CommonAvatarPopupVcBase::Layout(const std::string& title, const std::string& text) {
    // Comes before the texts are measured, since their heights depend on InnerWidth().
    ApplyWidthRule();
    float titleHeight = SetText(_title, title, InnerWidth());
    float textHeight = SetText(_text, text, InnerWidth());
    // Zero title and text heights again give the room of the other parts, and the real layout
    // follows on the heights that went through FitTexts.
    FitTexts(ConfigureHeight(0, 0).popupHeight, _title.Get(), titleHeight, _text.Get(), textHeight);
    _placement = ConfigureHeight(titleHeight, textHeight);
    Place(_title, HeightBeforeTitle(), titleHeight);
    // The avatar's top is worked out from the finished placement, so this cannot move above
    // ConfigureHeight. Its height comes from HeightAvatar() and is not measured.
    Place(_avatar, AvatarTop(_placement), HeightAvatar());
    if (_timer) Place(_timer->GetNode(), _placement.timer);
    Place(_text, _placement.text, textHeight);
    _card->SetHeight(_placement.popupHeight);
    // Refers to the member, so the next Layout call overwrites what the caller holds.
    return _placement;
}

ui::Element CommonAvatarPromotionPopupVc::Template() {
    return ui::View<CommonAvatarPromotionPopupVc>(&CommonAvatarPromotionPopupVc::Compose);
}

ui::Element CommonAvatarRewardPopupVc::Template() {
    return ui::View<CommonAvatarRewardPopupVc>(&CommonAvatarRewardPopupVc::Compose);
}

}  // namespace veltrix::events_ui
