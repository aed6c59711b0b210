/*
 * Opens and closes the postcard event's windows and popups, and answers the framework's questions
 * about the event's title and colours. Most openers follow one path: read the event's bundle data,
 * open its Resources package, load what the data's paths name, unload the package, then fill a
 * settings struct for the framework's UI or for the bound windows. A piece missing on that path
 * ends in false, null or an empty value. The event screen takes a longer way, through the event's
 * own opener, which is handed callbacks into this class and relies on state noted just before.
 * Popup callbacks that need the event hold a `Ref` to it and test that at the call, because a
 * popup may outlast its event.
 */
#include "liveops/postcard/ui_controller/SubControllerUi.h"

#include "core/extensions/DateTimeExt.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/base/Format.h"
#include "liveops/events/EventsController.h"
#include "liveops/events_ui/common/CommonEventRewardPages.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/popups/PostcardPopups.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"
#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"
#include "ui/widgets/wallet/QuilWalletChipsBehaviour.h"

namespace veltrix::postcard {

using events::EventPackageType;
using events_ui::EventsAlertPopupType;

namespace {

// Goes out as the event type of the default promo popup and the locked popup. The tutorial,
// gradient promo, finish and reward popups send 0 in its place.
constexpr uint32_t kTypeId = Constants::Common::EventTypeId;

// Translations arrive as a list read by position. A list shorter than expected gives an empty
// label and not a read past its end: with three texts, index 3 yields "".
std::string Text(const PostcardTexts& texts, size_t index) {
    return index < texts.size() ? texts[index] : std::string();
}

// The unit labels are passed as localization keys, not as translated words, unlike the titles and
// buttons that the openers fill through `Text`.
events_ui::CommonUiTimerSettings Timer(const PostcardEvent& event) {
    events_ui::CommonUiTimerSettings timer;
    // The popups count down on the device's clock.
    timer.finishDateTime = event.DatesClock().ToLocal(event.FinishDate());
    timer.locDKey = Constants::Localization::Keys::TimerD;
    timer.locHKey = Constants::Localization::Keys::TimerH;
    timer.locMKey = Constants::Localization::Keys::TimerM;
    timer.locSKey = Constants::Localization::Keys::TimerS;
    return timer;
}

// Content templates, tutorial pages and reward pages all become elements here. An element that
// tests false means there is nothing to show, and the openers that load by a bare path test for
// it.
ui::Element PackageElement(std::shared_ptr<const BundleTemplate> source) {
    return PostcardPopupTemplates::ElementOf(std::move(source));
}

}  // namespace

// The package and its assets.

// From the running packages: the configuration's Resources entry has the same package id, which is all that a bundle
// is opened by, and the running list is the one that the bundle data was read from.
std::optional<events::MasterConfigEventPackage> SubControllerUi::ResourcesPackage(const PostcardEvent& event) {
    return CommonEventUiSubControllerBase::ResourcesPackage(event.MetaData().packagesData.current);
}

// The result may be null and has to be tested. Each caller in this class that gets a bundle calls
// `Unload()` on it before returning, on the failing branches too, so a new early return between
// the two needs its own call.
BundlePtr SubControllerUi::OpenResources(const PostcardEvent& event) const {
    return CommonEventUiSubControllerBase::OpenResources(_controller.Packages(), event.MetaData().packagesData.current,
                                                         event.EventId());
}

// An empty path gives an empty element without the package being opened at all. The template is
// held by shared pointer before `Unload()`, so the element can be built after the bundle is let
// go.
ui::Element SubControllerUi::LoadContentTemplate(const PostcardEvent& event, const std::string& path) const {
    const BundlePtr bundle = path.empty() ? nullptr : OpenResources(event);
    if (!bundle) return {};
    std::shared_ptr<const BundleTemplate> source = bundle->LoadTemplate(path);
    bundle->Unload();
    return PackageElement(std::move(source));
}

// Empty when the event has no bundle data, the package does not open or the settings asset is not
// found. A missing sprite does not void the look: an empty sprite path leaves a null pointer in
// it, so callers must test the two sprites separately.
std::optional<SubControllerUi::PromoWidgetLook> SubControllerUi::GetPromoWidgetScriptable(
    const PostcardEvent& event) const {
    const PostcardEventBundleData* data = event.Bundle();
    const BundlePtr bundle = data ? OpenResources(event) : nullptr;
    if (!bundle) return std::nullopt;
    std::optional<PromoWidgetLook> look;
    if (const auto asset =
            bundle->LoadSettings<PostcardEventPromoWidgetScriptable>(data->winScreenPromoWidgetScriptablePath)) {
        // Both sprites have to be loaded here, while the bundle is still open; the paths come from
        // the asset just read, not from the event's bundle data.
        look = PromoWidgetLook{*asset, asset->spritePath.empty() ? nullptr : bundle->LoadSprite(asset->spritePath),
                               asset->backgroundPath.empty() ? nullptr : bundle->LoadSprite(asset->backgroundPath)};
    }
    bundle->Unload();
    return look;
}

// Null stands for several cases alike: no bundle data, no package, no settings asset, or an asset
// with no icon path. The caller cannot tell them apart.
SpritePtr SubControllerUi::GetWinScreenWalletWidgetData(const PostcardEvent& event) const {
    const PostcardEventBundleData* data = event.Bundle();
    const BundlePtr bundle = data ? OpenResources(event) : nullptr;
    if (!bundle) return nullptr;
    SpritePtr icon;
    if (const auto asset = bundle->LoadSettings<PostcardEventWalletWidgetScriptableData>(data->walletWidgetDataPath)) {
        icon = asset->currencyIconPath.empty() ? nullptr : bundle->LoadSprite(asset->currencyIconPath);
    }
    bundle->Unload();
    return icon;
}

// The first of the pair is the widget's base and the second its content. Without bundle data or an
// open package both are null; otherwise each is loaded on its own, so one may be there without the
// other and both need a test.
std::pair<engine::BundleTemplatePtr, engine::BundleTemplatePtr> SubControllerUi::GetWidgetTemplates(
    const PostcardEvent& event) const {
    const PostcardEventBundleData* data = event.Bundle();
    const BundlePtr bundle = data ? OpenResources(event) : nullptr;
    if (!bundle) return {};
    // Built as they are: the win screen looks for the controller and the content on their roots.
    std::pair templates{bundle->LoadTemplate(data->winScreenWidgetBasePath),
                        bundle->LoadTemplate(data->winScreenWidgetContentPath)};
    bundle->Unload();
    return templates;
}

// This getter and the four below hand out the framework's own templates, so they need neither an
// event nor an open package. The qualified name in each body matters: without it the method would
// call itself.
ui::UiTemplate SubControllerUi::GetBaseWidgetTemplate() {
    return events_ui::SubControllerUi::GetBaseWidgetTemplate();
}

ui::UiTemplate SubControllerUi::GetPromoWidgetContentTemplate() {
    return events_ui::SubControllerUi::GetPromoWidgetContentTemplate();
}

ui::UiTemplate SubControllerUi::GetLockedWidgetContentTemplate() {
    return events_ui::SubControllerUi::GetLockedWidgetContentTemplate();
}

ui::UiTemplate SubControllerUi::GetWalletChipsTemplate() {
    return events_ui::SubControllerUi::GetWalletChipsTemplate();
}

ui::UiTemplate SubControllerUi::GetRewardBadgeTemplate() {
    return events_ui::SubControllerUi::GetRewardBadgeTemplate();
}

// An event whose bundle data is not there yet counts as not asking for its own icon.
bool SubControllerUi::IsUseCustomPopupIconFromBundle(const PostcardEvent& event) const {
    return event.Bundle() && event.Bundle()->useCustomPopupIconFromBundle;
}

// Does not look at `useCustomPopupIconFromBundle`; whoever wants the icon has to ask
// `IsUseCustomPopupIconFromBundle` as well. Null when the asset or its icon path is missing.
SpritePtr SubControllerUi::GetAppIconScriptableData(const PostcardEvent& event) const {
    const PostcardEventBundleData* data = event.Bundle();
    const BundlePtr bundle = data ? OpenResources(event) : nullptr;
    if (!bundle) return nullptr;
    SpritePtr icon;
    if (const auto asset = bundle->LoadSettings<PostcardEventAppIconScriptableData>(data->appIconScriptableDataPath)) {
        icon = asset->AppIconForPopups.empty() ? nullptr : bundle->LoadSprite(asset->AppIconForPopups);
    }
    bundle->Unload();
    return icon;
}

// Services.

void SubControllerUi::SetCurrent(PostcardEvent& event) {
    // The event screen, the locked popup and the get-more popup call this after their own early
    // checks and before they read the sorting settings, so a call refused by those checks leaves
    // the current scene as it was.
    SetCurrentScene(event.EventId());
}

// The click is the same for all events, so the id goes unread. `Sounds()` is asked at the press
// and not when the popup is built, and a null answer only makes the press silent.
Action SubControllerUi::ClickSound(uint32_t) const {
    return Action(this, [this] {
        if (PostcardCommonSubControllerSounds* sounds = _controller.Sounds()) sounds->SoundClick();
    });
}

// Keeps the event's id and not a pointer, so the function can be called after the event is gone.
// The localization is fetched at each call, and both a missing controller and a missing
// translation become an empty string. The tutorial and reward popups pass their Arabic flag as
// `fixLines`. The lambda keeps a plain `this`, so it must not outlive this object.
events_ui::SlideTranslation SubControllerUi::Translator(uint32_t eventId, bool fixLines) const {
    return [this, eventId, fixLines](const std::string& key) {
        const SubControllerLocalization* texts = _controller.Localization();
        return events_ui::SlideText(
            texts ? texts->GetTranslationWithSwap(key, eventId, false, false).value_or(std::string()) : std::string(),
            fixLines);
    };
}

// Fills the fields that the framework's popups share. `sortingRaise` is added to the framework's
// own index so that a popup gets a higher one than the event screen, which takes that index
// unchanged. `eventType` is left alone here, so each opener has to set it itself.
void SubControllerUi::FillCommon(PostcardEvent& event, events_ui::CommonPopupSettingsBase& settings,
                                 int32_t sortingRaise) const {
    settings.analyticsEventMeta = event.AnalyticsEventMeta();
    settings.segment = event.MetaData().segment;
    settings.additions = event.GetAdditional();
    const auto [overrideSorting, index] = GetOverrideSettings();
    settings.isOverrideSorting = overrideSorting;
    settings.sortingIndex = index + sortingRaise;
    settings.soundClick = ClickSound(event.EventId());
}

// The framework's questions.

std::string SubControllerUi::GetEventTitle(uint32_t eventId) const {
    // Empty for an unknown id, for an event that cannot show its full UI and before the
    // localization is there. Unlike the colour questions below, it does not turn a terminated
    // event away.
    const PostcardEvent* event = _controller.GetEvent(eventId);
    const SubControllerLocalization* texts = _controller.Localization();
    if (!event || !event->IsCanShowFullUi() || !texts) return {};
    return texts->GetTitle(eventId);
}

namespace {

/// The event's own colours of those keys, none when any is missing; the missing names go to the data-error report.
template <size_t N>
std::optional<std::array<Color, N>> EventOwnColors(
    PostcardController& controller, const PostcardEvent& event,
    const std::array<std::pair<std::string_view, std::string_view>, N>& keys, std::string_view prefix,
    void (*sendReport)(const PostcardEvent&, std::string_view)) {
    // The result is all or nothing and keeps the order of `keys`, which is what lets the callers
    // read the colours by index. `N` ties the size of the answer to the key list. The report
    // function is a parameter because the win screen and the action sheet report to different
    // analytics events.
    return events_ui::CommonEventUiSubControllerBase::OwnColors(
        controller.Themes(), event.EventId(), keys, prefix,
        [&event, sendReport](const std::string& message) { sendReport(event, message); });
}

}  // namespace

std::optional<events::EventWinScreenData> SubControllerUi::GetWinScreenData(uint32_t eventId) const {
    const PostcardEvent* event = _controller.GetEvent(eventId);
    // Tested before the colours are looked up, so an event that is over or cannot show its UI yet
    // sends no data-error report about missing ones.
    if (!event || event->IsTerminated() || !event->IsCanShowFullUi()) return std::nullopt;
    namespace Keys = Constants::Themes::WinScreen;
    // The order is part of the contract: the colours are handed to `EventWinScreenData` by
    // position. `GradientTop` is c[0] and becomes the first field, `ButtonFill` is c[6] and
    // becomes the seventh. A key added in the middle would shift the colours after it without a
    // compile error unless the indexes below change too.
    const std::array<std::pair<std::string_view, std::string_view>, 7> keys{{
        {Keys::GradientTop, "gradient_top"},
        {Keys::GradientCenter, "gradient_center"},
        {Keys::GradientBottom, "gradient_bottom"},
        {Keys::OverlayTop, "overlay_top"},
        {Keys::OverlayBottom, "overlay_bottom"},
        {Keys::Shadow, "shadow"},
        {Keys::ButtonFill, "button_fill"},
    }};
    const auto colors = EventOwnColors(_controller, *event, keys,
                                       "win screen. has no values for: ", &PostcardAnalytics::WinScreenDataError);
    if (!colors) return std::nullopt;
    const auto& c = *colors;
    // The colours above are the event's own; the access falls back to the parts and the app's theme.
    return events::EventWinScreenData{
        c[0], c[1], c[2], c[3],
        c[4], c[5], c[6], std::make_shared<events_ui::CommonEventFastThemesAccessSub>(_controller.Themes(), eventId)};
}

std::optional<events::EventActionSheetData> SubControllerUi::GetActionSheetData(uint32_t eventId) const {
    const PostcardEvent* event = _controller.GetEvent(eventId);
    // The bundle data is tested for null before its flag is read. With the flag off the method
    // leaves before the colour lookup, so an event that does not ask for its own sheet is never
    // reported for lacking its colours.
    if (!event || event->IsTerminated() || !event->IsCanShowFullUi() || !event->Bundle() ||
        !event->Bundle()->useCustomActionSheet) {
        return std::nullopt;
    }
    namespace Keys = Constants::Themes::ActionSheet;
    // Position ties key to field here as well: `BackgroundPressed` is fourth in the list, so it is
    // read as c[3] and goes into the fourth field of `EventActionSheetData`.
    const std::array<std::pair<std::string_view, std::string_view>, 5> keys{{
        {Keys::TextDefault, "text_default"},
        {Keys::TextDisabled, "text_disabled"},
        {Keys::SheetBackground, "sheet_bg"},
        {Keys::BackgroundPressed, "bg_pressed"},
        {Keys::Separator, "separator"},
    }};
    const auto colors = EventOwnColors(_controller, *event, keys,
                                       "action sheet. has no values for: ", &PostcardAnalytics::ActionSheetDataError);
    if (!colors) return std::nullopt;
    const auto& c = *colors;
    return events::EventActionSheetData{c[0], c[1], c[2], c[3], c[4]};
}

// The order is gradient top, gradient bottom, button shadow, and the gradient promo popup reads it
// by index. It always gives three colours: when even one of them is missing, all three become the
// zero colour with no opacity. The popup therefore still opens, without its gradient and shadow
// colours.
std::array<Color, 3> SubControllerUi::GetPromoPopupColors(PostcardEvent& event) const {
    const std::array<Color, 3> none{Color{0, 0, 0, 0}, Color{0, 0, 0, 0}, Color{0, 0, 0, 0}};
    if (event.IsTerminated() || !event.IsCanShowFullUi()) return none;
    namespace Keys = Constants::Themes::PromoPopup;
    const std::array<std::pair<std::string_view, std::string_view>, 3> keys{{
        {Keys::GradientTop, "gradient_top"},
        {Keys::GradientBottom, "gradient_bottom"},
        {Keys::ButtonShadow, "button_shadow"},
    }};
    // Reported as the win screen's colours are: a data error of the Resources package.
    const auto colors = EventOwnColors(_controller, event, keys,
                                       "promo popup. has no values for: ", &PostcardAnalytics::WinScreenDataError);
    return colors.value_or(none);
}

bool SubControllerUi::TryShowPopup(Action onClosed) {
    // A copy that shares ownership, so an event stays alive through both loops even if one of the
    // calls makes the controller drop it.
    const std::vector<std::shared_ptr<PostcardEvent>> events = _controller.LiveEvents();
    if (events.empty()) return false;
    // Promo popups of all events come before any finish popup. If the first event has only a
    // finish popup due and the second a promo, the second one's promo opens and the finish popup
    // is left for a later call. At most one popup opens per call, and `onClosed` is copied rather
    // than moved because the next event may still need it.
    for (const std::shared_ptr<PostcardEvent>& event : events) {
        if (event->TryShowPromoPopupFromStartScreen(onClosed)) return true;
    }
    for (const std::shared_ptr<PostcardEvent>& event : events) {
        if (event->TryShowFinishPopupFromStartScreen(onClosed)) return true;
    }
    return false;
}

// For callers that know only the id; an unknown one gives false. It does not count as coming from
// the win screen, so the opener is not asked first whether the screen is needed.
bool SubControllerUi::OpenEventScreen(uint32_t eventId, const std::string& placement) {
    PostcardEvent* event = _controller.GetEvent(eventId);
    return event && TryOpenEventScreen(*event, false, placement);
}

// The event screen.

bool SubControllerUi::TryOpenEventScreen(PostcardEvent& event, bool fromWinScreen, const std::string& placement) {
    PostcardEventScreenOpener* opener = event.ScreenOpener();
    if (!opener) return false;
    std::string reason;
    // Only the win screen's way in asks the opener whether the screen should open. The banner, the
    // promo popup and `OpenEventScreen` pass false and go on without the question.
    if (fromWinScreen && !opener->NeedTryOpenEventScreen(reason)) return false;
    const PostcardEventProgressController& progress = event.Progress();
    // An event that ran out of time opens again only while an award or a reward is still
    // unwatched. With one unwatched reward and no award the screen opens; with neither there is
    // nothing left to show. An event finished for another reason is not held back here.
    if (IsFinished(event.GeneralState()) && event.MetaData().finishReason == PostcardFinishReason::Timeout &&
        !progress.IsUnwatchedAward() && !progress.IsUnwatchedReward()) {
        return false;
    }
    SetCurrent(event);
    // Has to be set before `TryOpen`, because `OpenEventScreenInternal` takes no such parameter
    // and reads this field when the opener calls it. The value stays until the next call that gets
    // this far.
    _isOpenFromWinScreen = fromWinScreen;
    // The opener receives the ways to show the event screen, the loading screen, an alert and the
    // start screen, and calls back into this class for them. The first three are given the event
    // as an argument, so nothing here has to capture it.
    return opener->TryOpen(
        [this](PostcardEvent& ev, const std::string& place) { return OpenEventScreenInternal(ev, place); },
        [this](PostcardEvent& ev, Action closed) { return OpenLoadingScreenInternal(ev, std::move(closed)); },
        [this](PostcardEvent& ev, EventsAlertPopupType type, Action button1, Action button2, const std::string& place,
               bool useBack) {
            return ShowAlertPopupInternal(ev, type, std::move(button1), std::move(button2), place, useBack);
        },
        Action(this, [this] { OpenStartScreen(); }), placement);
}

bool SubControllerUi::TryOpenEventScreenFromBanner(PostcardEvent& event) {
    return TryOpenEventScreen(event, false, "g_event_banner_active");
}

bool SubControllerUi::TryOpenEventScreenFromWidget(PostcardEvent& event) {
    // Stricter than the general check: a finished event of this kind does not open from the widget
    // even with an unwatched reward, which `TryOpenEventScreen` alone would let through.
    if (event.IsThroughProgress() && IsFinished(event.GeneralState())) return false;
    return TryOpenEventScreen(event, true, "g_event_winscreen");
}

// Reached from the Play button that `PromoPlay` builds, so the promo popup's screen name serves as
// the placement.
bool SubControllerUi::TryOpenEventScreenFromPromoPopup(PostcardEvent& event) {
    return TryOpenEventScreen(event, false, std::string(Constants::Ui::ScreenNamePromo));
}

bool SubControllerUi::OpenEventScreenInternal(PostcardEvent& event, const std::string& placement) {
    const PostcardEventBundleData* data = event.Bundle();
    // Until windows are bound there is nothing to open, so the package is not touched.
    if (!_windows || !data) return false;
    const BundlePtr bundle = data->eventScreenSettingsPath.empty() ? nullptr : OpenResources(event);
    if (!bundle) return false;
    std::optional<PostcardEventScreenCreateSettings> create;
    // The create settings are read from the bundle as well as from the asset, so `Load` has to run
    // before `Unload()`. If the asset is missing, `create` stays empty and the method returns
    // false once the bundle is released.
    if (const auto asset = bundle->LoadSettings<PostcardEventScreenSettingsScriptable>(data->eventScreenSettingsPath)) {
        create = PostcardEventScreenCreateSettings::Load(*bundle, *asset);
    }
    bundle->Unload();
    if (!create) return false;
    PostcardEventScreenSettings settings;
    settings.Ev = &event;
    settings.EventScreenSettings = std::move(*create);
    settings.Placement = placement;
    settings.WithFade = _withFade;
    settings.IsFromWinScreen = _isOpenFromWinScreen;
    // The index is used as it comes, without a raise. If the framework gives 10, the event screen
    // gets 10, the tutorial, promo, finish and reward popups get 11, and the locked and get-more
    // popups get 12.
    std::tie(settings.IsOverrideSorting, settings.SortingIndex) = GetOverrideSettings();
    return _windows->OpenEventScreen(std::move(settings));
}

bool SubControllerUi::OpenLoadingScreenInternal(PostcardEvent& event, Action onClose) {
    // Comes before the loading screen is shown. An event without a packages controller skips this
    // step and still gets its loading screen.
    if (events::CommonEventPackagesController* packages = event.PackagesController()) packages->ForceRunLastAttempt();
    return ShowFrameworkLoading(std::move(onClose), event.AnalyticsEventMeta(), ClickSound(event.EventId()));
}

// Alerts do not go through `FillCommon`: the same analytics, segment, additions and click sound
// are passed one by one, and no sorting index is among them.
bool SubControllerUi::ShowAlertPopupInternal(PostcardEvent& event, EventsAlertPopupType type, Action button1,
                                             Action button2, const std::string& placement, bool useBack) {
    return ShowFrameworkAlert(type, std::move(button1), std::move(button2), placement, useBack,
                              event.AnalyticsEventMeta(), event.MetaData().segment, event.GetAdditional(),
                              ClickSound(event.EventId()));
}

void SubControllerUi::OpenStartScreen() {
    FrameworkUi().OpenStartScreen();
}

void SubControllerUi::ReturnToWinScreen() {
    FrameworkUi().ReturnToWinScreen();
}

void SubControllerUi::CloseEventScreen() {
    // Without bound windows no screen can have been opened, so there is nothing to close. The
    // answer of the call is not passed on.
    if (_windows) _windows->CloseEventScreen();
}

// Popups.

bool SubControllerUi::OpenTutorialPopup(PostcardEvent& event, int32_t startPage, Action onClosed, bool animated,
                                        bool throughProgress) {
    const PostcardEventBundleData* data = event.Bundle();
    const BundlePtr bundle = data ? OpenResources(event) : nullptr;
    if (!bundle) return false;
    // The caller's flag chooses the page list; the event's own `IsThroughProgress()` is not
    // consulted here.
    const std::string& path = throughProgress ? data->tutorialsPathThroughProgress : data->tutorialsPath;
    std::vector<ui::Element> pages;
    if (const auto asset = path.empty() ? nullptr : bundle->LoadSettings<PostcardTutorialSliderPagesScriptable>(path)) {
        for (const std::string& page : asset->pages) {
            // A page whose template gives no element is left out and the rest close up. With pages
            // A, B and C and B missing, the popup gets A and C, and a `startPage` of 1 then shows
            // C.
            if (ui::Element element = PackageElement(bundle->LoadTemplate(page))) {
                pages.push_back(std::move(element));
            }
        }
    }
    bundle->Unload();
    const SubControllerLocalization* texts = _controller.Localization();
    // Leaves before any callback is set up, so on false the caller's `onClosed` has not run and
    // will not.
    if (pages.empty() || !texts) return false;
    const auto [words, isArabic] = texts->GetTutorialPopupTranslations(event.EventId());

    events_ui::CommonTutorialPopupSettings settings;
    settings.screenId = std::string(Constants::Ui::ScreenNameTutorial);
    settings.localizedTitle = Text(words, 0);
    settings.localizedButtonNext = Text(words, 1);
    settings.localizedButtonDone = Text(words, 2);
    settings.pagesTemplates = std::move(pages);
    // The callbacks below can run after the event is gone. `Get()` then gives null, where a plain
    // pointer would dangle.
    const Ref<PostcardEvent> owner(&event);
    // The state controller keeps note of the open tutorial, to close it with the event.
    settings.onOpen = Action(this, [owner] {
        if (PostcardEvent* live = owner.Get()) {
            live->StateController().OnTutorialPopupOpen();
            live->Onboarding().OpenTutorial();
        }
    });
    // The index counts the pages that were really handed to the popup, which is fewer than the
    // asset lists if some did not load.
    settings.onPageChanged = Callback<int>(this, [owner](int index) {
        if (PostcardEvent* live = owner.Get()) live->Onboarding().ChangeTutorialSlide(index);
    });
    // The state controller hears of the closing first, so it no longer counts the popup as open
    // when the caller goes on. The caller's `onClosed` runs even if the event is gone, since
    // someone may be waiting for it.
    settings.onClosed = Action(this, [owner, onClosed = std::move(onClosed)] {
        if (PostcardEvent* live = owner.Get()) live->StateController().OnTutorialPopupClosed();
        onClosed();
    });
    settings.translator = Translator(event.EventId(), isArabic);
    settings.startIndex = startPage;
    FillCommon(event, settings, 1);
    // The tutorial is the module's own: it goes without the event's analytics placement and type.
    settings.eventType = 0;
    return FrameworkUi().OpenCommon<events_ui::CommonTutorialPopupVc>(std::move(settings), animated);
}

bool SubControllerUi::OpenPromoPopup(PostcardEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                                     bool animated) {
    const PostcardEventBundleData* data = event.Bundle();
    if (!event.IsCanShowFullUi() || !data) return false;
    // The type decides two things: which builder runs and whether there is a close button.
    // `WithGradient`, for example, goes to the gradient builder with false. There is no default
    // case, so a compiler can warn about a new type; one left unhandled would end in the false
    // below.
    switch (data->promoPopupType) {
        case PostcardPromoPopupType::Default:
            return OpenPromoPopupDefault(event, placement, std::move(onOpen), std::move(onClosed), false, animated);
        case PostcardPromoPopupType::DefaultWithCloseButton:
            return OpenPromoPopupDefault(event, placement, std::move(onOpen), std::move(onClosed), true, animated);
        case PostcardPromoPopupType::WithGradientAndCloseButton:
            return OpenPromoPopupWithGradient(event, placement, std::move(onOpen), std::move(onClosed), true, animated);
        case PostcardPromoPopupType::WithGradient:
            return OpenPromoPopupWithGradient(event, placement, std::move(onOpen), std::move(onClosed), false,
                                              animated);
        case PostcardPromoPopupType::None: break;
    }
    return false;
}

namespace {

/// The promo's Play: the event screen, then the onboarding's step.
Action PromoPlay(SubControllerUi& ui, PostcardEvent& event) {
    const Ref<PostcardEvent> owner(&event);
    return Action(&ui, [&ui, owner] {
        PostcardEvent* live = owner.Get();
        if (!live) return;
        ui.TryOpenEventScreenFromPromoPopup(*live);
        // Looked up again because opening the screen runs other code that may have removed the
        // event. The onboarding is told of the click whether or not the screen opened.
        if (PostcardEvent* still = owner.Get()) still->Onboarding().PromoPopupClick();
    });
}

}  // namespace

bool SubControllerUi::OpenPromoPopupDefault(PostcardEvent& event, const std::string& placement, Action onOpen,
                                            Action onClosed, bool closeButton, bool animated) {
    const PostcardEventBundleData* data = event.Bundle();
    const SubControllerLocalization* texts = _controller.Localization();
    // The cheap conditions come first, so a missing path or missing texts end the call before the
    // package is opened for the content.
    if (!event.IsCanShowFullUi() || !data || data->promoContentPath.empty() || !texts) return false;
    ui::Element content = LoadContentTemplate(event, data->promoContentPath);
    if (!content) return false;
    const PostcardTexts words = texts->GetPromoTranslations(event.EventId());

    events_ui::CommonPromoPopupSettings settings;
    settings.screenId = std::string(Constants::Ui::ScreenNamePromo);
    settings.eventType = kTypeId;
    settings.localizedTitle = Text(words, 0);
    settings.localizedText = Text(words, 1);
    settings.localizedPlayButton = Text(words, 2);
    settings.localizedOkButton = Text(words, 3);
    settings.onOpen = std::move(onOpen);
    settings.onClosed = std::move(onClosed);
    settings.onPlayPressed = PromoPlay(*this, event);
    settings.popupContentTemplate = std::move(content);
    settings.openPlacement = placement;
    // Of the two promo popups only this one is given a countdown; the gradient one sets no timer.
    settings.timer = Timer(event);
    settings.needCloseButton = closeButton;
    FillCommon(event, settings, 1);
    return FrameworkUi().OpenCommon<events_ui::CommonPromoPopupVc>(std::move(settings), animated);
}

// Reads the same four texts in the same order as the default promo, but takes its content from a
// path of its own and adds the three theme colours. An empty path gives false; it does not fall
// back to the default look.
bool SubControllerUi::OpenPromoPopupWithGradient(PostcardEvent& event, const std::string& placement, Action onOpen,
                                                 Action onClosed, bool closeButton, bool animated) {
    const PostcardEventBundleData* data = event.Bundle();
    const SubControllerLocalization* texts = _controller.Localization();
    if (!event.IsCanShowFullUi() || !data || data->promoWithGradientContentPath.empty() || !texts) return false;
    ui::Element content = LoadContentTemplate(event, data->promoWithGradientContentPath);
    if (!content) return false;
    const PostcardTexts words = texts->GetPromoTranslations(event.EventId());
    const std::array<Color, 3> colors = GetPromoPopupColors(event);

    events_ui::CommonPromoPopupWithGradientSettings settings;
    settings.screenId = std::string(Constants::Ui::ScreenNamePromo);
    settings.localizedTitle = Text(words, 0);
    settings.localizedText = Text(words, 1);
    settings.localizedPlayButton = Text(words, 2);
    settings.localizedOkButton = Text(words, 3);
    settings.onOpen = std::move(onOpen);
    settings.onClosed = std::move(onClosed);
    settings.onPlayPressed = PromoPlay(*this, event);
    settings.popupContentTemplate = std::move(content);
    settings.gradientColorTop = colors[0];
    settings.gradientColorBottom = colors[1];
    settings.buttonShadowColor = colors[2];
    settings.openPlacement = placement;
    settings.needCloseButton = closeButton;
    FillCommon(event, settings, 1);
    settings.eventType = 0;
    return FrameworkUi().OpenCommon<events_ui::CommonPromoPopupWithGradientVc>(std::move(settings), animated);
}

namespace {

// The shared end of the win and lose popups. The callers bring the words and the common fields;
// this adds the content, the callbacks and the placement. `win` only chooses the content template.
// When the event cannot show its UI or the content is missing, the callbacks are dropped without
// being called.
bool OpenFinish(SubControllerUi& ui, events_ui::SubControllerUi& common, PostcardEvent& event, bool win,
                const std::string& placement, Action onOpen, Action onClosed, bool animated,
                events_ui::CommonFinishPopupSettings settings) {
    const PostcardEventBundleData* data = event.Bundle();
    if (!event.IsCanShowFullUi() || !data) return false;
    ui::Element content = ui.LoadContentTemplate(event, win ? data->finishContentWinPath : data->finishContentLosePath);
    if (!content) return false;
    settings.onOpen = std::move(onOpen);
    settings.onClosed = std::move(onClosed);
    settings.popupContentTemplate = std::move(content);
    settings.openPlacement = placement;
    return common.OpenCommon<events_ui::CommonFinishPopupVc>(std::move(settings), animated);
}

}  // namespace

bool SubControllerUi::OpenFinishPopupWin(PostcardEvent& event, const std::string& placement, Action onOpen,
                                         Action onClosed, bool animated) {
    const SubControllerLocalization* texts = _controller.Localization();
    if (!texts) return false;
    // The win list is title, text, button. The lose list below has a timer text in second place,
    // so its text and button sit one index further on.
    const PostcardTexts words = texts->GetWinTranslations(event.EventId());
    events_ui::CommonFinishPopupSettings settings;
    settings.screenId = std::string(Constants::Ui::ScreenNameFinishWin);
    settings.localizedTitle = Text(words, 0);
    settings.localizedText = Text(words, 1);
    settings.localizedButton = Text(words, 2);
    FillCommon(event, settings, 1);
    settings.eventType = 0;
    return OpenFinish(*this, FrameworkUi(), event, true, placement, std::move(onOpen), std::move(onClosed), animated,
                      std::move(settings));
}

bool SubControllerUi::OpenFinishPopupLose(PostcardEvent& event, const std::string& placement, Action onOpen,
                                          Action onClosed, bool animated) {
    const SubControllerLocalization* texts = _controller.Localization();
    if (!texts) return false;
    const PostcardTexts words = texts->GetLoseTranslations(event.EventId());
    events_ui::CommonFinishPopupSettings settings;
    settings.screenId = std::string(Constants::Ui::ScreenNameFinishLose);
    settings.localizedTitle = Text(words, 0);
    settings.localizedTimer = Text(words, 1);
    settings.localizedText = Text(words, 2);
    settings.localizedButton = Text(words, 3);
    // Goes with the extra text at index 1: the lose popup is the only one of the two that sets a
    // timer label and asks for the timer.
    settings.addTimerElapsed = true;
    FillCommon(event, settings, 1);
    settings.eventType = 0;
    return OpenFinish(*this, FrameworkUi(), event, false, placement, std::move(onOpen), std::move(onClosed), animated,
                      std::move(settings));
}

bool SubControllerUi::OpenRewardPopup(PostcardEvent& event, const std::string& placement,
                                      std::optional<uint32_t> awardId,
                                      const std::vector<PostcardEventBalanceReward>& rewards, events::RewardsHold hold,
                                      Action onOpen, Action onClosed, bool animated, int32_t startPage) {
    const PostcardEventBundleData* data = event.Bundle();
    const SubControllerLocalization* texts = _controller.Localization();
    // The package has to be listed among the event's current ones before an attempt is made to
    // open it. Both this test and the null test on the bundle are needed, since a listed package
    // may still fail to open.
    if (!event.IsCanShowFullUi() || !data || !texts || !ResourcesPackage(event)) return false;
    const BundlePtr bundle = OpenResources(event);
    if (!bundle) return false;
    const auto asset = data->rewardsPath.empty()
                           ? nullptr
                           : bundle->LoadSettings<PostcardEventRewardsSliderPagesScriptable>(data->rewardsPath);
    if (!asset) {
        bundle->Unload();
        return false;
    }

    // The composer decides which pages to show and in which order, and uses the lambda to ask
    // whether a template exists in the package. The bundle must therefore stay open through this
    // call and through the loop that loads the chosen pages.
    const std::vector<RewardPage> pages = ComposeRewardPages(
        *asset, awardId, rewards, [&](const std::string& name) { return bundle->LoadTemplate(name) != nullptr; });
    if (pages.empty()) {
        bundle->Unload();
        return false;
    }

    events_ui::CommonRewardPopupSettings settings;
    // The two lists have to stay in step: entry i of `specificPagesObjects` belongs to page i of
    // `pagesTemplates`, so each page adds exactly one to both. An award page carries its bare
    // value, any other page a finished text. An award of value 12 followed by a reward of 500
    // gives the number 12 and the localized amount for 500.
    for (const RewardPage& page : pages) {
        settings.pagesTemplates.push_back(PackageElement(bundle->LoadTemplate(page.name)));
        if (page.isAward) {
            settings.specificPagesObjects.emplace_back(page.value);
        } else {
            settings.specificPagesObjects.emplace_back(texts->GetAmountLocalized(event.EventId(), page.value, true));
        }
    }
    // Only now, when the last page's template is loaded; the texts below do not come from the
    // package.
    bundle->Unload();
    const auto [words, isArabic] = texts->GetRewardPopupTranslations(event.EventId());
    settings.screenId = std::string(Constants::Ui::ScreenNameReward);
    settings.localizedTitle = Text(words, 0);
    settings.localizedButtonNext = Text(words, 1);
    settings.localizedButtonDone = Text(words, 2);
    // Noted like the tutorial: the screen it stands over closes with the event, and it must not stay behind.
    const Ref<PostcardEvent> owner(&event);
    settings.onOpen = Action(this, [owner, onOpen = std::move(onOpen)] {
        if (PostcardEvent* live = owner.Get()) live->StateController().OnRewardPopupOpen();
        onOpen();
    });
    // As with the tutorial, the state controller is told before the caller, and the caller is told
    // even when the event no longer exists.
    settings.onClosed = Action(this, [owner, onClosed = std::move(onClosed)] {
        if (PostcardEvent* live = owner.Get()) live->StateController().OnRewardPopupClosed();
        onClosed();
    });
    settings.translator = Translator(event.EventId(), isArabic);
    settings.hold = hold;
    settings.startIndex = startPage;
    settings.openPlacement = placement;
    FillCommon(event, settings, 1);
    settings.eventType = 0;
    if (PostcardCommonSubControllerSounds* sounds = _controller.Sounds()) {
        sounds->PlaySound(event.EventId(), PostcardCommonSoundPlacement::event_postcard_win);
    }
    // True for a refused window would report a popup that never shows: the caller would wait for an on-closed that
    // never comes, so the answer is whether it opened.
    return FrameworkUi().OpenCommon<events_ui::CommonRewardPopupVc>(std::move(settings), animated);
}

// Needs neither an event nor a bundle: `exists` stands in for the package, so the choice of pages
// depends only on the arguments.
std::vector<SubControllerUi::RewardPage> SubControllerUi::ComposeRewardPages(
    const PostcardEventRewardsSliderPagesScriptable& asset, std::optional<uint32_t> awardId,
    const std::vector<PostcardEventBalanceReward>& rewards, const std::function<bool(const std::string&)>& exists) {
    return events_ui::ComposeRewardPages(asset, awardId, rewards, exists);
}

bool SubControllerUi::OpenRewardAvatarPopup(PostcardEvent& event, const std::string&, std::optional<uint32_t> avatarId,
                                            Action, Action, bool) {
    if (event.IsCanShowFullUi() && ResourcesPackage(event) && avatarId) {
        if (const SubControllerLocalization* texts = _controller.Localization()) {
            texts->GetAvatarRewardPopupTranslations(event.EventId());
        }
    }
    return false;
}

bool SubControllerUi::OpenPromotionAvatarPopup(PostcardEvent& event, const std::string&,
                                               std::optional<uint32_t> avatarId, Action, Action, bool) {
    if (event.IsCanShowFullUi() && ResourcesPackage(event) && avatarId) {
        if (const SubControllerLocalization* texts = _controller.Localization()) {
            texts->GetAvatarPromoPopupTranslations(event.EventId());
        }
    }
    return false;
}

bool SubControllerUi::TryOpenGradualLaunchLockedPopup(PostcardEvent& event, const std::string& placement, Action onOpen,
                                                      Action onClosed) {
    const PostcardEventBundleData* data = event.Bundle();
    const SubControllerLocalization* texts = _controller.Localization();
    // Unlike the promo, finish and reward popups, this one does not ask `IsCanShowFullUi()`.
    // Bundle data, texts and a background path are enough to go on.
    if (!data || !texts || data->gradualLaunchLockedPopupBackgroundSettingsPath.empty()) return false;
    ui::Element content = LoadContentTemplate(event, data->gradualLaunchLockedPopupContent);
    if (!content) return false;
    // A second opening: `LoadContentTemplate` opened and released the package for itself, and the
    // background settings need it once more.
    const BundlePtr bundle = OpenResources(event);
    if (!bundle) return false;
    const auto background =
        bundle->LoadSettings<PostcardPopupBackgroundScriptable>(data->gradualLaunchLockedPopupBackgroundSettingsPath);
    bundle->Unload();
    events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    if (!background || !gradual) return false;
    // The popup shows one condition, and an id of 0 is taken as there being none, which refuses
    // the popup. The counts feed both the texts and the slider: a target of 10 with 4 reached
    // gives 0.4.
    const auto [conditionId, target, actual] = gradual->GetConditionCount(0);
    if (conditionId == 0) return false;
    const PostcardTexts words = texts->GetGradualLaunchLockedTranslations(event.EventId(), conditionId, target);
    const std::string sliderFormat = Text(words, 1);
    const std::string textFormat = Text(words, 2);
    // Either format being empty refuses the popup, so it never opens without its description or
    // its slider label. A missing title or button text does not stop it.
    if (textFormat.empty() || sliderFormat.empty()) return false;
    // Placed after the last check that can refuse the popup here, and before `FillCommon` reads
    // the sorting settings.
    SetCurrent(event);

    // Unshaped, as the other texts of the popup: its labels join Arabic letters and turn them round themselves, so a
    // text fixed here too would be shaped twice and read back to front.
    auto [text, sliderText] = FillLockedTexts(textFormat, sliderFormat, target, actual);
    events_ui::CommonGradualLaunchLockedPopupSettings settings;
    settings.screenId = std::string(Constants::Ui::ScreenNameGradualLaunchLocked);
    settings.eventType = kTypeId;
    settings.localizedTitle = Text(words, 0);
    settings.localizedSliderText = std::move(sliderText);
    settings.localizedText = std::move(text);
    settings.localizedOkButton = Text(words, 3);
    const Ref<PostcardEvent> owner(&event);
    settings.onOpen = Action(this, [owner, conditionId, actual, onOpen = std::move(onOpen)] {
        if (PostcardEvent* live = owner.Get()) {
            // Stores the count that the popup was built with, not the one at the time of opening,
            // so the record matches what the player sees. It is kept per condition and saved at
            // once. Nothing is stored if the popup never opens, because this runs from `onOpen`.
            live->Progress().EventData().gradualLaunchShownValues[conditionId] = actual;
            live->DataProvider().Save();
        }
        if (onOpen) onOpen();
    });
    // A condition without a target would divide by zero and hand the slider no number.
    settings.sliderValue = target == 0 ? 0 : static_cast<float>(actual) / static_cast<float>(target);
    settings.onClosed = std::move(onClosed);
    settings.popupContentTemplate = std::move(content);
    settings.openPlacement = placement;
    settings.timer = Timer(event);
    settings.fastThemesAccess =
        std::make_shared<events_ui::CommonEventFastThemesAccessSub>(_controller.Themes(), event.EventId());
    // The points are copied in the asset's order and not sorted, so the asset has to list them
    // from bottom to top. They carry theme keys and not colours, as does the button's shadow,
    // which is why the popup is also given the event's theme access.
    for (const PostcardPopupBackgroundScriptable::Point& point : background->gradientPoints) {
        settings.background.points.push_back({point.colorKey, point.position});
    }
    settings.background.radius = background->radius;
    settings.buttonShadowThemeKey = std::string(Constants::Themes::GradualLaunch::LockedPopupButtonShadow);
    FillCommon(event, settings, 2);
    return FrameworkUi().OpenCommon<events_ui::CommonGradualLaunchLockedPopupVc>(std::move(settings), true);
}

std::pair<std::string, std::string> SubControllerUi::FillLockedTexts(const std::string& textFormat,
                                                                     const std::string& sliderFormat, uint32_t target,
                                                                     uint32_t actual) {
    // The formats are translations: a broken one must not take the popup down.
    const auto fill = [](const std::string& format, const auto&... values) {
        try {
            return engine::Format(format, values...);
        } catch (const std::invalid_argument&) {
            // A format that does not fit its values is shown as it is, with its placeholders
            // unfilled. Only `std::invalid_argument` is caught; any other exception still leaves
            // the method.
            return format;
        }
    };
    // The argument order differs between the two: the text gets the target alone, the slider gets
    // the reached count first and then the target. With 4 of 10 done the text is filled with 10
    // and the slider with 4, then 10. The caller unpacks the pair in this order, text first.
    return {fill(textFormat, target), fill(sliderFormat, actual, target)};
}

bool SubControllerUi::TryOpenGetMorePopup(PostcardEvent& event, const std::string& placement, Action onOpen,
                                          Callback<Ref<Node>> onMainButton, Action onSecondButton, Action onClosed,
                                          uint32_t price) {
    const PostcardEventBundleData* data = event.Bundle();
    // All the conditions are folded into one null test, and the package is opened only when there
    // is a window to show the popup and a path to load.
    const BundlePtr bundle = _windows && data && !data->getMorePopupDataPath.empty() ? OpenResources(event) : nullptr;
    if (!bundle) return false;
    // Kept as a template and passed on as such, where the framework's popups are given a ready
    // element. It is held across `Unload()` by its pointer.
    engine::BundleTemplatePtr content = bundle->LoadTemplate(data->getMorePopupDataPath);
    bundle->Unload();
    if (!content) return false;
    SetCurrent(event);
    PostcardGetMorePopupSettings settings;
    settings.Ev = &event;
    settings.ScreenId = std::string(Constants::Ui::ScreenNameGetMorePopup);
    settings.OpenPlacement = placement;
    settings.OnOpen = std::move(onOpen);
    settings.OnMainPressed = std::move(onMainButton);
    settings.OnSecondPressed = std::move(onSecondButton);
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = ClickSound(event.EventId());
    settings.PopupContentTemplate = std::move(content);
    // This popup's settings have field names of their own, so `FillCommon` is not used and its
    // steps are written out by hand. A field added there for all popups has to be added here too.
    settings.AnalyticsEventMeta = event.AnalyticsEventMeta();
    const auto [overrideSorting, index] = GetOverrideSettings();
    settings.IsOverrideSorting = overrideSorting;
    settings.SortingIndex = index + 2;
    settings.Segment = event.MetaData().segment;
    settings.Additions = event.GetAdditional();
    settings.Price = price;
    return _windows->OpenGetMorePopup(std::move(settings));
}

void SubControllerUi::ClosePromoPopup() {
    events_ui::SubControllerUi& ui = FrameworkUi();
    // The event's promo type decided which of the two was opened, and that is not remembered here,
    // so both are asked to close.
    ui.CloseCommon<events_ui::CommonPromoPopupVc>();
    ui.CloseCommon<events_ui::CommonPromoPopupWithGradientVc>();
}

void SubControllerUi::CloseFinishPopup() {
    // The win and lose popups share one controller, so this closes whichever is open.
    FrameworkUi().CloseCommon<events_ui::CommonFinishPopupVc>();
}

void SubControllerUi::CloseWelcomePopup(bool openPrevious) {
    // Closes the popup that `OpenTutorialPopup` opens; there is no separate welcome window in this
    // class.
    FrameworkUi().CloseCommon<events_ui::CommonTutorialPopupVc>(openPrevious);
}

void SubControllerUi::CloseRewardPopup(bool openPrevious) {
    // `openPrevious` is passed through for the tutorial, reward and get-more popups. The promo,
    // finish and locked popups offer no such choice and use the default of `CloseCommon`.
    FrameworkUi().CloseCommon<events_ui::CommonRewardPopupVc>(openPrevious);
}

void SubControllerUi::CloseGradualLaunchPopup() {
    FrameworkUi().CloseCommon<events_ui::CommonGradualLaunchLockedPopupVc>();
}

void SubControllerUi::CloseGetMorePopup(bool openPrevious) {
    // The get-more popup belongs to the bound windows and not to the framework's UI, so without
    // them there is nothing to close.
    if (_windows) _windows->CloseGetMorePopup(openPrevious);
}

}  // namespace veltrix::postcard
