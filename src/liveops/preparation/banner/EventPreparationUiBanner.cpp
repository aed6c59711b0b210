/*
 * Builds an event's menu banner and runs it through its two looks, a locked one with a progress
 * pill and an active one with a play button. A registered builder makes the node tree,
 * OnInitialize ties it to an event id, and SetState picks the look from the event's conditions and
 * flags. Once the locked look is both focused and ready, it plays either a step of progress or the
 * unlock, whose signal makes the banner build the active look over it and cross over. What was
 * already shown is kept in the event's saved data, so a banner built later continues from there.
 * The event is found again by id at each use, and a missing one leaves most steps without effect.
 */
#include "liveops/preparation/banner/EventPreparationUiBanner.h"

#include <cmath>

#include <fmt/format.h>

#include "core/extensions/DateTimeExt.h"
#include "core/extensions/SpriteExt.h"
#include "core/runtime/RoutineManager.h"
#include "core/time/KTime.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "liveops/banners/views/BannerPlayButton.h"
#include "liveops/events/EventsController.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/core/TimerFormatter.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "localization/Localize.h"
#include "localization/components/LocalizedRichFont.h"

namespace veltrix::preparation {

namespace tween = engine::tween;
using A = Constants::Animation;
using events_ui::CommonEventsLocalizedRichText;

namespace {

constexpr std::string_view kBuilderName = "EventPreparationBanner";
constexpr float kButtonHeight = banners::BannerPlayButton::kHeight;

// Null when there is no controller as well as when the controller has no such event. Callers look
// the event up each time and delayed callbacks capture only the id, so no pointer to an event
// outlives the call that fetched it.
PreparationEvent* FindEvent(uint32_t eventId) {
    EventPreparationController* controller = EventPreparationController::Instance();
    return controller ? controller->GetEvent(eventId) : nullptr;
}

/// Arabic comes shaped in visual order, so a label that wraps turns its lines round.
void WrapsArabic(Node& node) {
    if (auto* text = node.GetComponent<CommonEventsLocalizedRichText>()) text->needFixLinesOrder = true;
}

/// A label whose key is looked up among the event's own texts first, bound when its state view is configured.
ui::Element EventText(const std::string& key, const ui::TextOptions& options) {
    return ui::Text("", options).With<CommonEventsLocalizedRichText>(key).Finish(WrapsArabic);
}

/// The fill behind both looks, in the event's own colour, lighter at the top.
ui::Element Backdrop() {
    // OnInitialize finds this node by the name "Backdrop" to hand its colour list to the banner's
    // parts, so the name must stay the same in both places.
    return ui::Panel({.color = Color::White(),
                      .radius = 20,
                      .gradient = {.top = Color(1.15f, 1.15f, 1.15f, 1), .bottom = Color::White()},
                      .shadow = ui::kSoftShadow})
        .Name("Backdrop")
        .Finish([](Node& node) {
            const Ref<Graphic> panel(node.GetComponent<Graphic>());
            node.AddComponent<events_ui::CommonEventsThemedColorList>(
                std::vector<themes::ThemedColorData>{{panel, "um_event_preparation_banner_gradient_bottom"}});
        });
}

/// The white pill at the foot of both looks: Play, or the slider of the locked one. It fades as a whole.
template <class... Children>
ui::Element BottomPill(Children... children) {
    // The fade starts from full alpha here; PlayAppearance takes it down to 0 and back up when the
    // look replaces a locked one.
    return banners::BannerPlayButton::AtFoot(ui::Pill(Color::White()).Add(children...)).Alpha(1);
}

/// Play in the event's own colours; the state view binds the list to its event when it is configured.
void ThemeButton(Node& root) {
    // The parts are found by name, the text inside the pill. If either is missing no list is
    // added, and the button keeps the colours it was built with.
    Node* pill = root.Find("Pill");
    Node* text = pill ? pill->Find("Text") : nullptr;
    if (!pill || !text) return;
    root.AddComponent<events_ui::CommonEventsThemedColorList>(std::vector<themes::ThemedColorData>{
        {Ref<Graphic>(pill->GetComponent<Graphic>()), "um_event_preparation_banner_button"},
        {Ref<Graphic>(text->GetComponent<Graphic>()), "um_event_preparation_banner_button_text"}});
}

// The second flag keeps the look locked after the conditions are met until the unlock has played.
// With conditions passed but the animation not yet shown this is still true, so the locked look is
// built and can animate; with both flags set it is false. An event without conditions, or one with
// needSkipFinishPopup, is not locked whatever the flags say.
bool IsLockedByGradual(PreparationEvent& event) {
    EventDataController& data = event.EventData();
    events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    const bool hasConditions = gradual && gradual->IsConditionsExist();
    return hasConditions && !data.Fields().needSkipFinishPopup &&
           (!data.HasFlag(EventFlags::GradualConditionsPassed) ||
            !data.HasFlag(EventFlags::GradualBannerAnimationShown));
}

// No stored map and no entry for the condition both read as 0, so the first progress animation
// counts up from 0.
uint32_t ShownValue(PreparationEvent& event, uint32_t conditionId) {
    const auto& shown = event.EventData().Fields().gradualLaunchShownValues;
    if (!shown) return 0;
    const auto found = shown->find(conditionId);
    return found == shown->end() ? 0 : found->second;
}

}  // namespace

// --- Wallet ---

ui::Element PreparationEventUiWallet::Template() {
    // The icon starts at 4 and is 20 wide, so it ends at 24; the value starts at 28, which leaves
    // a gap of 4. The names "Icon" and "Value" are what Bind searches for.
    return ui::Pill(Color::Black().WithAlpha(0.22f))
        .Name("Wallet")
        .Height(26)
        .Add(ui::Picture().Size(20).At(Align::Left, {4, 0}).Name("Icon"),
             ui::Text("0", {.size = 14, .weight = FontWeight::Bold, .color = Color::White(), .wrap = false})
                 .Left(28)
                 .Right(10)
                 .Name("Value"))
        .With<PreparationEventUiWallet>();
}

void PreparationEventUiWallet::Awake() {
    Bind();
}

// The pill is built hidden, and a hidden node wakes only when shown: its parts are found on first use instead.
void PreparationEventUiWallet::Bind() {
    // Both parts must be found before the search stops, so a call that finds only one leaves the
    // next call to try again.
    if (_keyValueText && _currencyIconImage) return;
    if (Node* value = GetNode()->Find("Value")) _keyValueText = value->GetComponent<Label>();
    if (Node* icon = GetNode()->Find("Icon")) _currencyIconImage = icon->GetComponent<Image>();
}

void PreparationEventUiWallet::Configure(SpritePtr currencyIcon) {
    Bind();
    if (Image* icon = _currencyIconImage.Get()) icon->SetSprite(std::move(currencyIcon));
}

void PreparationEventUiWallet::SetActive(bool active) {
    GetNode()->SetActive(active);
}

// The number is stored even when the label can't be found. The text is set before the width is
// measured, because the pill is sized from the label's preferred width plus a fixed addition for
// the icon and margins.
void PreparationEventUiWallet::SetValue(uint32_t count) {
    _currentValue = count;
    Bind();
    Label* text = _keyValueText.Get();
    if (!text) return;
    text->SetText(std::to_string(count));
    GetNode()->SetWidth(text->PreferredWidth() + kAdditionalWidth);
}

// --- Active ---

ui::Element EventPreparationBannerStateActive::Template(std::shared_ptr<const engine::BundleTemplate> source) {
    return ui::View<EventPreparationBannerStateActive>(&EventPreparationBannerStateActive::Compose, std::move(source));
}

// Into fills the fields that the later methods read. The one pill is bound three times: as the
// graphic that takes the click, as the group that fades and as the node that scales.
ui::Element EventPreparationBannerStateActive::Compose() {
    const engine::BundleTemplate& source = *_source;
    const ui::TextOptions title{.size = 17, .weight = FontWeight::Heavy, .color = Color::White(), .wrap = false};
    const ui::TextOptions text{.size = 13, .weight = FontWeight::SemiBold, .color = Color::White().WithAlpha(0.9f)};
    const ui::TextOptions play{.size = 15, .weight = FontWeight::Bold, .color = Color::Hex(0x2356C2), .wrap = false};
    return ui::Element(std::string(kName))
        .Add(ui::Picture(source.GetSprite("picture")).Size(banners::BannerLook::kPictureSize).Top(8),
             EventText(source.GetText("title", "um_holiday_title"), title)
                 .Top(74)
                 .Left(8)
                 .Right(8)
                 .Height(22)
                 .Into(_titleText),
             EventText(source.GetText("text", "um_holiday_banner_text"), text)
                 .Top(118)
                 .Left(12)
                 .Right(12)
                 .Height(34)
                 .Hidden(),
             BottomPill(EventText(source.GetText("play", "um_holiday_play"), play))
                 .Into(_targetGraphic)
                 .Into(_buttonGroup)
                 .Into(_button),
             // Under the countdown, where the hidden text would be: a corner pill runs into the picture.
             PreparationEventUiWallet::Template().At(Align::Top, {0, -122}).Hidden().Into(_wallet))
        .Finish([](Node& root) { ThemeButton(root); });
}

// The id is stored before the wallet is handled, because UpdateWallet finds the event through it.
// Without an event the wallet gets no icon and stays hidden, as it was built.
void EventPreparationBannerStateActive::Configure(events_ui::EventUiBannerBase& banner,
                                                  const banners::QuilBannerId& bannerId) {
    CommonEventBannerStateBase::Configure(banner, bannerId);
    _eventId = bannerId.itemId;
    if (PreparationEventUiWallet* wallet = _wallet.Get()) {
        EventPreparationController* controller = EventPreparationController::Instance();
        PreparationEvent* event = FindEvent(_eventId);
        if (controller && event) wallet->Configure(controller->Screens().GetWidgetIcon(*event));
    }
    UpdateWallet();
}

// Called at set-up and again by the banner's OnSubscribe, so the balance is read afresh when the
// menu comes back.
void EventPreparationBannerStateActive::UpdateWallet() {
    PreparationEventUiWallet* wallet = _wallet.Get();
    PreparationEvent* event = FindEvent(_eventId);
    if (!wallet || !event) return;
    // A won event, or one that doesn't run on a currency, hides the pill. Otherwise the pill is
    // made active before the balance is written, so its width is measured on an active node.
    if (event->EventData().IsWin() || !event->IsCurrencyMode()) return wallet->SetActive(false);
    wallet->SetActive(true);
    wallet->SetValue(event->Currency().CurrentBalance());
}

// The start values are set at once and not by the tweens: these wait for the delay, and until then
// the parts would stand at full size and alpha. All three tweens then share one delay and
// duration, so the title and the button arrive together.
void EventPreparationBannerStateActive::PlayAppearance() {
    Node* button = _button.Get();
    CanvasGroup* group = _buttonGroup.Get();
    Label* title = _titleText.Get();
    if (!button || !group || !title) return;
    group->SetAlpha(0);
    button->SetLocalScale(0.75f);
    title->SetAlpha(0);
    const float at = A::BannerStateChangeActiveStateDelay;
    const float duration = A::BannerStateChangeActiveStateDuration;
    // An earlier run is stopped first, so that two sequences don't drive the same nodes.
    _sequence.Kill();
    _sequence = engine::Sequence::Create(this)
                    .Insert(at, tween::Fade(title, 1, duration).SetEase(A::DefaultCurve()))
                    .Insert(at, tween::Fade(group, 1, duration).SetEase(A::DefaultCurve()))
                    .Insert(at, tween::Scale(button, 1.f, duration).SetEase(A::DefaultCurve()));
}

void EventPreparationBannerStateActive::OnDestroy() {
    _sequence.Kill();
}

// --- Locked button ---

ui::Element EventPreparationBannerLockedButtonConfigurator::Template() {
    using Self = EventPreparationBannerLockedButtonConfigurator;
    const ui::TextOptions count{.size = 13, .weight = FontWeight::Bold, .color = Color::Hex(0x2356C2), .wrap = false};
    // The track starts at 4 and is kSliderWidth - 4 wide, so it ends exactly at kSliderWidth, and
    // the count follows after kSpacing. The total width is that of an empty count with kOffset on
    // both sides; UpdateSize gives the same sum when the text width is 0.
    return ui::Pill(Color::White())
        .Name("SliderButton")
        .Bottom(banners::BannerPlayButton::kBottomInset)
        .Height(kButtonHeight)
        .Width(kSliderWidth + kSpacing + 2 * kOffset)
        .Alpha(1)
        .Add(ui::Pill(Color::Hex(0x2356C2).WithAlpha(0.15f))
                 .Name("Slider")
                 .Left(4)
                 .Top(4)
                 .Bottom(4)
                 .Width(kSliderWidth - 4)
                 .Add(ui::Pill(Color::Hex(0xFFD66B)).Name("Fill").Left(0).Top(0).Bottom(0).Width(0)),
             ui::Text("", count)
                 .Name("Count")
                 .Left(kSliderWidth + kSpacing)
                 .Top(0)
                 .Bottom(0)
                 .Width(2 * kOffset)
                 .With<localization::LocalizedRichFont>(localization::ProjectFontStyle::BodyBold))
        .With<Self>();
}

// The parts are found by the names Template gives them. The "Count" node serves three references:
// its rectangle for resizing, its label for the text and its font component for language changes.
void EventPreparationBannerLockedButtonConfigurator::Awake() {
    Node& root = *GetNode();
    if (Node* slider = root.Find("Slider")) {
        _slider = slider;
        _sliderFill = slider->Find("Fill");
    }
    if (Node* count = root.Find("Count")) {
        _textRect = count;
        _text = count->GetComponent<Label>();
        _font = count->GetComponent<localization::LocalizedRichFont>();
        // The count keeps its own size; only the font follows the language.
        if (_font) _font->needUpdateFontStyleSettings = false;
    }
}

// Can be called again with new numbers. The font is started before the text is set, because
// SetText measures the label to size the pill.
void EventPreparationBannerLockedButtonConfigurator::Configure(uint32_t eventId, uint32_t actual, uint32_t target) {
    if (localization::LocalizedRichFont* font = _font.Get()) font->Start();
    SetText(eventId, actual, target);
    // A target of 0 gives an empty slider instead of a division by zero; 3 of 10 gives 0.3.
    SetSliderValue(target == 0 ? 0 : static_cast<float>(actual) / static_cast<float>(target));
    // The exchange makes repeated calls subscribe once. With no font the second test isn't reached
    // and the flag stays false, so a later call can still subscribe. A font change alters the
    // text's width, hence the new measurement.
    if (_font && !std::exchange(_isSubscribed, true)) {
        _font->Changed.Subscribe(this, &EventPreparationBannerLockedButtonConfigurator::UpdateSize);
    }
}

void EventPreparationBannerLockedButtonConfigurator::SetText(uint32_t eventId, uint32_t actual, uint32_t target) {
    Label* text = _text.Get();
    if (!text) return;
    // Digits and a slash: in reading order, so that Arabic keeps "3/10" as it is.
    const std::string_view key = Constants::Localization::GradualLaunch::BannerMask;
    // The mask stays empty if the event exists but the events controller doesn't, or if the
    // translation is missing. The label is then cleared, and nothing is formatted.
    std::string mask;
    if (!FindEvent(eventId)) {
        // A preview serves no event: it reads the game's texts, as its title does.
        mask = localization::Localize(std::string(key));
    } else if (events::EventsController* events = events::EventsController::Instance()) {
        mask = events->Localization().GetTranslation(key, kEventTypeId, eventId, false, false).value_or("");
    }
    text->SetText(mask.empty() ? std::string() : engine::Format(mask, actual, target));
    // Measured after each change of text, since a count going from "9/10" to "10/10" needs a wider
    // pill.
    UpdateSize();
}

// Takes a share of the track, not a count: 0.3 on a track 100 wide makes the fill 30 wide. At
// exactly 0 the fill node is switched off instead of being left as a pill without width.
void EventPreparationBannerLockedButtonConfigurator::SetSliderValue(float value) {
    _sliderValue = value;
    Node* fill = _sliderFill.Get();
    if (!fill) return;
    fill->SetActive(value != 0);
    if (const Node* track = _slider.Get()) fill->SetWidth(track->Width() * value);
}

// The count's left edge is fixed at kSliderWidth + kSpacing, so the count's own width and the
// whole pill's width must change together. Runs after each new text and whenever the font changes.
void EventPreparationBannerLockedButtonConfigurator::UpdateSize() {
    const Label* text = _text.Get();
    Node* rect = _textRect.Get();
    if (!text || !rect) return;
    const float textWidth = text->PreferredWidth() + 2 * kOffset;
    rect->SetWidth(textWidth);
    GetNode()->SetWidth(kSpacing + textWidth + kSliderWidth);
}

// Returns a reference, so a missing label needs a string that outlives the call; the static empty
// one serves for that.
const std::string& EventPreparationBannerLockedButtonConfigurator::Text() const {
    static const std::string none;
    const Label* text = _text.Get();
    return text ? text->Text() : none;
}

// Removes the subscription that Configure made, and only if it was made, so the font doesn't call
// a destroyed object.
void EventPreparationBannerLockedButtonConfigurator::OnDestroy() {
    if (_font && _isSubscribed)
        _font->Changed.Unsubscribe(this, &EventPreparationBannerLockedButtonConfigurator::UpdateSize);
}

// --- Locked ---

ui::Element EventPreparationBannerStateLocked::Template(std::shared_ptr<const engine::BundleTemplate> source) {
    return ui::View<EventPreparationBannerStateLocked>(&EventPreparationBannerStateLocked::Compose, std::move(source));
}

ui::Element EventPreparationBannerStateLocked::Compose() {
    const engine::BundleTemplate& source = *_source;
    // The title is built without a key, because its text depends on the condition, which is known
    // only when Show runs.
    const ui::TextOptions title{.size = 14, .weight = FontWeight::Bold, .color = Color::White()};
    return ui::Element(std::string(kName))
        .Add(ui::Picture(source.GetSprite("picture"), Color::White().WithAlpha(0.45f))
                 .Size(banners::BannerLook::kPictureSize)
                 .Top(8),
             ui::Circle(30, Color::Hex(0x051242).WithAlpha(0.55f))
                 .Add(ui::Icon("lock", 18, Color::White()))
                 .Top(26)
                 .Alpha(1)
                 .Into(_locker)
                 .Into(_lockerGroup),
             ui::Text("", title)
                 .With<CommonEventsLocalizedRichText>()
                 .Finish(WrapsArabic)
                 .Top(76)
                 .Left(10)
                 .Right(10)
                 .Height(36)
                 .Alpha(1)
                 .Into(_titleText)
                 .Into(_titleKey)
                 .Into(_titleGroup),
             EventPreparationBannerLockedButtonConfigurator::Template()
                 .Into(_sliderConfigurator)
                 .Into(_targetGraphic)
                 .Into(_sliderButton)
                 .Into(_sliderGroup));
}

// Without an event or a gradual launch the method stops after storing the id, and the title and
// count stay empty as built.
void EventPreparationBannerStateLocked::Configure(events_ui::EventUiBannerBase& banner,
                                                  const banners::QuilBannerId& bannerId) {
    CommonEventBannerStateBase::Configure(banner, bannerId);
    _eventId = bannerId.itemId;
    PreparationEvent* event = FindEvent(_eventId);
    events::CommonEventGradualLaunch* gradual = event ? event->GradualLaunch() : nullptr;
    if (!gradual) return;
    // Index 0 means that this look follows the first condition only; DoAnimationIfNeeded reads the
    // same one.
    const auto [conditionId, target, actual] = gradual->GetConditionCount(0);
    // The look opens at the value the player last saw, not at the current one, so that the
    // animation has a distance to cover. With 2 stored, 5 reached and a target of 10 it opens at
    // 2, and PlaySlider later moves it to 5.
    Show(conditionId, ShownValue(*event, conditionId), target, banner.BannerType());
}

// Works from plain numbers and needs no event, so a preview can fill the look too.
void EventPreparationBannerStateLocked::Show(uint32_t conditionId, uint32_t shown, uint32_t target,
                                             const std::string& bannerType) {
    // The pattern is handed over as a run-time string, so one that doesn't suit the argument
    // throws here instead of failing the build. A banner type adds a suffix to the key: the type
    // "small" appends "_small", and an empty type appends nothing.
    std::string key = fmt::format(fmt::runtime(Constants::Localization::GradualLaunch::BannerText), conditionId);
    if (!bannerType.empty()) key += "_" + bannerType;
    // The localized label shapes Arabic and follows the language; unbound, as in a preview, it reads the game's texts.
    if (CommonEventsLocalizedRichText* title = _titleKey.Get()) {
        // The label is bound to the event only once, and before it gets its key; later calls
        // change the key alone.
        if (!title->IsInitialized()) title->Initialize(kEventTypeId, _eventId);
        title->SetNewKey(key);
    }
    if (EventPreparationBannerLockedButtonConfigurator* button = _sliderConfigurator.Get()) {
        button->Configure(_eventId, shown, target);
    }
}

// Takes a value in the condition's own units, as the tweens produce it. At 4.6 of 10 the text
// shows 5 while the fill stands at 0.46, so the bar glides as the number steps. In the default
// rounding mode halves go to the even number, 2.5 to 2 and 3.5 to 4. The share is clamped to 0..1,
// and a target of 0 gives 0.
void EventPreparationBannerStateLocked::SetSlider(float value, uint32_t target) {
    EventPreparationBannerLockedButtonConfigurator* button = _sliderConfigurator.Get();
    if (!button) return;
    button->SetText(_eventId, static_cast<uint32_t>(std::nearbyint(value)), target);
    button->SetSliderValue(target == 0 ? 0 : std::clamp(value / static_cast<float>(target), 0.f, 1.f));
}

const std::string& EventPreparationBannerStateLocked::SliderText() const {
    static const std::string none;
    const EventPreparationBannerLockedButtonConfigurator* button = _sliderConfigurator.Get();
    return button ? button->Text() : none;
}

// Focus and readiness can arrive in either order; each setter stores its part and tries, and the
// one that completes the pair starts the animation.
void EventPreparationBannerStateLocked::SetFocus(bool isFocus) {
    _isFocus = isFocus;
    DoAnimationIfNeeded();
}

// Readiness isn't taken back, so from now on each return of focus checks again for progress to
// show.
void EventPreparationBannerStateLocked::SetReadyForAnimation() {
    _isReadyForAnimation = true;
    DoAnimationIfNeeded();
}

// Compares the saved value with the current one. After a slider run they are equal, so another
// call finds nothing to play until progress moves again.
void EventPreparationBannerStateLocked::DoAnimationIfNeeded() {
    if (!_isFocus || !_isReadyForAnimation) return;
    PreparationEvent* event = FindEvent(_eventId);
    events::CommonEventGradualLaunch* gradual = event ? event->GradualLaunch() : nullptr;
    if (!gradual) return;
    const auto [conditionId, target, actual] = gradual->GetConditionCount(0);
    const uint32_t shown = ShownValue(*event, conditionId);
    EventDataController& data = event->EventData();
    // The unlock is tested first because it covers the remaining progress itself: with 7 shown of
    // 10 it counts from 7 to 10 before the look goes.
    if (gradual->IsConditionsExist() && data.HasFlag(EventFlags::GradualConditionsPassed) &&
        !data.HasFlag(EventFlags::GradualBannerAnimationShown)) {
        // The count runs to the target, not to the actual value, so it ends on a full bar even if
        // the actual value differs.
        PlayUnlock(shown, target);
    } else if (actual != shown) {
        // Any difference counts, so a value that has dropped makes the slider run backwards.
        PlaySlider(conditionId, shown, actual, target);
    }
}

void EventPreparationBannerStateLocked::PlaySlider(uint32_t conditionId, uint32_t from, uint32_t to, uint32_t target) {
    PreparationEvent* event = FindEvent(_eventId);
    if (!event) return;
    // Stored first, so a banner that goes mid-way never plays the same steps twice.
    auto& shown = event->EventData().Fields().gradualLaunchShownValues;
    // The map is optional and is created with the first value stored, which is why ShownValue has
    // to allow for its absence.
    if (!shown) shown.emplace();
    (*shown)[conditionId] = to;
    event->EventData().Save();
    _sequence.Kill();
    // The tween runs in the condition's units and SetSlider turns each step into text and fill.
    // The previous sequence is stopped just before, so a second change doesn't compete with the
    // first for the same slider.
    _sequence = engine::Sequence::Create(this).Append(
        tween::Float(this, static_cast<float>(from), static_cast<float>(to), A::SliderProgressDuration,
                     [this, target](float value) { SetSlider(value, target); })
            .SetEase(Ease::InOutSine));
}

// The count runs to the target in the first 0.96 of the sequence, starting at once. From the
// locked delay on, the button and the lock shrink and fade and the title fades, and a later
// callback switches nodes off.
void EventPreparationBannerStateLocked::PlayUnlock(uint32_t from, uint32_t target) {
    const float at = A::BannerStateChangeLockedStateDelay;
    const float duration = A::BannerStateChangeLockedStateDuration;
    _sequence.Kill();
    // The callback holds the id and looks the event up when it runs, since the event may be gone
    // by then; in that case nothing is stored.
    const uint32_t eventId = _eventId;
    // The flags are set however the sequence ends, so the unlock plays once.
    const Action done(this, [eventId] {
        if (PreparationEvent* event = FindEvent(eventId)) {
            event->EventData().SetFlag(EventFlags::GradualAnimationShown, true);
            // IsLockedByGradual reads this flag, so once it is set, with the conditions passed, a
            // new banner opens in the active look.
            event->EventData().SetFlag(EventFlags::GradualBannerAnimationShown, true);
            event->EventData().Save();
        }
    });
    _sequence = engine::Sequence::Create(this)
                    .Insert(0, tween::Float(this, static_cast<float>(from), static_cast<float>(target), 0.96f,
                                            [this, target](float value) { SetSlider(value, target); })
                                   .SetEase(Ease::Linear))
                    .Insert(at, tween::Fade(_sliderGroup.Get(), 0, duration).SetEase(A::QuilOutCurve()))
                    .Insert(at, tween::Scale(_sliderButton.Get(), 0.75f, duration).SetEase(A::QuilOutCurve()))
                    .Insert(at, tween::Scale(_locker.Get(), 0.75f, duration).SetEase(A::QuilOutCurve()))
                    .Insert(at, tween::Fade(_lockerGroup.Get(), 0, duration).SetEase(A::QuilOutCurve()))
                    .Insert(at, tween::Fade(_titleGroup.Get(), 0, duration).SetEase(A::DefaultCurve()))
                    .InsertCallback(A::BannerStateChangeLockedStateDisableDelay, Action(this, [this] {
                                        // The button and the lock are switched off once faded. The
                                        // title isn't in the list: its alpha alone hides it.
                                        for (Node* node : {_sliderButton.Get(), _locker.Get()}) {
                                            if (node) node->SetActive(false);
                                        }
                                    }));
    // Completion and kill share one callback; if both run, the second only sets the same flags
    // again.
    _sequence.OnComplete(done).OnKill(done);
    // Raised last, when the sequence and its callbacks are in place, because the subscriber at
    // once builds the active look while this one is still fading out.
    UnlockStarted.Raise();
}

void EventPreparationBannerStateLocked::OnDestroy() {
    // Stopping a running unlock counts as its end too, which is what the kill callback above is
    // for.
    _sequence.Kill();
}

// --- Banner ---

ui::Element EventPreparationUiBanner::Template(std::shared_ptr<const engine::BundleTemplate> source) {
    return ui::View<EventPreparationUiBanner>(&EventPreparationUiBanner::Compose, source);
}

void EventPreparationUiBanner::RegisterBuilder() {
    // Repeated calls change nothing after the first registration.
    if (engine::BundleTemplate::HasBuilder(kBuilderName)) return;
    engine::BundleTemplate::RegisterBuilder(std::string(kBuilderName),
                                            [](const engine::BundleTemplate& source, Node* parent) -> Node* {
                                                // The builder receives only a reference, while the
                                                // view and both state templates keep the source for
                                                // later, so they share a copy of it.
                                                auto shared = std::make_shared<engine::BundleTemplate>(source);
                                                return Template(std::move(shared)).Build(parent);
                                            });
}

// The base class is constructed before the members, so both templates take their copy of the
// pointer before it is moved into _source. The keys here must match the names that
// GetCurrentStateName returns.
EventPreparationUiBanner::EventPreparationUiBanner(std::shared_ptr<const engine::BundleTemplate> source)
    : EventUiBannerBase({.stateTemplates = {{std::string(EventPreparationBannerStateActive::kName),
                                             EventPreparationBannerStateActive::Template(source)},
                                            {std::string(EventPreparationBannerStateLocked::kName),
                                             EventPreparationBannerStateLocked::Template(source)}}}),
      _source(std::move(source)) {}

// The timer belongs to the banner and not to a look, so it keeps running while the looks change.
// It spans 98 to 116, just above the slot at 118 in the active look.
ui::Element EventPreparationUiBanner::Compose() {
    const ui::TextOptions timer{.size = 13, .weight = FontWeight::SemiBold, .color = Color::White(), .wrap = false};
    return ui::Element("EventPreparationBanner")
        .Add(Backdrop(), ui::Element("StateParent").Into(_parts.stateParent),
             ui::Text("", timer).Top(98).Height(18).With<banners::QuilBannerTimer>(8.f).Into(_timer))
        .With<banners::QuilBannerButton>()
        .Into(_bannerButton)
        .Into(_button);
}

PreparationEvent* EventPreparationUiBanner::Event() const {
    return FindEvent(_eventId);
}

// A missing event counts as a first show.
bool EventPreparationUiBanner::IsFirstShow() const {
    PreparationEvent* event = Event();
    return !event || !event->EventData().Fields().isBannerShown;
}

std::string EventPreparationUiBanner::GetCurrentStateName() const {
    return std::string(_currentBannerState == BannerState::Locked ? EventPreparationBannerStateLocked::kName
                                                                  : EventPreparationBannerStateActive::kName);
}

// The id, the strategy and the analytics are set up before the base class is initialised, so they
// are in place for whatever it calls on this banner.
void EventPreparationUiBanner::OnInitialize(banners::BannerData& data) {
    if (Node* backdrop = GetNode()->Find("Backdrop")) {
        _parts.themedColors = backdrop->GetComponent<events_ui::CommonEventsThemedColorList>();
    }
    _eventId = data.BannerId().itemId;
    PreparationEvent* event = Event();
    if (event) {
        // Without an event or a controller there is no strategy, and the code that uses it tests
        // for that.
        if (EventPreparationController* controller = EventPreparationController::Instance()) {
            _strategy = std::make_unique<EventPreparationBannerStrategyDefault>(*controller, this);
            _strategy->Initialize(_eventId);
        }
        // The analytics calls these functions later, so they hold the id and not the event. Once
        // the event is gone they report segment 0 and empty parameters.
        const uint32_t eventId = _eventId;
        _analytics = std::make_unique<events_ui::CommonEventBannerAnalytics>(
            event->AnalyticsMeta(),
            [eventId] {
                PreparationEvent* live = FindEvent(eventId);
                return live ? live->EventData().Fields().contentSegment : 0u;
            },
            [eventId] {
                PreparationEvent* live = FindEvent(eventId);
                return live ? live->GetAdditions() : platform::AnalyticsParams();
            });
        // Describes the packages at this moment: one that isn't loaded yet makes the state
        // "loading".
        _analytics->SetBannerState(event->Packages().IsAllPackagesLoaded() ? "ready" : "loading");
        _analytics->SetBannerType(BannerType());
    }
    EventUiBannerBase::OnInitialize(data);
}

// Can be called at any time, as it is on each change of the event's state. A missing or fully
// finished event leaves the present look as it is.
void EventPreparationUiBanner::SetState() {
    PreparationEvent* event = Event();
    if (!event || event->EventData().State() == PreparationEventState::FullyFinished) return;
    const BannerState next = IsLockedByGradual(*event) ? BannerState::Locked : BannerState::Active;
    if (CurrentState()) {
        // Active for good once it has been.
        if (_currentBannerState == BannerState::Active || _currentBannerState == next) return;
        // Reached only when a locked look must give way without its animation, for example when
        // the event no longer counts as locked. The old node goes first and the pointer is
        // cleared, so the new look doesn't stand beside it.
        Destroy(CurrentState()->GetNode());
        _currentState = nullptr;
    }
    // Set before the base call, because GetCurrentStateName answers from this field.
    _currentBannerState = next;
    EventUiBannerBase::SetState();
    if (auto* locked = dynamic_cast<EventPreparationBannerStateLocked*>(CurrentState())) {
        // Each locked look is a new object, so it is subscribed each time. It is also told the
        // present focus, since the last focus change may have come before it existed.
        locked->UnlockStarted.Subscribe(this, &EventPreparationUiBanner::SwitchToActive);
        locked->SetFocus(IsFocus());
    }
    if (IsShown()) event->OnShowBanner();
}

// Runs when the unlock starts. The active look is built next to the locked one, so for a while
// both exist and one fades in as the other fades out.
void EventPreparationUiBanner::SwitchToActive() {
    const events_ui::CommonEventBannerStateTemplate* found = GetStateTemplate(EventPreparationBannerStateActive::kName);
    Node* parent = _parts.stateParent ? _parts.stateParent.Get() : GetNode();
    // With no template or no banner data nothing is built, and the locked look stays current.
    Node* node = found && GetBannerData() ? found->view.Build(parent) : nullptr;
    auto* active = node ? node->GetComponent<EventPreparationBannerStateActive>() : nullptr;
    if (!active) return;
    node->Stretch();
    active->Configure(*this, GetBannerData()->BannerId());
    auto* group = node->GetOrAddComponent<CanvasGroup>();
    // Hides the whole look until the callback below sets the alpha to 1. PlayAppearance uses the
    // same delay for its own fades, so the parts are still at their start values when the look
    // becomes visible.
    group->SetAlpha(0);
    active->PlayAppearance();
    // The old look can't be destroyed yet, because its own sequence is still fading it; it is kept
    // here until the destroy delay.
    _previousState = _currentState;
    _currentState = active;
    Node* root = GetNode();
    _sequence.Kill();
    // Besides the exchange of looks, the root pulses: it goes to 0.95, 1.05, 1, 0.99 and back to
    // 1, so the banner ends at its normal scale.
    _sequence =
        engine::Sequence::Create(this)
            .InsertCallback(A::BannerStateChangeActiveStateDelay,
                            Action(this,
                                   [this, active = Ref<EventPreparationBannerStateActive>(active), group] {
                                       // Clicks light up the new button only from here on; either
                                       // reference may have gone during the delay, so both are
                                       // tested.
                                       if (_bannerButton && active) {
                                           _bannerButton->SetTargetGraphic(active->ButtonTargetGraphic());
                                       }
                                       // Until this moment GetCurrentStateName still answers with
                                       // the locked name, although _currentState already points to
                                       // the active look.
                                       _currentBannerState = BannerState::Active;
                                       if (PreparationEvent* event = Event(); event && IsShown()) event->OnShowBanner();
                                       group->SetAlpha(1);
                                   }))
            .InsertCallback(A::BannerStateChangeLockedStateDestroyDelay,
                            Action(this,
                                   [this] {
                                       // The locked look may already have been destroyed with its
                                       // parent, so the reference is tested before use.
                                       if (_previousState) {
                                           Destroy(_previousState->GetNode());
                                       }
                                       _previousState = nullptr;
                                   }))
            .Insert(A::BannerStateChangeScaleRootPhase1Delay,
                    tween::Scale(root, 0.95f, A::BannerStateChangeScaleRootPhase1Duration).SetEase(A::QuilOutCurve()))
            .Insert(A::BannerStateChangeScaleRootPhase2Delay,
                    tween::Scale(root, 1.05f, A::BannerStateChangeScaleRootPhase2Duration).SetEase(A::DefaultCurve()))
            .Insert(A::BannerStateChangeScaleRootPhase3Delay,
                    tween::Scale(root, 1.f, A::BannerStateChangeScaleRootPhase3Duration).SetEase(A::QuilInCurve()))
            .Insert(A::BannerStateChangeScaleRootPhase4Delay,
                    tween::Scale(root, 0.99f, A::BannerStateChangeScaleRootPhase4Duration).SetEase(A::QuilInCurve()))
            .Insert(A::BannerStateChangeScaleRootPhase5Delay,
                    tween::Scale(root, 1.f, A::BannerStateChangeScaleRootPhase5Duration).SetEase(A::QuilOutCurve()));
    _sequence.OnComplete(Action(this, [this] {
        // A banner that isn't visible asks for no promo. A visible one that isn't subscribed, as
        // when a screen covers the menu, leaves a request that OnSubscribe picks up.
        if (!GetNode()->IsActiveInHierarchy()) return;
        if (_isSubscribed) {
            TryShowPromo();
        } else {
            _requestToShowPomoPopup = true;
        }
    }));
}

void EventPreparationUiBanner::SetupCountdown() {
    banners::QuilBannerTimer* timer = _timer.Get();
    PreparationEvent* event = Event();
    if (!timer || !event) return;
    const int64_t finish = event->EventData().Fields().finishTime;
    // A finish time equal to now already counts as past. The same clock gives the present time
    // here and tells the timer below whether the end is in UTC, so both read the date alike.
    if (event->EventData().State() == PreparationEventState::Finished || finish <= event->DatesClock().NowUnix()) {
        return StopCountdown();
    }
    // The timer hides itself at the finish even before the event's state follows.
    auto formatter = std::make_shared<events_ui::TimerFormatter>();
    formatter->Initialize(kEventTypeId, event->EventId(), "um_holiday_timer_d", "um_holiday_timer_h",
                          "um_holiday_timer_m", "um_holiday_timer_s");
    timer->Initialize({.endDate = core::FromUnixTimestamp(static_cast<uint32_t>(finish)),
                       .timerFormatter = std::move(formatter),
                       .hidesWhenPast = true,
                       .endIsUtc = event->DatesClock().IsUtc()});
    // The timer may have hidden itself at an earlier finish, so its node is switched on again
    // before it starts.
    timer->GetNode()->SetActive(true);
    timer->StartTimer();
}

void EventPreparationUiBanner::StopCountdown() {
    if (banners::QuilBannerTimer* timer = _timer.Get()) timer->StopTimer(true);
}

// The strategy learns of the new state before the look is chosen anew.
void EventPreparationUiBanner::OnEventStateChanged(PreparationEventState state) {
    if (_strategy) _strategy->OnStateChanged(state);
    SetState();
}

void EventPreparationUiBanner::OnShow() {
    SetupCountdown();
    // Readiness comes with showing, so progress isn't played on a banner that hasn't been shown;
    // the animation still waits for focus.
    if (auto* locked = dynamic_cast<EventPreparationBannerStateLocked*>(CurrentState())) locked->SetReadyForAnimation();
    PreparationEvent* event = Event();
    if (event) {
        event->OnShowBanner();
        // State changes aren't heard while the banner is hidden, so the strategy is given the
        // current state on each show.
        if (_strategy) _strategy->OnStateChanged(event->EventData().State());
        // The flag keeps a second show without a hide between them from subscribing twice.
        if (!_isEventSubscribed) {
            event->StateChanged.Subscribe(this, &EventPreparationUiBanner::OnEventStateChanged);
            _isEventSubscribed = true;
        }
    }
    EventUiBannerBase::OnShow();
}

// Undoes what OnShow started: the subscription, if there is one, and the countdown, which the next
// show sets up from the event's dates again.
void EventPreparationUiBanner::OnHide() {
    if (PreparationEvent* event = Event()) {
        event->OnHideBanner();
        if (std::exchange(_isEventSubscribed, false)) {
            event->StateChanged.Unsubscribe(this, &EventPreparationUiBanner::OnEventStateChanged);
        }
    }
    StopCountdown();
}

// Focus goes to a locked look only, where it can start the pending animation.
void EventPreparationUiBanner::OnFocusChanged(bool isFocus) {
    if (_analytics) _analytics->OnFocusChanged(isFocus);
    if (auto* locked = dynamic_cast<EventPreparationBannerStateLocked*>(CurrentState())) locked->SetFocus(isFocus);
}

void EventPreparationUiBanner::OnSubscribe() {
    _isSubscribed = true;
    PreparationEvent* event = Event();
    // The lose popup is owed only to a player who saw the event.
    if (event && event->EventData().State() == PreparationEventState::Finished) event->OnShowBanner();
    // The balance may have changed while the menu was covered, so the wallet is read again.
    if (auto* active = dynamic_cast<EventPreparationBannerStateActive*>(CurrentState())) active->UpdateWallet();
    if (_requestToShowPomoPopup) core::RoutineManager::StartCor(ShowPromoNextFrame());
}

Routine EventPreparationUiBanner::ShowPromoNextFrame() {
    // The banner may be destroyed during the wait for the next frame, so it is reached through a
    // reference that is tested afterwards.
    const Ref<EventPreparationUiBanner> self(this);
    co_await NextFrame();
    // The request is tested again too: if the banner was unsubscribed and subscribed within one
    // frame, two of these routines wait, and the first to run clears the request for the other.
    if (!self || !_isSubscribed || !_requestToShowPomoPopup) co_return;
    _requestToShowPomoPopup = false;
    TryShowPromo();
}

void EventPreparationUiBanner::TryShowPromo() {
    if (PreparationEvent* event = Event()) event->TryShowPromoPopupFromStartScreen({});
}

void EventPreparationUiBanner::OnUnsubscribe() {
    // The opener keeps waiting: the loading screen that covers the menu unsubscribes the banner, and its close ends
    // the wait.
    _isSubscribed = false;
}

// A click has no effect without a live event or when OnInitialize made no strategy.
void EventPreparationUiBanner::OnClick() {
    PreparationEvent* event = Event();
    if (!event || !_strategy) return;
    _strategy->OnClick();
}

// The strategy is told of the end before it is released, and the sequence and the timer are
// stopped before the base class tears down the banner they work on.
void EventPreparationUiBanner::OnDestroy() {
    if (PreparationEvent* event = Event(); event && _isEventSubscribed) {
        event->StateChanged.Unsubscribe(this, &EventPreparationUiBanner::OnEventStateChanged);
    }
    _isEventSubscribed = false;
    if (_strategy) _strategy->OnDestroyBanner();
    _strategy.reset();
    _sequence.Kill();
    StopCountdown();
    core::UnloadUnusedAfterFrame();
    EventUiBannerBase::OnDestroy();
}

}  // namespace veltrix::preparation
