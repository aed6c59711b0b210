/*
 * Builds and drives the event's banner, which shows either a locked state with a progress pill or
 * an active state with a play button. `PostcardEventUiBanner` picks the state from the event's
 * flags, and the views look the event up by id instead of holding it. Once the gate's conditions
 * are met, the locked view plays its closing animation and calls the banner, which builds the
 * active view beside it and destroys the old one later. Shown progress and animation flags are
 * kept with the event, so a banner made again does not replay them.
 */
#include "liveops/postcard/ui/banner/PostcardEventUiBanner.h"

#include <cmath>

#include "core/extensions/DateTimeExt.h"
#include "core/runtime/RoutineManager.h"
#include "core/time/KTime.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "liveops/banners/views/BannerPlayButton.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/events_ui/core/CommonEventUiSubControllerBase.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/PostcardLabelFont.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui/screen/PostcardPlayButton.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"

namespace veltrix::postcard {

namespace {

using Utils = PostcardAnimationUtils;
namespace A = Constants::Animations;

// Shared by the play button's label and by the pill's text and slider, so the two states match.
constexpr Color kPlay = Color::Hex(0x5856D6);

// Looks the event up on each call, so callers must be ready for null: there may be no controller,
// or no event with that id.
PostcardEvent* FindEvent(uint32_t eventId) {
    PostcardController* controller = PostcardController::Instance();
    return controller ? controller->GetEvent(eventId) : nullptr;
}

ui::Element EventText(const std::string& key, const ui::TextOptions& options) {
    // Arabic comes in visual order: a text that wraps would show its last line on top.
    return ui::Text("", options).With<events_ui::CommonEventsLocalizedRichText>(key).Finish([](Node& node) {
        if (auto* text = node.GetComponent<events_ui::CommonEventsLocalizedRichText>()) text->needFixLinesOrder = true;
    });
}

// An event without a gradual launch, or with one that has no conditions, has no gate, and its
// banner is not locked.
bool HasConditions(PostcardEvent& event) {
    const events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    return gradual && gradual->IsConditionsExist();
}

// Without a packages registrar this is false, and the banner then counts as open even if
// conditions exist.
bool HasGradualPopup(PostcardEvent& event) {
    return event.PackagesRegistrar() && event.PackagesRegistrar()->HasGradualPopup();
}

// The progress that the banner last showed, which can lag behind the actual value. A condition
// that was never shown reads as 0, so its first animation starts at the empty end of the slider.
uint32_t ShownValue(PostcardEvent& event, uint32_t conditionId) {
    const auto& shown = event.Progress().EventData().gradualLaunchShownValues;
    const auto found = shown.find(conditionId);
    return found == shown.end() ? 0 : found->second;
}

// Gives the condition's id, its target and its current value, in that order. The banner follows
// just the condition at index 0. Without a gradual launch all three are 0, and the pill shows a
// target of 0 as done.
std::tuple<uint32_t, uint32_t, uint32_t> FirstCondition(PostcardEvent& event) {
    const events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    return gradual ? gradual->GetConditionCount(0) : std::tuple<uint32_t, uint32_t, uint32_t>{0, 0, 0};
}

}  // namespace

// Wallet.

ui::Element PostcardEventBannerWallet::Template(float additionalWidth) {
    // Padding, key and spacing make up the width that the package adds to the number's.
    return ui::Row({.spacing = 4, .padding = {6, 0}}, ui::Icon("vpn_key", 18, Color::Hex(0xFFC93C)).NeverMirrored(),
                   ui::Text("", {.size = 15, .weight = FontWeight::Heavy, .color = Color::White(), .wrap = false})
                       .Name("Value"))
        .Name("Wallet")
        .Size(60, 26)
        .Background({.color = Color::Hex(0x051242, 0.35f), .radius = ui::kRound})
        .With<PostcardEventBannerWallet>(additionalWidth);
}

void PostcardEventBannerWallet::Awake() {
    if (Node* value = GetNode()->Find("Value")) _keyValueText = value->GetComponent<Label>();
    // With no label the helper returns null, and `Configure` then leaves before it needs the font.
    _font = PostcardLabelFont(_keyValueText, localization::ProjectFontStyle::BodyBlack);
}

void PostcardEventBannerWallet::Configure(uint32_t count) {
    if (!_keyValueText) return;
    // The language's face first, so that the width is measured in it.
    if (_font) _font->Start();
    _keyValueText->SetText(std::to_string(count));
    // The width follows the number: a text 18 wide with an additional width of 40 gives 58.
    GetNode()->SetWidth(_keyValueText->PreferredWidth() + _additionalWidth);
}

const std::string& PostcardEventBannerWallet::Text() const {
    // The method returns a reference, so the case without a label needs a string that outlives the
    // call.
    static const std::string kNone;
    return _keyValueText ? _keyValueText->Text() : kNone;
}

// Slider pill.

ui::Element PostcardEventBannerLockedButtonConfigurator::Template(const PostcardBannerSettings& settings) {
    return ui::Row({.spacing = settings.SliderSpacing, .padding = {settings.SliderOffset, 0}},
                   ui::Text("", {.size = 14, .weight = FontWeight::Bold, .color = kPlay, .wrap = false}).Name("Text"),
                   ui::ProgressTrack({.color = kPlay, .thickness = 8}).Name("Slider").Width(settings.SliderWidth))
        .Name("SliderPill")
        .Height(36)
        .Background({.color = Color::White(), .radius = ui::kRound})
        .With<PostcardEventBannerLockedButtonConfigurator>(settings);
}

void PostcardEventBannerLockedButtonConfigurator::Awake() {
    if (Node* text = GetNode()->Find("Text")) _text = text->GetComponent<Label>();
    _font = PostcardLabelFont(_text, localization::ProjectFontStyle::BodyBold);
    _sliderRect = GetNode()->Find("Slider");
    if (_sliderRect) _slider = _sliderRect->GetComponent<Slider>();
    // Added when the template has none, so that the pill can be faded as a whole.
    _cg = GetNode()->GetOrAddComponent<CanvasGroup>();
}

// Can be called again on the same pill: text, slider and width are set anew, while the font
// subscription is made just once. With the mask "{0}/{1}", 3 of 12 reads "3/12" and the slider
// stands at 0.25.
void PostcardEventBannerLockedButtonConfigurator::Configure(uint32_t eventId, uint32_t actualVal, uint32_t targetVal) {
    _eventId = eventId;
    if (_font) _font->Start();
    SetText(actualVal, targetVal);
    // A target of 0 is never configured; it reads as done.
    SetSliderValue(targetVal == 0 ? 1 : float(actualVal) / float(targetVal));
    // A face that comes later (a font downloaded after the banner) measures the text anew.
    if (_font && !_isSubscribed) {
        _isSubscribed = true;
        _font->Changed.Subscribe({this, &PostcardEventBannerLockedButtonConfigurator::UpdateSize});
    }
}

void PostcardEventBannerLockedButtonConfigurator::OnDestroy() {
    // The subscription holds a method of this component, so it has to end before the component
    // goes.
    if (_font && _isSubscribed) _font->Changed.UnsubscribeAll(this);
    _isSubscribed = false;
}

// Called for each step of the slider animations too, so the pill's width keeps up as the number
// gains digits. Without a localization controller the plain "{0}/{1}" mask stands in for the
// event's own.
void PostcardEventBannerLockedButtonConfigurator::SetText(uint32_t actual, uint32_t target) {
    PostcardController* controller = PostcardController::Instance();
    SubControllerLocalization* localization = controller ? controller->Localization() : nullptr;
    const std::string mask =
        localization ? localization->GetBannerGradualLaunchSliderMask(_eventId) : std::string("{0}/{1}");
    if (_text) _text->SetText(engine::Format(mask, actual, target));
    UpdateSize();
}

void PostcardEventBannerLockedButtonConfigurator::SetSliderValue(float value) {
    if (!_slider) return;
    // A rounded fill cannot shrink below its caps, so at 0 it would still show as a dot.
    if (Node* fill = _slider->FillNode()) fill->SetActive(value != 0);
    // Listeners of the slider are not told, since this is display and not input.
    _slider->SetValueWithoutNotify(value);
}

void PostcardEventBannerLockedButtonConfigurator::UpdateSize() {
    if (!_text || !_sliderRect) return;
    // Sums both outer paddings, the text, the gap and the slider: an offset of 10, a text 40 wide,
    // a spacing of 6 and a slider 80 wide give 2 * 10 + 40 + 6 + 80 = 146. Offset and spacing have
    // to match those of the template's row, or the content will not fit the background.
    GetNode()->SetWidth(_text->PreferredWidth() + 2 * _offset + _spacing + _sliderRect->Width());
}

const std::string& PostcardEventBannerLockedButtonConfigurator::Text() const {
    static const std::string kNone;
    return _text ? _text->Text() : kNone;
}

float PostcardEventBannerLockedButtonConfigurator::SliderValue() const {
    return _slider ? _slider->Value() : 0;
}

// Gradients.

void PostcardBannerGradients::Awake() {
    // Looks on this component's own node; without a gradient there `SetColors` does nothing.
    _gradient = GetNode()->GetComponent<ui::UIGradient>();
}

// Unless the settings ask for theme colours this does nothing, and the gradient keeps the colours
// it was built with. A repeated call takes the colours anew, but `_subscribed` keeps the handlers
// from being added twice.
void PostcardBannerGradients::Initialize(uint32_t eventId) {
    if (!_settings.IsNeedSetColor) return;
    _eventId = eventId;
    PostcardController* controller = PostcardController::Instance();
    if (controller && !_subscribed) {
        controller->Themes().ThemeChanged.Subscribe({this, &PostcardBannerGradients::SetColors});
        // Placed before the banner's theme came in, it takes the theme's colours when they do.
        controller->Themes().ProviderAdded.Subscribe(this, [this](uint32_t eventId) {
            if (eventId == _eventId) SetColors();
        });
        _subscribed = true;
    }
    SetColors();
}

void PostcardBannerGradients::SetColors() {
    PostcardController* controller = PostcardController::Instance();
    if (!_gradient || !controller) return;
    // Both fallbacks are turned off, and a colour that is not found becomes fully transparent
    // black, so a missing key shows as no colour at all.
    const events_ui::ThemeLookup none{.globalFallback = false, .otherFallback = false};
    const auto& themes = controller->Themes();
    const auto color = [&](const std::string& key) {
        return themes.GetColor(_eventId, key, none, 0u).value_or(Color(0, 0, 0, 0));
    };
    if (themes.GetState(_eventId, _settings.KeyStateSolid, none, 0u).value_or(false)) {
        // A solid background is a gradient with equal ends, so the same component serves both
        // looks.
        _gradient->color1 = _gradient->color2 = color(_settings.KeyColorSolid);
    } else {
        _gradient->color1 = color(_settings.KeyColorTop);
        _gradient->color2 = color(_settings.KeyColorBottom);
    }
    // Called after both ends are set, so the gradient is not refreshed with one old and one new
    // colour.
    _gradient->ManualUpdate();
}

void PostcardBannerGradients::OnDestroy() {
    PostcardController* controller = PostcardController::Instance();
    // With the controller gone there is no theme store left to unsubscribe from.
    if (!controller || !_subscribed) return;
    controller->Themes().ThemeChanged.UnsubscribeAll(this);
    controller->Themes().ProviderAdded.UnsubscribeAll(this);
}

// Active state.

ui::Element PostcardEventBannerStateActive::Template(const PostcardBannerSettings& settings) {
    return ui::View<PostcardEventBannerStateActive>(&PostcardEventBannerStateActive::Compose, settings);
}

ui::Element PostcardEventBannerStateActive::Compose() {
    // A title of two lines between the picture and the countdown, in the size and weight of the other banners' titles
    // beside it: set at 15, it stood smaller than theirs.
    const ui::TextOptions title{.size = banners::BannerLook::kTitleSize,
                                .weight = banners::BannerLook::kTitleWeight,
                                .color = Color::White(),
                                .shrink = 0.7f};
    const ui::TextOptions play{.size = 15, .weight = FontWeight::Bold, .color = kPlay, .wrap = false};
    // The wallet starts hidden and waits for `UpdateWalletState` to show it. The button is stored
    // in three fields because its graphic, its alpha and its scale are each driven separately
    // later.
    return ui::Element(std::string(kName))
        .Add(ui::Picture(ui::Art(_settings.LoadedPicture)).Size(56).Top(8).NeverMirrored(),
             EventText(_settings.TitleKey, title).Top(66).Left(10).Right(10).Height(40).Into(_titleText),
             // Under the countdown and above the button: in a corner it ran into the picture on narrow banners.
             PostcardEventBannerWallet::Template(_settings.WalletAdditionalWidth)
                 .Height(24)
                 .At(Align::Top, {0, -125})
                 .Hidden()
                 .Into(_wallet),
             banners::BannerPlayButton::AtFoot(
                 ui::Pill(Color::White()).Name("Button").Add(EventText(_settings.ButtonKey, play)))
                 .Into(_targetGraphic)
                 .Into(_buttonCanvasGroup)
                 .Into(_buttonRt))
        .Inset();
}

void PostcardEventBannerStateActive::AddOwnParts() {
    // The play button's colours are the event's; the base binds the list with the state.
    std::vector<themes::ThemedColorData> colors;
    // A colour is listed only if its key is set; with an empty key the graphic keeps the colour
    // from `Compose`.
    if (_targetGraphic && !_settings.KeyColorButtonBg.empty())
        colors.push_back({_targetGraphic, _settings.KeyColorButtonBg, true});
    Label* play = _buttonRt ? _buttonRt->GetComponentInChildren<Label>(true) : nullptr;
    if (play && !_settings.KeyColorButtonText.empty())
        colors.push_back({Ref<Graphic>(play), _settings.KeyColorButtonText, true});
    // A colour list that the node already carries wins, and the one gathered above is then
    // dropped.
    if (!GetNode()->GetComponent<events_ui::CommonEventsThemedColorList>())
        GetNode()->AddComponent<events_ui::CommonEventsThemedColorList>(std::move(colors));
    _canvasGroup = GetNode()->GetOrAddComponent<CanvasGroup>();
}

void PostcardEventBannerStateActive::Configure(events_ui::EventUiBannerBase& banner,
                                               const banners::QuilBannerId& bannerId) {
    // The base goes first, because the wallet's update finds its event through `EventId()`.
    CommonEventBannerStateBase::Configure(banner, bannerId);
    UpdateWalletState();
}

// Shows the balance only while `IsThroughProgress` holds and hides the wallet otherwise. If the
// event cannot be found, the wallet stays as it was. The banner calls this again when it
// subscribes, as the balance may have changed in between.
void PostcardEventBannerStateActive::UpdateWalletState() {
    if (!_wallet) return;
    PostcardEvent* event = FindEvent(EventId());
    if (!event) return;
    const bool through = event->IsThroughProgress();
    _wallet->SetActive(through);
    if (through) _wallet->Configure(event->Progress().Currency().CurrentBalance());
}

void PostcardEventBannerStateActive::DoSwitchStateAnimation() {
    if (!_buttonCanvasGroup || !_titleText || !_buttonRt) return;
    // The starting pose is set right away, because the tweens begin only after their delay and run
    // from these values: alpha 0 to 1, scale 0.75 to 1.
    _buttonCanvasGroup->SetAlpha(0);
    _titleText->SetAlpha(0);
    _buttonRt->SetLocalScale(0.75f);
    const float at = A::BannerStateChangeActiveStateDelay;
    const float duration = A::BannerStateChangeActiveStateDuration;
    _sequence.Kill();
    _sequence = Sequence::Create(GetNode());
    _sequence.SetLink(GetNode());
    // All three tweens share one start and one duration, so the title and the button arrive
    // together.
    _sequence.Insert(at, tween::Fade(_titleText.Get(), 1, duration).SetEase(Utils::DefaultCurve()))
        .Insert(at, tween::Fade(_buttonCanvasGroup.Get(), 1, duration).SetEase(Utils::DefaultCurve()))
        .Insert(at, tween::Scale(_buttonRt, 1.0f, duration).SetEase(Utils::DefaultCurve()));
}

// Locked state.

ui::Element PostcardEventBannerStateLocked::Template(const PostcardBannerSettings& settings) {
    return ui::View<PostcardEventBannerStateLocked>(&PostcardEventBannerStateLocked::Compose, settings);
}

ui::Element PostcardEventBannerStateLocked::Compose() {
    const ui::TextOptions title{.size = 15, .weight = FontWeight::Bold, .color = Color::White()};
    // The title is built with an empty key, since the right one depends on the gate's condition
    // and is set in `Configure`. The lock is stored twice because its scale and its alpha are
    // animated separately.
    return ui::Element(std::string(kName))
        .Add(ui::Circle(56, Color::Hex(0x051242, 0.35f))
                 .Name("Locker")
                 .Add(ui::Icon("lock", 30, Color::White()))
                 .Top(10)
                 .Into(_lockerRt)
                 .Into(_lockerCg),
             EventText("", title).Top(68).Left(12).Right(12).Height(38).Into(_titleText).Into(_titleLoc),
             ui::Box(PostcardEventBannerLockedButtonConfigurator::Template(_settings).Into(_sliderConfigurator))
                 .Name("Button")
                 .Bottom(12)
                 .Height(36)
                 .Left(20)
                 .Right(20)
                 .Into(_targetGraphic))
        .Inset();
}

void PostcardEventBannerStateLocked::Awake() {
    CommonEventBannerStateBase::Awake();
}

PostcardEvent* PostcardEventBannerStateLocked::Event() const {
    return FindEvent(EventId());
}

PostcardEventUiBanner* PostcardEventBannerStateLocked::PostcardEventBanner() const {
    // The cast gives null when the state sits in another kind of banner, and the closing animation
    // then skips the banner's part.
    return dynamic_cast<PostcardEventUiBanner*>(BannerController());
}

void PostcardEventBannerStateLocked::Configure(events_ui::EventUiBannerBase& banner,
                                               const banners::QuilBannerId& bannerId) {
    // The id comes from the argument here, because the base has not been configured yet.
    PostcardEvent* event = FindEvent(bannerId.itemId);
    // The title's key names the gate's condition before the base binds the label.
    if (event && _titleLoc) {
        const auto [conditionId, target, current] = FirstCondition(*event);
        std::string key = engine::Format("um_postcard_gradual_{0}_banner_text", conditionId);
        // Condition 3 on a banner of type "small" gives "um_postcard_gradual_3_banner_text_small";
        // without a type the key ends at "text".
        if (!banner.BannerType().empty()) key += "_" + banner.BannerType();
        _titleLoc->SetNewKey(key);
    }
    CommonEventBannerStateBase::Configure(banner, bannerId);
    if (!event || !_sliderConfigurator) return;
    const auto [conditionId, target, current] = FirstCondition(*event);
    // The pill starts at the value last shown and not at the current one. The difference is left
    // for `DoSliderAnimation` to play when the player can see it.
    _sliderConfigurator->Configure(event->EventId(), ShownValue(*event, conditionId), target);
}

// An animation needs both focus and a banner that is ready, and the two can come in either order.
// This method covers focus coming second, and `DoAnimationIfNeeded` covers readiness coming
// second.
void PostcardEventBannerStateLocked::OnFocusChanged(bool isFocus) {
    _isFocus = isFocus;
    if (_isFocus && _isReadyForAnimation) DoShowAnimation();
}

void PostcardEventBannerStateLocked::DoAnimationIfNeeded() {
    _isReadyForAnimation = true;
    if (_isFocus) DoShowAnimation();
}

void PostcardEventBannerStateLocked::DoShowAnimation() {
    if (_isDestroyed) return;
    PostcardEvent* event = Event();
    if (!event) return;
    const auto [conditionId, target, current] = FirstCondition(*event);
    const uint32_t shown = ShownValue(*event, conditionId);
    const PostcardEventMetaData& meta = event->MetaData();
    // A passed gate goes before plain progress, because its animation runs the slider to the
    // target by itself. Otherwise the slider moves only if the values differ: shown 2 and current
    // 5 animates from 2 to 5, while 5 and 5 leaves it still.
    if (HasConditions(*event) && meta.HasFlag(PostcardEventFlags::GradualConditionsPassed) &&
        !meta.HasFlag(PostcardEventFlags::GradualBannerAnimationShown)) {
        DoStateChangeAnimation(conditionId, target, shown);
    } else if (current != shown) {
        DoSliderAnimation(conditionId, target, current, shown);
    }
}

void PostcardEventBannerStateLocked::DoSliderAnimation(uint32_t conditionId, uint32_t target, uint32_t actual,
                                                       uint32_t start) {
    PostcardEvent* event = Event();
    if (!event || !_sliderConfigurator) return;
    // The value is kept before the animation, so a banner made again does not replay it.
    event->Progress().EventData().gradualLaunchShownValues[conditionId] = actual;
    event->DataProvider().Write();
    _sequence.Kill();
    // The tween keeps a `Ref`, because the pill may be destroyed while the sequence still runs;
    // the step then does nothing.
    Ref<PostcardEventBannerLockedButtonConfigurator> slider = _sliderConfigurator;
    _sequence = Sequence::Create(GetNode());
    _sequence.SetLink(GetNode());
    _sequence.Append(
        tween::Float(GetNode(), float(start), float(actual), A::SliderProgressDuration, [slider, target](float value) {
            if (!slider) return;
            // The text shows whole numbers while the slider moves smoothly: on the way from 2 to 5
            // of 10, a value of 3.4 reads as 3 with the slider at 0.34.
            slider->SetText(uint32_t(std::nearbyint(value)), target);
            slider->SetSliderValue(target ? value / float(target) : 1);
        }).SetEase(Ease::InOutSine));
}

// Runs the slider from the shown value to the full target, fades out the pill, the lock and the
// title, and brings the banner's switch along. It does not write the shown value; the flags set at
// the end are what keep it from being played again.
void PostcardEventBannerStateLocked::DoStateChangeAnimation(uint32_t, uint32_t target, uint32_t start) {
    if (!_sliderConfigurator) return;
    _sequence.Kill();
    Ref<PostcardEventBannerLockedButtonConfigurator> slider = _sliderConfigurator;
    const float at = A::BannerStateChangeLockedStateDelay;
    const float duration = A::BannerStateChangeLockedStateDuration;
    _sequence = Sequence::Create(GetNode());
    _sequence.SetLink(GetNode());
    _sequence.Append(tween::Float(GetNode(), float(start), float(target), 0.96f, [slider, target](float value) {
                         if (!slider) return;
                         slider->SetText(uint32_t(std::nearbyint(value)), target);
                         slider->SetSliderValue(target ? value / float(target) : 1);
                     }).SetEase(Ease::Linear));
    // These are placed at a fixed time from the start of the sequence, however long the slider's
    // tween lasts.
    _sequence.Insert(at, tween::Fade(slider->Group(), 0, duration).SetEase(Utils::EaseOutCurve()));
    _sequence.Insert(at, tween::Scale(slider->Rect(), 0.75f, duration).SetEase(Utils::EaseOutCurve()));
    if (_lockerRt) _sequence.Insert(at, tween::Scale(_lockerRt, 0.75f, duration).SetEase(Utils::EaseOutCurve()));
    if (_lockerCg) _sequence.Insert(at, tween::Fade(_lockerCg.Get(), 0, duration).SetEase(Utils::EaseOutCurve()));
    if (_titleText) _sequence.Insert(at, tween::Fade(_titleText.Get(), 0, duration).SetEase(Utils::DefaultCurve()));
    // The template's one graphic to drop is the button's: the carousel's press feedback then waits for the active
    // state's.
    _sequence.InsertCallback(A::BannerStateChangeLockedStateDisableDelay, {this, [this] {
                                                                               if (_targetGraphic)
                                                                                   _targetGraphic->SetEnabled(false);
                                                                           }});
    // An interrupted change counts as shown too.
    const uint32_t eventId = EventId();
    // Only the id is captured, since the kill can come from `OnDestroy`, when this view is going
    // away. The handler is owned by `Owner::Forever` for the same reason: the flags must be set
    // even if the view does not live to the end of the animation.
    _sequence.OnKill(Action(Owner::Forever(), [eventId] {
        PostcardEvent* event = FindEvent(eventId);
        if (!event) return;
        event->MetaData().SetFlag(PostcardEventFlags::GradualAnimationShown |
                                  PostcardEventFlags::GradualBannerAnimationShown);
        // Saved at once, so the change is not played again if the game closes right after it.
        event->Controller().CommonData().SaveCommon();
    }));
    // Started together with this sequence and not after it. The banner counts its own delays from
    // the same moment, and they decide when the active view comes in and when this one is
    // destroyed.
    if (PostcardEventUiBanner* banner = PostcardEventBanner()) banner->DoSwitchStateAnimation();
}

void PostcardEventBannerStateLocked::OnDestroy() {
    // Set before the kill, so that a late focus report cannot start a new animation on a view that
    // is being torn down.
    _isDestroyed = true;
    _sequence.Kill();
}

// Banner.

ui::Element PostcardEventUiBanner::Template(const PostcardBannerSettings& settings) {
    return ui::View<PostcardEventUiBanner>(&PostcardEventUiBanner::Compose, settings);
}

void PostcardEventUiBanner::RegisterBuilder() {
    // Keeps a repeated call from registering the name twice.
    if (engine::BundleTemplate::HasBuilder("PostcardEventUiBanner")) return;
    engine::BundleTemplate::RegisterBuilder(
        "PostcardEventUiBanner",
        [](const engine::BundleTemplate& source, Node* parent) { return Template(source).Build(parent); });
}

ui::Element PostcardEventUiBanner::Template(const engine::BundleTemplate& source) {
    PostcardBannerSettings settings = ReadTemplateParameters<PostcardBannerSettings>(source);
    // The sprite is loaded here, while the template and its assets are at hand; the views get the
    // finished settings only.
    if (!settings.Picture.empty()) settings.LoadedPicture = source.Assets().LoadSprite(settings.Picture);
    return Template(settings);
}

ui::Element PostcardEventUiBanner::ElementOf(std::shared_ptr<const engine::BundleTemplate> source) {
    return events_ui::CommonEventUiSubControllerBase::RootElement(
        std::move(source), [](const engine::BundleTemplate& banner) -> ui::Element {
            // A package whose root names another builder yields an empty element instead of a
            // banner.
            if (banner.BuilderName() != "PostcardEventUiBanner") return {};
            return Template(banner);
        });
}

// Both state templates are made from `settings` before `_settings` takes it over with a move. This
// holds because a base class is initialized before the members; a template made after the move
// would read emptied settings.
PostcardEventUiBanner::PostcardEventUiBanner(PostcardBannerSettings settings)
    : EventUiBannerBase({.stateTemplates = {{std::string(PostcardEventBannerStateActive::kName),
                                             PostcardEventBannerStateActive::Template(settings)},
                                            {std::string(PostcardEventBannerStateLocked::kName),
                                             PostcardEventBannerStateLocked::Template(settings)}}}),
      _settings(std::move(settings)) {}

ui::Element PostcardEventUiBanner::Compose() {
    const ui::TextOptions timer{.size = 13, .weight = FontWeight::SemiBold, .color = Color::White(), .wrap = false};
    // The state views go into "StateParent", apart from the backdrop and the timer, so that a
    // change of state leaves those two in place.
    return ui::Element("PostcardEventBanner")
        .Add(ui::Panel({.color = Color::White(), .radius = 20, .shadow = ui::kSoftShadow})
                 .Name("Backdrop")
                 .Inset()
                 .With<ui::UIGradient>(Color::Hex(0x8E8CF0), Color::Hex(0x5856D6), 0)
                 .With<PostcardBannerGradients>(_settings)
                 .Into(_gradients),
             ui::Element("StateParent").Inset().Into(_parts.stateParent),
             ui::Text("", timer)
                 .Top(105)
                 .Height(18)
                 .With<banners::QuilBannerTimer>(8.f)
                 .With<events_ui::CommonEventCountdown>()
                 .Into(_timer))
        .With<banners::QuilBannerButton>()
        .Into(_bannerButton)
        .Into(_button);
}

PostcardEvent* PostcardEventUiBanner::Event() const {
    return FindEvent(_eventId);
}

bool PostcardEventUiBanner::IsFirstShow() const {
    PostcardEvent* event = Event();
    // Without an event the show counts as the first one.
    return !event || !event->MetaData().HasFlag(PostcardEventFlags::BannerShown);
}

std::string PostcardEventUiBanner::GetCurrentStateName() const {
    return std::string(_currentBannerState == BannerState::Locked ? PostcardEventBannerStateLocked::kName
                                                                  : PostcardEventBannerStateActive::kName);
}

// The banner stays locked after the conditions are met until the change has been animated, because
// the closing animation needs the locked view to start from. With the conditions passed but the
// animation not yet shown, this is still true; once both flags are set, or the finish popup has
// been shown, it is false.
bool PostcardEventUiBanner::IsLocked(PostcardEvent& event) const {
    const PostcardEventMetaData& meta = event.MetaData();
    return HasConditions(event) && HasGradualPopup(event) && !meta.HasFlag(PostcardEventFlags::FinishPopupShown) &&
           (!meta.HasFlag(PostcardEventFlags::GradualConditionsPassed) ||
            !meta.HasFlag(PostcardEventFlags::GradualBannerAnimationShown));
}

void PostcardEventUiBanner::OnInitialize(banners::BannerData& data) {
    // Set before anything else, because `Event` looks the event up by this id.
    _eventId = data.BannerId().itemId;
    if (PostcardEvent* event = Event()) {
        event->BannerAnalytics().SetBannerState("ready");
        event->BannerAnalytics().SetBannerType(BannerType());
    }
    EventUiBannerBase::OnInitialize(data);
    if (_localizedHeader) _localizedHeader->Initialize(Constants::Common::EventTypeId, _eventId);
    if (_timer) {
        _timer->Initialize(Constants::Common::EventTypeId, _eventId, PostcardTimerKeys());
    }
    if (_gradients) _gradients->Initialize(_eventId);
    SetState();
}

void PostcardEventUiBanner::SetButtonInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

bool PostcardEventUiBanner::IsButtonInteractable() const {
    return _button && _button->IsInteractable();
}

void PostcardEventUiBanner::SetState() {
    PostcardEvent* event = Event();
    // While the switch animation runs, both views exist and the sequence decides when each one
    // goes, so a call from elsewhere must not replace them.
    if (!event || event->IsTerminated() || _switchStateAnimation) return;
    // Refreshed even when the state itself does not change, so the button follows the event.
    SetButtonInteractable(IsActive(event->GeneralState()));
    const BannerState next = IsLocked(*event) ? BannerState::Locked : BannerState::Active;
    if (CurrentState()) {
        // Active for good once it has been.
        if (_currentBannerState == BannerState::Active || _currentBannerState == next) return;
        Destroy(CurrentState()->GetNode());
        // The pointer must not outlive the node that was just destroyed.
        _currentState = nullptr;
    }
    // `GetCurrentStateName` answers from this field, so it has to be set before the base builds
    // the state.
    _currentBannerState = next;
    EventUiBannerBase::SetState();
    // A state chosen before the banner is on screen is reported later, by `OnShow`.
    if (IsShown()) ReportShown();
    // The button's press feedback has to move to the new view's graphic, as the former one went
    // with its view.
    if (_button && CurrentState()) _button->SetTargetGraphic(CurrentState()->ButtonTargetGraphic());
}

void PostcardEventUiBanner::ReportShown() {
    if (PostcardEvent* event = Event()) {
        event->OnBannerShown(BannerType(), _currentBannerState == BannerState::Locked ? "locked" : "active");
    }
}

void PostcardEventUiBanner::SetupTimers() {
    PostcardEvent* event = Event();
    if (!event || !_timer) return;
    // Over means that the event has finished or that its finish date has passed. The check is
    // strict, so with exactly 0 left the timer is still set up.
    const bool over = IsFinished(event->GeneralState()) || event->DatesClock().Until(event->FinishDate()) < TimeSpan();
    if (over) return _timer->ManualHide();
    // The countdown runs on the same clock as the check above, so the two cannot disagree about
    // the time left.
    _timer->ConfigureTimers(event->FinishDate(), event->DatesClock());
}

void PostcardEventUiBanner::OnEventStateChanged() {
    PostcardEvent* event = Event();
    // This handler only turns the button off; turning it on is left to `SetState` and `OnShow`.
    if (event && IsFinished(event->GeneralState())) SetButtonInteractable(false);
    SetupTimers();
}

void PostcardEventUiBanner::InternalSubscribe() {
    EventUiBannerBase::InternalSubscribe();
    PostcardEvent* event = Event();
    // If the event is missing, the flag stays false and a later call can still subscribe. Once it
    // is set, repeated calls do not add the handler twice.
    if (!event || _subscribedToEvent) return;
    _subscribedToEvent = true;
    event->EventStateChanged.Subscribe({this, &PostcardEventUiBanner::OnEventStateChanged});
}

void PostcardEventUiBanner::InternalUnsubscribe() {
    EventUiBannerBase::InternalUnsubscribe();
    if (!_subscribedToEvent) return;
    // Cleared even if the event is already gone, so that the next `InternalSubscribe` starts
    // afresh.
    _subscribedToEvent = false;
    if (PostcardEvent* event = Event()) event->EventStateChanged.UnsubscribeAll(this);
}

void PostcardEventUiBanner::OnShow() {
    SetupTimers();
    PostcardEvent* event = Event();
    if (event) SetButtonInteractable(IsActive(event->GeneralState()));
    // Being shown is what makes the locked view ready; if it already has focus, its animation
    // starts here.
    if (auto* locked = dynamic_cast<PostcardEventBannerStateLocked*>(CurrentState())) locked->DoAnimationIfNeeded();
    EventUiBannerBase::OnShow();
    ReportShown();
}

void PostcardEventUiBanner::OnHide() {
    if (PostcardEvent* event = Event()) event->OnBannerHide();
    InternalUnsubscribe();
    if (_timer) _timer->Stop();
}

void PostcardEventUiBanner::OnFocusChanged(bool isFocus) {
    PostcardEvent* event = Event();
    if (!event) return;
    event->BannerAnalytics().OnFocusChanged(isFocus);
    // The locked view hears of the focus first, as this may start the switch to the active state.
    // A `SetState` that follows then finds `_switchStateAnimation` set and leaves the switch
    // alone.
    if (auto* locked = dynamic_cast<PostcardEventBannerStateLocked*>(CurrentState())) locked->OnFocusChanged(isFocus);
    const PostcardEventMetaData& meta = event->MetaData();
    if (meta.HasFlag(PostcardEventFlags::GradualConditionsPassed | PostcardEventFlags::GradualBannerAnimationShown)) {
        SetState();
    }
}

void PostcardEventUiBanner::OnUnsubscribe() {
    EventUiBannerBase::OnUnsubscribe();
    _isBannerSubscribed = false;
}

void PostcardEventUiBanner::OnSubscribe() {
    EventUiBannerBase::OnSubscribe();
    _isBannerSubscribed = true;
    PostcardEvent* event = Event();
    if (!event) return;
    if (IsFinished(event->GeneralState()) && !event->IsTerminated()) ReportShown();
    // The balance may have changed while the banner was not subscribed, so the wallet is read
    // again.
    if (_currentBannerState == BannerState::Active && event->IsThroughProgress()) {
        if (auto* active = dynamic_cast<PostcardEventBannerStateActive*>(CurrentState())) active->UpdateWalletState();
    }
    // Makes up for a promo popup that the switch animation asked for while the banner was not
    // subscribed.
    if (_requestToShowPomoPopup) core::RoutineManager::StartCor(PromoAtFrameEnd());
}

Routine PostcardEventUiBanner::PromoAtFrameEnd() {
    co_await EndOfFrame();
    // Both flags are checked again after the wait: the banner may have unsubscribed in the same
    // frame, or another run of this routine may have taken the request. Clearing the request
    // before the popup means that two subscriptions within a frame lead to one call.
    if (!_isBannerSubscribed || !_requestToShowPomoPopup) co_return;
    _requestToShowPomoPopup = false;
    ShowPromoPopup();
}

void PostcardEventUiBanner::ShowPromoPopup() {
    if (PostcardEvent* event = Event()) event->TryShowPromoPopupFromStartScreen({});
}

void PostcardEventUiBanner::OnClick() {
    PostcardEvent* event = Event();
    PostcardController* controller = PostcardController::Instance();
    if (!event || !controller) return;
    if (controller->Sounds()) controller->Sounds()->SoundClick();
    event->Onboarding().BannerClick();
    SubControllerUi* ui = PostcardParts::Ui(*controller);
    const PostcardEventMetaData& meta = event->MetaData();
    // An event without a gate, one without a gradual popup to show, and one whose finish popup was
    // shown all lead straight to the event screen, whatever the gradual flags say.
    const bool open =
        !HasConditions(*event) || !HasGradualPopup(*event) || meta.HasFlag(PostcardEventFlags::FinishPopupShown) ||
        meta.HasFlag(PostcardEventFlags::GradualConditionsPassed | PostcardEventFlags::GradualBannerAnimationShown);
    if (ui) {
        // A locked popup that cannot open leaves the screen to the tap.
        if (open || !ui->TryOpenGradualLaunchLockedPopup(*event, "g_event_banner_active", {}, {})) {
            ui->TryOpenEventScreenFromBanner(*event);
        }
    }
    // Reported whichever screen the tap opened, and even if none did.
    PostcardAnalytics::OnBannerClick(*event, BannerType());
}

void PostcardEventUiBanner::DoSwitchStateAnimation() {
    Node* parent = _parts.stateParent;
    // Built directly beside the locked view and not through `SetState`, which would destroy the
    // old view first. Both have to exist while one fades into the other.
    auto* active =
        parent ? ui::Build<PostcardEventBannerStateActive>(parent, PostcardEventBannerStateActive::Template(_settings))
               : nullptr;
    if (!active) return;
    // Keeps the new view unseen until the first callback below raises the alpha. That callback and
    // the view's own tweens use the same delay, so the view appears just as its title and button
    // begin to fade in.
    if (active->Group()) active->Group()->SetAlpha(0);
    Node* node = active->GetNode();
    // Anchors in opposite corners with no offset and no size difference make the view fill its
    // parent.
    node->SetAnchors({0, 0}, {1, 1});
    node->SetAnchoredPosition({0, 0});
    node->SetSizeDelta({0, 0});
    // Configured before its animation starts, so that the texts and the wallet have their content
    // when they fade in.
    active->Configure(*this, GetBannerData()->BannerId());
    active->DoSwitchStateAnimation();
    _sequence.Kill();
    _switchStateAnimation = true;
    // The old view is remembered here, because `_currentState` may already point to the new one
    // when the time comes to destroy it.
    Ref<Node> locked = CurrentState() ? CurrentState()->GetNode() : nullptr;
    Ref<PostcardEventBannerStateActive> next = active;
    Node* root = GetNode();
    _sequence = Sequence::Create(root);
    _sequence.SetLink(root);
    _sequence.InsertCallback(A::BannerStateChangeActiveStateDelay,
                             {this, [this, next] {
                                  if (!next) return;
                                  if (_button) _button->SetTargetGraphic(next->ButtonTargetGraphic());
                                  // Until this callback the banner still counts as locked. State,
                                  // press graphic, report and current view change together here,
                                  // so nothing sees a mix of the two. If the new view is gone by
                                  // then, none of them changes.
                                  _currentBannerState = BannerState::Active;
                                  if (IsShown()) ReportShown();
                                  if (next->Group()) next->Group()->SetAlpha(1);
                                  _currentState = next.Get();
                              }});
    _sequence.InsertCallback(A::BannerStateChangeLockedStateDestroyDelay, {this, [locked] {
                                                                               if (locked) Destroy(locked.Get());
                                                                           }});
    // The five phases scale the whole banner: down to 0.95, up to 1.05, back to 1, a small dip to
    // 0.99 and to 1 again. The last phase has to end at 1, or the banner would keep another size.
    _sequence.Insert(
        A::BannerStateChangeScaleRootPhase1Delay,
        tween::Scale(root, 0.95f, A::BannerStateChangeScaleRootPhase1Duration).SetEase(Utils::EaseOutCurve()));
    _sequence.Insert(
        A::BannerStateChangeScaleRootPhase2Delay,
        tween::Scale(root, 1.05f, A::BannerStateChangeScaleRootPhase2Duration).SetEase(Utils::DefaultCurve()));
    _sequence.Insert(
        A::BannerStateChangeScaleRootPhase3Delay,
        tween::Scale(root, 1.0f, A::BannerStateChangeScaleRootPhase3Duration).SetEase(Utils::EaseInCurve()));
    _sequence.Insert(
        A::BannerStateChangeScaleRootPhase4Delay,
        tween::Scale(root, 0.99f, A::BannerStateChangeScaleRootPhase4Duration).SetEase(Utils::EaseInCurve()));
    _sequence.Insert(
        A::BannerStateChangeScaleRootPhase5Delay,
        tween::Scale(root, 1.0f, A::BannerStateChangeScaleRootPhase5Duration).SetEase(Utils::EaseOutCurve()));
    _sequence.OnComplete({this, [this] {
                              // Cleared before the check below, so that `SetState` works again
                              // even if the banner is inactive at that moment.
                              _switchStateAnimation = false;
                              if (!GetNode()->IsActiveInHierarchy()) return;
                              // An active banner that is subscribed offers the popup now; one that
                              // is not leaves a request for `OnSubscribe`.
                              if (_isBannerSubscribed) {
                                  ShowPromoPopup();
                              } else {
                                  _requestToShowPomoPopup = true;
                              }
                          }});
}

void PostcardEventUiBanner::OnDestroy() {
    InternalUnsubscribe();
    if (_timer) _timer->Stop();
    // Ends the switch sequence while the banner's own parts still exist; the base's teardown comes
    // last.
    _sequence.Kill();
    EventUiBannerBase::OnDestroy();
}

}  // namespace veltrix::postcard
