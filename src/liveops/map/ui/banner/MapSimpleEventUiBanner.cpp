/*
 * Builds the map event's banner and keeps it in step with its event. Two forms, the carousel's
 * view and the one in a host, share a look: composing fills its references to the pieces,
 * configuring binds them to an event id, so composing has to come first. The forms look their
 * event up again through the controller at each use, so an event that has gone shows up as null. A
 * tap passes through the shared look to the UI sub-controller. The provider at the end wraps an
 * event in a request whose template is made when asked for.
 */
#include "liveops/map/ui/banner/MapSimpleEventUiBanner.h"

#include <algorithm>
#include <limits>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/assets/BundleTemplate.h"
#include "liveops/banners/views/BannerPlayButton.h"
#include "liveops/banners/views/QuilBannerTimer.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/core/CommonEventUiSubControllerBase.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/ui/MapSimpleUiConstants.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "localization/Localized.h"
#include "localization/components/LocalizedRichFont.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::map {

namespace {

namespace Keys = Constants::Localization::Keys;
namespace BannerThemes = UiConstants::Themes::Banner;

// These colours stay on screen whenever the event's theme lacks the matching key, because the
// theme lookups skip the assignment instead of applying a default.
constexpr Color kTop = Color::Hex(0x4FC3A1);
constexpr Color kBottom = Color::Hex(0x2E87ED);
constexpr Color kPlayText = Color::Hex(0x2E87ED);

// An empty result from a lookup with these options means "leave the colour as it is" to the
// callers here, so both fallbacks stay off: a colour from elsewhere would hide the template's own.
const events_ui::ThemeLookup kOwnOnly{.globalFallback = false, .otherFallback = false};

// Null when the controller is not up or knows no such event. Callers check it each time and do not
// keep the pointer between calls.
MapSimpleEvent* FindEvent(uint32_t eventId) {
    MapSimpleController* controller = MapSimpleController::Instance();
    return controller ? controller->GetEvent(eventId) : nullptr;
}

// Also null when the controller's UI is another implementation of the interface, so callers need a
// path without it.
SubControllerUi* Ui() {
    MapSimpleController* controller = MapSimpleController::Instance();
    return controller ? dynamic_cast<SubControllerUi*>(controller->Ui()) : nullptr;
}

kit::CountdownKeys TimerKeys() {
    return {std::string(Keys::TimerD), std::string(Keys::TimerH), std::string(Keys::TimerM), std::string(Keys::TimerS)};
}

// Turns a package template into a banner element. The sprite has to be loaded here, before the
// settings go into the template: composing reads only `LoadedPicture` and never the path. An empty
// path leaves the sprite null.
ui::Element TemplateOf(const engine::BundleTemplate& source) {
    MapSimpleBannerSettings settings;
    engine::SettingsCodec<MapSimpleBannerSettings>::Read(engine::SettingsReader(source.Parameters(), source.Name()),
                                                         settings);
    if (!settings.Picture.empty()) settings.LoadedPicture = source.Assets().LoadSprite(settings.Picture);
    return MapSimpleEventUiBannerView::Template(settings);
}

}  // namespace

// The button.

void MapSimpleEventBannerButton::Initialize(MapSimpleController&, MapSimpleEvent& event,
                                            MapMultiGraphicButton* multiGraphic) {
    // Labels and colours are looked up by this id, which is 0 until now, so the button has to be
    // initialized before its state is set. A second call changes the id but does not subscribe
    // again.
    _eventId = event.EventId();
    _multiGraphicButton = multiGraphic;
    if (auto* localization = localization::LocalizationControllerBase::Instance();
        localization && !_listensToLanguage) {
        _listensToLanguage = true;
        // One subscription serves both states, since it runs whatever `_updateText` holds at that
        // moment. It is empty until the first label is set, hence the check.
        localization->OnLanguageChange.Subscribe(this, [this] {
            if (_updateText) _updateText();
        });
    }
}

void MapSimpleEventBannerButton::SetButtonState(bool isComplete) {
    if (isComplete) {
        SetButtonCompleted();
    } else {
        SetButtonPlay();
    }
}

// Calls `apply` before returning, and only when a colour was found, so the callers' lambdas may
// capture `this` without outliving the call.
void MapSimpleEventBannerButton::ApplyColor(std::string_view key, const std::function<void(Color)>& apply) const {
    MapSimpleController* controller = MapSimpleController::Instance();
    if (!controller) return;
    if (const std::optional<Color> color = controller->Themes().GetColor(_eventId, std::string(key), kOwnOnly, 0u)) {
        apply(*color);
    }
}

// Keeps the lookup and not its result: a language change runs the same closure again and gets the
// text in the new language. Without the UI the present text stays and only the size is worked out.
void MapSimpleEventBannerButton::SetLabel(std::string_view key) {
    // The key is copied into a string because the closure outlives this call, and the view's
    // characters might not.
    _updateText = [this, key = std::string(key)] {
        if (SubControllerUi* ui = Ui()) {
            ShowLabel(ui->Text(_eventId, key));
        } else {
            ConfigureButtonSize();
        }
    };
    _updateText();
}

void MapSimpleEventBannerButton::ShowLabel(std::string text) {
    // As the game shows a looked-up text: in a mirrored window an Arabic label turns back to read right.
    if (_parts.text) localization::ShowText(_parts.text, std::move(text));
    // The width comes from the text, so sizing has to follow the text change.
    ConfigureButtonSize();
}

void MapSimpleEventBannerButton::SetButtonPlay() {
    // The same nodes serve both states and the completed one switches the pill off, so it has to
    // be switched on again here.
    if (_parts.background) _parts.background->SetEnabled(true);
    ApplyColor(BannerThemes::TextPlay, [this](Color color) {
        if (_parts.text) _parts.text->SetColor(color);
    });
    SetLabel(Keys::BannerPlay);
    ApplyColor(BannerThemes::BackgroundPlay, [this](Color color) {
        if (_parts.background) _parts.background->SetColor(color);
    });
}

void MapSimpleEventBannerButton::SetButtonCompleted() {
    // "Done" shows as a bare label. The pill's colour is left alone, as it is hidden now and the
    // play state colours it anew.
    if (_parts.background) _parts.background->SetEnabled(false);
    ApplyColor(BannerThemes::TextCompleted, [this](Color color) {
        if (_parts.text) _parts.text->SetColor(color);
    });
    SetLabel(Keys::BannerDone);
}

// Sets the button's width from its label. With the default fields and a parent 200 wide, a label
// of 40 wants 40 + 8 + 8 = 56 and gets the minimum of 72, while a label of 300 wants 316 and stops
// at 200 - 2 * 16 = 168. Does nothing unless the parent, the button and the label are all there.
void MapSimpleEventBannerButton::ConfigureButtonSize() {
    if (!_parts.parentRt || !_parts.selfRt || !_parts.text) return;
    const float maximum = _parts.parentRt->Size().x - 2 * minButtonIndent;
    const float wanted = _parts.text->PreferredWidth() + sideOffsetsWithText.x + sideOffsetsWithText.y;
    // The maximum is applied last so that it wins over the minimum. `std::clamp` would not do
    // here: the composed banner sets a minimum far above the maximum, and its bounds must not be
    // reversed.
    const float width = std::min(std::max(wanted, minButtonSize), maximum);
    _parts.selfRt->SetWidth(width);
    // The content keeps the width it wants inside a button widened to the minimum, 56 within 72 in
    // the case above, and never exceeds the button.
    if (_parts.contentRt) _parts.contentRt->SetWidth(std::min(wanted, width));
    // The label fits its text to the room left: a word longer than the banner allows still shows whole.
    if (!_parts.text->Style().autoSize) {
        // Runs only while auto-sizing is off, so the label's template font size becomes the upper
        // bound and later calls leave the range alone.
        _parts.text->SetAutoSize(engine::Label::kSmallestReadableSize, _parts.text->FontSize());
    }
    Node* label = _parts.text->GetNode();
    // Stretches the label over its parent with the side offsets as margins. The right one is
    // negative because it is measured from the parent's right edge.
    label->SetAnchors({0, 0}, {1, 1});
    label->SetOffsets({sideOffsetsWithText.x, 0}, {-sideOffsetsWithText.y, 0});
}

const std::string& MapSimpleEventBannerButton::LabelText() const {
    // The method returns a reference, so the answer without a label has to outlive the call.
    static const std::string kNone;
    return _parts.text ? _parts.text->Text() : kNone;
}

bool MapSimpleEventBannerButton::IsBackgroundShown() const {
    return _parts.background && _parts.background->IsEnabled();
}

void MapSimpleEventBannerButton::OnDestroy() {
    if (auto* localization = localization::LocalizationControllerBase::Instance(); localization && _listensToLanguage) {
        localization->OnLanguageChange.UnsubscribeAll(this);
    }
    // Clearing the flag lets a later `Initialize` subscribe again, and dropping the closure
    // releases its captured `this`.
    _listensToLanguage = false;
    _updateText = nullptr;
}

// The gradient.

void MapSimpleEventBannerGradient::Awake() {
    // Looks on its own node, so the gradient component has to sit beside this one. Without it
    // `Apply` does nothing.
    _gradient = GetNode()->GetComponent<ui::UIGradient>();
}

// May be called again for another event: the subscriptions are made once, and both handlers read
// `_eventId` when they run.
void MapSimpleEventBannerGradient::Configure(MapSimpleController& controller, uint32_t eventId) {
    _eventId = eventId;
    if (!_isSubscribed) {
        _isSubscribed = true;
        controller.Themes().ThemeChanged.Subscribe({this, &MapSimpleEventBannerGradient::Apply});
        // Placed before the banner's theme came in, it takes the theme's colours when they do.
        controller.Themes().ProviderAdded.Subscribe(this, [this](uint32_t eventId) {
            // This `eventId` is the handler's own parameter, the event whose provider came in.
            // Other events' themes are ignored.
            if (eventId == _eventId) Apply();
        });
    }
    // Covers a theme that is already in place, for which neither signal need come.
    Apply();
}

// Takes both theme colours or neither. With only the top one found, the template's pair stays, so
// a theme colour is never blended with a template colour.
void MapSimpleEventBannerGradient::Apply() {
    MapSimpleController* controller = MapSimpleController::Instance();
    if (!controller || !_gradient) return;
    const auto& themes = controller->Themes();
    const std::optional<Color> top = themes.GetColor(_eventId, _colorKeyTop, kOwnOnly, 0u);
    const std::optional<Color> bottom = top ? themes.GetColor(_eventId, _colorKeyBottom, kOwnOnly, 0u) : std::nullopt;
    if (!top || !bottom) return;
    _gradient->color1 = *top;
    _gradient->color2 = *bottom;
    _gradient->SetEnabled(true);
    // Comes after both colours are set, so that the gradient is redrawn once with the finished
    // pair.
    _gradient->ManualUpdate();
}

void MapSimpleEventBannerGradient::OnDestroy() {
    MapSimpleController* controller = MapSimpleController::Instance();
    if (controller && _isSubscribed) {
        controller->Themes().ThemeChanged.UnsubscribeAll(this);
        controller->Themes().ProviderAdded.UnsubscribeAll(this);
    }
    _isSubscribed = false;
}

// The look both forms share.

ui::Element MapSimpleBannerLook::Compose(const MapSimpleBannerSettings& settings) {
    // A long title takes a second line before it is cut: the smallest phone's banner is too narrow for some names.
    const ui::TextOptions title{
        .size = 17, .weight = FontWeight::Heavy, .color = Color::White(), .wrap = true, .shrink = 0.5f};
    const ui::TextOptions timerText{.size = 13, .weight = FontWeight::SemiBold, .color = Color::White(), .wrap = false};
    const ui::TextOptions button{.size = 15, .weight = FontWeight::Bold, .color = kPlayText, .wrap = false};
    // Each piece keeps its template colour until the event's theme names one; the backing keeps its see-through.
    const auto colors = std::make_shared<std::vector<themes::ThemedColorData>>();
    // Makes a callback that notes a piece's graphic with its theme key while the tree is built.
    // The list is shared because those callbacks run after `Compose` has returned. The key is held
    // as a view, so it has to be a constant that outlives the build.
    const auto themed = [colors](std::string_view key, bool keepAlpha) {
        return [colors, key, keepAlpha](Node& node) {
            if (auto* graphic = node.GetComponent<Graphic>()) colors->push_back({graphic, key, !keepAlpha});
        };
    };
    // The tree writes its pieces into this look while it is built, and the button's callback
    // captures `this`, so the look must stay alive and in place until then.
    return ui::Element("MapSimpleEventBanner")
        .Add(ui::Panel({.color = Color::White(), .radius = 20, .shadow = ui::kSoftShadow})
                 .Name("Backdrop")
                 .Inset()
                 .With<ui::UIGradient>(kTop, kBottom, 0)
                 .With<MapSimpleEventBannerGradient>(settings.ColorKeyTop, settings.ColorKeyBottom)
                 .Into(background),
             ui::Circle(64, Color::White().WithAlpha(0.22f))
                 .Name("PictureRoot")
                 .Top(8)
                 .Finish(themed(BannerThemes::PictureBacking, true))
                 // The picture is square: cut round, it sits inside its backing's ring.
                 .Add(ui::Circle(56, Color::White())
                          .Masks(false)
                          .IgnoreInput()
                          .Add(ui::Picture(ui::Art(settings.LoadedPicture)).Size(56).IgnoreInput())),
             ui::Text("", title)
                 .Name("Title")
                 .Top(72)
                 .Left(8)
                 .Right(8)
                 .Height(30)
                 .With<events_ui::CommonEventsLocalizedRichText>(std::string(Keys::Title))
                 .Into(localizedTexts)
                 .Finish(themed(BannerThemes::Title, false)),
             ui::Text("", timerText)
                 .Name("Timer")
                 .Top(104)
                 .Height(18)
                 .With<banners::QuilBannerTimer>(8.f)
                 .With<events_ui::CommonEventCountdown>()
                 .Into(timer)
                 .Finish(themed(BannerThemes::Timer, false)),
             ui::Box(ui::Pill(Color::White())
                         .Name("ButtonBackground")
                         .Inset()
                         .IgnoreInput()
                         .Into(buttonBackground)
                         .Into(targetGraphic),
                     ui::Text("", button).Name("Label").Inset().IgnoreInput().Into(buttonLabel))
                 .Name("Button")
                 .Left(banners::BannerPlayButton::kSideInset)
                 .Right(banners::BannerPlayButton::kSideInset)
                 .Bottom(banners::BannerPlayButton::kBottomInset)
                 .Height(banners::BannerPlayButton::kHeight)
                 .Finish([this](Node& node) {
                     // Reads the pill and the label from the look, so it relies on the button's
                     // children being built before this callback runs. The parts go by position:
                     // parent, the button itself, no content, pill, label.
                     configuratorButton =
                         node.AddComponent<MapSimpleEventBannerButton>(MapSimpleEventBannerButton::Parts{
                             // No content rect of its own: the pill itself takes the width.
                             node.Parent(),
                             &node,
                             {},
                             buttonBackground,
                             buttonLabel});
                     // As wide as the banner allows within the other events' 20-point margins, so that the banners
                     // of the carousel match; a longer label still stops at those margins.
                     configuratorButton->minButtonIndent = 20;
                     // A minimum that no banner reaches makes the width always equal the maximum:
                     // a parent 200 wide gives 200 - 2 * 20 = 160 for a short label and a long one
                     // alike.
                     configuratorButton->minButtonSize = std::numeric_limits<float>::max();
                 }))
        .With<MapMultiGraphicButton>()
        .Into(multiGraphic)
        .Finish([this, colors](Node& node) {
            // Takes the list that the pieces' callbacks filled, so the root's callback has to run
            // after theirs. It is moved out because nothing in this build adds to it afterwards.
            themedColors = node.AddComponent<events_ui::CommonEventsThemedColorList>(std::move(*colors));
            themedSprites = node.AddComponent<events_ui::CommonEventsThemedSpriteList>();
            themedStates = node.AddComponent<events_ui::CommonEventsThemedStateList>();
        });
}

// The event may be null: the gradient and the countdown need only the id and are still bound,
// while the button waits for a real event.
void MapSimpleBannerLook::Configure(MapSimpleEvent* event, uint32_t eventId) {
    MapSimpleController* controller = MapSimpleController::Instance();
    if (controller && background) background->Configure(*controller, eventId);
    if (timer) timer->Initialize(Constants::Common::EventTypeId, eventId, TimerKeys());
    if (controller && event && configuratorButton) configuratorButton->Initialize(*controller, *event, multiGraphic);
}

void MapSimpleBannerLook::ConfigureTimers(const MapSimpleEvent& event) const {
    if (!timer) return;
    // The date is checked as well as the state, so a countdown does not run past zero while the
    // state has yet to change. A finish one second ago gives -1 s and hides the timer; exactly
    // zero left does not count as over. The same event clock serves this test and the countdown.
    const bool over = IsFinished(event.GeneralState()) || event.DatesClock().Until(event.FinishDate()) < TimeSpan();
    if (over) return timer->ManualHide();
    timer->ConfigureTimers(event.FinishDate(), event.DatesClock());
}

void MapSimpleBannerLook::SetButtonState(const MapSimpleEvent& event) const {
    if (configuratorButton) configuratorButton->SetButtonState(event.Progress().IsComplete());
}

void MapSimpleBannerLook::Click(MapSimpleEvent& event, const std::string& bannerType) {
    SubControllerUi* ui = Ui();
    // A tap on an event that is not active does nothing at all: no sound, no onboarding step, no
    // analytics.
    if (!ui || !IsActive(event.GeneralState())) return;
    ui->Sounds().SoundClick();
    event.Onboarding().BannerClick();
    // Opening the screen may end the event, so the reference is taken before and asked again
    // afterwards. The analytics call is skipped if the event has gone.
    const Ref<MapSimpleEvent> owner(&event);
    // The result is not used: the click is reported whether or not the screen opened.
    ui->TryOpenEventScreenFromBanner(event);
    if (MapSimpleEvent* live = owner.Get()) MapSimpleAnalytics::OnBannerClick(*live, bannerType);
}

// The carousel's banner.

ui::Element MapSimpleEventUiBannerView::Template(const MapSimpleBannerSettings& settings) {
    return ui::View<MapSimpleEventUiBannerView>(&MapSimpleEventUiBannerView::Compose, settings);
}

void MapSimpleEventUiBannerView::RegisterBuilder() {
    // Makes repeated calls harmless: the first registration stays.
    if (engine::BundleTemplate::HasBuilder("MapSimpleEventUiBanner")) return;
    engine::BundleTemplate::RegisterBuilder(
        "MapSimpleEventUiBanner",
        [](const engine::BundleTemplate& source, Node* parent) { return TemplateOf(source).Build(parent); });
}

ui::Element MapSimpleEventUiBannerView::ElementOf(std::shared_ptr<const engine::BundleTemplate> source) {
    return events_ui::CommonEventUiSubControllerBase::RootElement(
        std::move(source), [](const engine::BundleTemplate& banner) -> ui::Element {
            // A template of another builder gives an empty element, so its parameters are never
            // read as this banner's settings.
            if (banner.BuilderName() != "MapSimpleEventUiBanner") return {};
            return TemplateOf(banner);
        });
}

ui::Element MapSimpleEventUiBannerView::Compose() {
    // The button goes on the root and both references take that one component. The pill and its
    // label ignore input, so they do not catch the tap themselves.
    return _look.Compose(_settings).With<banners::QuilBannerButton>().Into(_bannerButton).Into(_button);
}

MapSimpleEvent* MapSimpleEventUiBannerView::Event() const {
    return FindEvent(_eventId);
}

// An event that cannot be found counts as a first show.
bool MapSimpleEventUiBannerView::IsFirstShow() const {
    const MapSimpleEvent* event = Event();
    return !event || !event->MetaData().HasFlag(MapSimpleEventFlags::BannerShown);
}

void MapSimpleEventUiBannerView::OnInitialize(banners::BannerData& data) {
    // Has to come first, since `Event()` looks up by this id.
    _eventId = data.BannerId().itemId;
    MapSimpleEvent* event = Event();
    if (event) {
        event->BannerAnalytics().SetBannerState("ready");
        event->BannerAnalytics().SetBannerType(BannerType());
    }
    EventUiBannerBase::OnInitialize(data);
    _look.Configure(event, _eventId);
    BindMapBannerLook(_look.themedColors, _look.themedSprites, _look.themedStates, _look.localizedFonts,
                      _look.localizedTexts, Constants::Common::EventTypeId, _eventId);
    // Comes after the look is configured: the button finds its label and colours by the event id
    // it was given there.
    SetState();
}

void MapSimpleEventUiBannerView::SetButtonInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

bool MapSimpleEventUiBannerView::IsButtonInteractable() const {
    return _button && _button->IsInteractable();
}

void MapSimpleEventUiBannerView::SetState() {
    MapSimpleEvent* event = Event();
    if (!event) return;
    _look.SetButtonState(*event);
    if (_button) _button->SetTargetGraphic(_look.targetGraphic);
}

void MapSimpleEventUiBannerView::ConfigureTimers() {
    if (MapSimpleEvent* event = Event()) _look.ConfigureTimers(*event);
}

// Only ever switches the button off, and only for a finished event. Switching it on again is left
// to `OnShow`, which decides by whether the event is active.
void MapSimpleEventUiBannerView::OnEventStateChanged() {
    MapSimpleEvent* event = Event();
    if (event && IsFinished(event->GeneralState())) SetButtonInteractable(false);
    SetState();
    ConfigureTimers();
}

void MapSimpleEventUiBannerView::InternalSubscribe() {
    EventUiBannerBase::InternalSubscribe();
    MapSimpleEvent* event = Event();
    // With no event the flag stays false, so a later call can still subscribe.
    if (!event || _isSubscribed) return;
    _isSubscribed = true;
    event->EventStateChanged.Subscribe({this, &MapSimpleEventUiBannerView::OnEventStateChanged});
}

void MapSimpleEventUiBannerView::InternalUnsubscribe() {
    EventUiBannerBase::InternalUnsubscribe();
    if (!_isSubscribed) return;
    // The flag is cleared even when the event is gone, as its signal went with it and there is
    // nothing left to unsubscribe from.
    _isSubscribed = false;
    if (MapSimpleEvent* event = Event()) event->EventStateChanged.UnsubscribeAll(this);
}

// Sets everything from the event's present state. The countdown in particular has to be configured
// again here, because `OnHide` stops it.
void MapSimpleEventUiBannerView::OnShow() {
    ConfigureTimers();
    MapSimpleEvent* event = Event();
    if (event) SetButtonInteractable(IsActive(event->GeneralState()));
    SetState();
    if (event) event->OnBannerShown(BannerType());
    EventUiBannerBase::OnShow();
}

void MapSimpleEventUiBannerView::OnHide() {
    if (_look.timer) _look.timer->Stop();
    if (MapSimpleEvent* event = Event()) event->OnBannerHide();
}

void MapSimpleEventUiBannerView::OnFocusChanged(bool isFocus) {
    if (MapSimpleEvent* event = Event()) event->BannerAnalytics().OnFocusChanged(isFocus);
}

void MapSimpleEventUiBannerView::OnClick() {
    if (MapSimpleEvent* event = Event()) MapSimpleBannerLook::Click(*event, BannerType());
}

void MapSimpleEventUiBannerView::CreateIdLabel(uint32_t eventId) {
    Node* node = Node::Create("EventIdLabel", GetNode());
    node->SetAnchors({0, 0}, {1, 1});
    // With the anchors stretched to the corners, this makes the label 16 smaller than the banner
    // in each direction.
    node->SetSizeDelta({-16, -16});
    auto* label = node->AddComponent<engine::Label>(std::to_string(eventId));
    label->SetFontSize(18);
    label->SetColor(Color::White());
    label->SetAlignment(engine::TextAlignment::TopLeft);
    label->SetEffects({.outlineWidth = 0.15f, .outlineColor = Color::Black()});
    // The label covers nearly the whole banner and would otherwise take the taps meant for the
    // button.
    label->SetRaycastTarget(false);
}

void MapSimpleEventUiBannerView::OnDestroy() {
    InternalUnsubscribe();
    if (_look.timer) _look.timer->Stop();
    EventUiBannerBase::OnDestroy();
}

// The banner in a host of its own.

ui::Element MapSimpleEventBanner::Template(const MapSimpleBannerSettings& settings) {
    return ui::View<MapSimpleEventBanner>(&MapSimpleEventBanner::Compose, settings);
}

ui::Element MapSimpleEventBanner::Compose() {
    // Makes the root the button; the methods below find it on this node through
    // `GetComponent<Button>()`.
    return _look.Compose(_settings).Tappable();
}

MapSimpleEvent* MapSimpleEventBanner::Event() const {
    return FindEvent(EventId());
}

void MapSimpleEventBanner::Configure(events_ui::IEventBannerHolder& holder, uint32_t eventId) {
    // `Event()` asks the base for its id, so the base has to be configured before the lookup.
    MapEventBannerBase::Configure(holder, eventId, Constants::Common::EventTypeId);
    MapSimpleEvent* event = Event();
    if (event) {
        event->BannerAnalytics().SetBannerState("ready");
        event->BannerAnalytics().SetBannerType(BannerType());
    }
    _look.Configure(event, eventId);
}

bool MapSimpleEventBanner::IsButtonInteractable() const {
    const Button* button = GetNode()->GetComponent<Button>();
    return button && button->IsInteractable();
}

void MapSimpleEventBanner::Show(Action done) {
    MapSimpleEvent* event = Event();
    // Only the first showing comes in with the holder's animation.
    if (Holder())
        Holder()->DoAnimationShow(!event || !event->MetaData().HasFlag(MapSimpleEventFlags::BannerShown), done);
    // Subscribes before the state is read below. Calling it again on a later showing adds no
    // second subscription.
    InternalSubscribe();
    if (!event) return;
    _look.ConfigureTimers(*event);
    if (auto* button = GetNode()->GetComponent<Button>()) button->SetInteractable(IsActive(event->GeneralState()));
    _look.SetButtonState(*event);
    // The event is told last, after its shown flag has been read for the animation above.
    event->OnBannerShown(BannerType());
}

// Stops following the event at once, then lets the holder animate the banner away. With no event,
// no holder or a terminated event there is no animation, and `done` is called straight away.
void MapSimpleEventBanner::Hide(Action done) {
    InternalUnsubscribe();
    if (_look.timer) _look.timer->Stop();
    MapSimpleEvent* event = Event();
    // A terminated event's banner goes at once, and the event hears nothing more of it.
    if (!event || event->MetaData().HasFlag(MapSimpleEventFlags::Terminated) || !Holder()) {
        if (done) done();
        return;
    }
    // The animation ends later, when the banner or its event may be gone, so both are looked up
    // again then. The event hears of the hiding before `done` runs.
    const Ref<MapSimpleEventBanner> self(this);
    Holder()->DoAnimationHide({this, [self, done] {
                                   if (MapSimpleEventBanner* live = self.Get()) {
                                       if (MapSimpleEvent* ev = live->Event()) ev->OnBannerHide();
                                   }
                                   if (done) done();
                               }});
}

void MapSimpleEventBanner::OnFocusChanged(bool isFocus) {
    MapEventBannerBase::OnFocusChanged(isFocus);
    if (MapSimpleEvent* event = Event()) event->BannerAnalytics().OnFocusChanged(isFocus);
}

void MapSimpleEventBanner::OnBalanceChanged(int64_t) {
    if (MapSimpleEvent* event = Event()) _look.SetButtonState(*event);
}

// The tap and the event's state are two separate subscriptions, each with its own flag: this pair
// handles the tap, the `Internal` pair the state. Repeated calls to either do no harm.
void MapSimpleEventBanner::OnSubscribe() {
    if (_isSubscribed) return;
    _isSubscribed = true;
    if (auto* button = GetNode()->GetComponent<Button>())
        button->Clicked.Subscribe(this, &MapSimpleEventBanner::OnClick);
}

void MapSimpleEventBanner::OnUnsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto* button = GetNode()->GetComponent<Button>()) button->Clicked.UnsubscribeAll(this);
}

void MapSimpleEventBanner::InternalSubscribe() {
    MapSimpleEvent* event = Event();
    if (!event || _isInternalSubscribed) return;
    _isInternalSubscribed = true;
    event->EventStateChanged.Subscribe({this, &MapSimpleEventBanner::OnEventStateChanged});
}

void MapSimpleEventBanner::InternalUnsubscribe() {
    if (!_isInternalSubscribed) return;
    _isInternalSubscribed = false;
    if (MapSimpleEvent* event = Event()) event->EventStateChanged.UnsubscribeAll(this);
}

void MapSimpleEventBanner::OnEventStateChanged() {
    MapSimpleEvent* event = Event();
    if (!event) return;
    // As in the carousel's form, a finished event only switches the button off; `Show` sets it
    // afresh from the state.
    if (auto* button = GetNode()->GetComponent<Button>(); button && IsFinished(event->GeneralState())) {
        button->SetInteractable(false);
    }
    _look.SetButtonState(*event);
    _look.ConfigureTimers(*event);
}

void MapSimpleEventBanner::OnClick() {
    if (MapSimpleEvent* event = Event()) MapSimpleBannerLook::Click(*event, BannerType());
}

void MapSimpleEventBanner::OnDestroy() {
    InternalUnsubscribe();
    if (_look.timer) _look.timer->Stop();
}

// The provider.

banners::BannerCreationData SubControllerBanner::MakeRequest(MapSimpleEvent& event, uint32_t startDate) {
    // The id carries the event's own id, which the carousel's view reads back as `itemId` when it
    // is initialized.
    const core::QuilId id =
        events_ui::BannerMetaUtils::CreateQuilBannerId(Constants::Common::EventTypeId, event.EventId()).ToQuilId();
    banners::BannerCreationData request;
    // The shown flag is read now, so the request keeps the value from the time it was made.
    request.bannerData = std::make_shared<banners::BannerData>(
        event.MetaData().HasFlag(MapSimpleEventFlags::BannerShown), id, startDate);
    // Built on demand, and nothing once the event is gone.
    request.viewTemplateGetter = [owner = Ref<MapSimpleEvent>(&event)]() -> ui::Element {
        MapSimpleEvent* live = owner.Get();
        // `Banner()` gives a callable that may be unset, so it is tested before the call below
        // makes the element.
        if (!live || !live->Banner()) return {};
        return live->Banner()();
    };
    return request;
}

void SubControllerBanner::RequestShowBanner(uint32_t, uint32_t startDate, MapSimpleEvent& event) {
    // Showing is raised on the newer form, which the framework asks for banners, while hiding is
    // raised on this provider itself. The id argument is not needed, as the event carries its own.
    _newer->NewBannerRequestShow.Raise(MakeRequest(event, startDate));
}

void SubControllerBanner::RequestHideBanner(uint32_t eventId) {
    BannerRequestHide.Raise(Constants::Common::EventTypeId, eventId);
}

// Answers from the live events at the time of the call, in their order. The requests' template
// getters hold only a `Ref` to each event, so the list can be kept after an event ends: its getter
// then gives an empty element.
std::vector<banners::BannerCreationData> MapSimpleBannersNewerForm::GetVisibleBanners() const {
    std::vector<banners::BannerCreationData> banners;
    for (const std::shared_ptr<MapSimpleEvent>& event : _controller.LiveEvents()) {
        if (!event->IsCanShowBanner() || event->MetaData().HasFlag(MapSimpleEventFlags::BannerDisappearShown)) continue;
        banners.push_back(SubControllerBanner::MakeRequest(*event, event->StartDate()));
    }
    return banners;
}

}  // namespace veltrix::map
