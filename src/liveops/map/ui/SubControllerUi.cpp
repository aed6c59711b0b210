/*
 * Answers the events framework's questions about a map event and opens the map's screens and
 * popups. A popup with packaged content takes one path: read the event's bundle data, open the
 * bundle, load the templates, unload it, fill a settings object and hand that to the framework UI.
 * A missing piece ends the call with false or an empty value before anything is shown. The event
 * screen goes through the event's own opener, which receives callbacks into this class, so
 * TryOpenEventScreen has to record the current event and the entry flag first.
 */
#include "liveops/map/ui/SubControllerUi.h"

#include "engine/assets/BundleTemplate.h"
#include "liveops/events/EventsController.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/MapSimpleEventScreenOpener.h"
#include "liveops/map/packages/MapSimplePackageData.h"
#include "liveops/map/ui/MapSimpleEventScreenVc.h"
#include "liveops/map/ui/MapSimpleUiConstants.h"
#include "liveops/map/ui/popups/MapSimplePopupContents.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::map {

using events_ui::EventsAlertPopupType;
namespace Keys = Constants::Localization::Keys;
namespace Screens = UiConstants::Screens;

// Texts.

events_ui::SlideTranslation SubControllerUi::Translator(uint32_t eventId) const {
    // The function keeps `this` and the event's id, not the event itself. It must not be called
    // after this object is gone, but the event may end before it.
    return [this, eventId](const std::string& key) { return Text(eventId, key); };
}

// The package and its assets.

// Every asset comes from the package set in use, not the configuration's list: a configuration may already name a
// newer resources package still waiting to be fetched and checked, and the bundle data naming these assets came from
// the package in use.
BundlePtr SubControllerUi::OpenResources(const MapSimpleEvent& event) const {
    return CommonEventUiSubControllerBase::OpenResources(_controller.Packages(), event.MetaData().packagesData.current,
                                                         event.EventId());
}

std::optional<MapSimpleEventScreenCreateSettings> SubControllerUi::GetScreenSettings(
    const MapSimpleEvent& event) const {
    // Bundle data, settings asset and look are needed in turn, and the first one missing gives
    // nullopt, on which OpenEventScreenInternal opens no window. The null test on `data` must come
    // before its path is read.
    const MapSimpleEventBundleData* data = event.Bundle();
    const auto asset =
        data ? LoadResource<MapSimpleEventScreenSettingsScriptable>(event, data->screenSettingsPath) : nullptr;
    if (!asset) return std::nullopt;
    const std::optional<MapDefaultLook::Theme> look = asset->scrollSettings.Look();
    if (!look) return std::nullopt;
    return MapSimpleEventScreenCreateSettings{
        std::make_shared<const MapBuilderPooledSettings>(MapDefaultLook::Settings(*look)),
        asset->scrollSettings.bridgeVerticalOffset};
}

std::optional<SubControllerUi::PromoWidgetLook> SubControllerUi::GetPromoWidgetScriptable(
    const MapSimpleEvent& event) const {
    // Gives nullopt without bundle data, an open bundle or the settings asset. Pictures are
    // optional: an empty path leaves that sprite null and the look is still returned.
    const MapSimpleEventBundleData* data = event.Bundle();
    const BundlePtr bundle = data ? OpenResources(event) : nullptr;
    if (!bundle) return std::nullopt;
    std::optional<PromoWidgetLook> look;
    if (auto asset =
            bundle->LoadSettings<MapSimpleEventPromoWidgetScriptable>(data->winScreenPromoWidgetScriptablePath)) {
        // Both sprites are loaded before the asset is moved into the look, because their paths are
        // read from it.
        SpritePtr sprite = asset->spritePath.empty() ? nullptr : bundle->LoadSprite(asset->spritePath);
        SpritePtr background = asset->backgroundPath.empty() ? nullptr : bundle->LoadSprite(asset->backgroundPath);
        look = PromoWidgetLook{std::move(asset), std::move(sprite), std::move(background)};
    }
    // Runs whether or not the asset was found, so neither outcome leaves the bundle open.
    bundle->Unload();
    return look;
}

// Services.

void SubControllerUi::SetCurrent(MapSimpleEvent& event) {
    SetCurrentScene(event.EventId());
}

Action SubControllerUi::ClickSound() const {
    // The sound is asked for when the action runs, not when the popup is prepared.
    return Action(this, [this] { _sounds.SoundClick(); });
}

// The tutorial, finish and reward popups call this after filling their own fields, so whatever is
// set here replaces a value they gave the same field.
void SubControllerUi::FillCommon(MapSimpleEvent& event, events_ui::CommonPopupSettingsBase& settings) const {
    settings.analyticsEventMeta = event.AnalyticsEventMeta();
    settings.segment = event.MetaData().segment;
    // With a framework index of 10 the popup sorts at 11; the override flag is passed on
    // unchanged.
    const auto [overrideSorting, index] = GetOverrideSettings();
    settings.isOverrideSorting = overrideSorting;
    // One above the framework's index, as its alerts stand: an event screen may sort at that index itself.
    settings.sortingIndex = index + 1;
    settings.soundClick = ClickSound();
    // The map's popups report without the event's type, as the framework's own do.
    settings.eventType = 0;
}

// The framework's questions.

std::string SubControllerUi::GetEventTitle(uint32_t eventId) const {
    const MapSimpleEvent* event = _controller.GetEvent(eventId);
    // An unknown id, or an event that cannot show its full UI yet, has an empty title.
    if (!event || !event->IsCanShowFullUi()) return {};
    return Text(eventId, Keys::Title);
}

std::optional<events::EventWinScreenData> SubControllerUi::GetWinScreenData(uint32_t eventId) const {
    const MapSimpleEvent* event = _controller.GetEvent(eventId);
    // Terminated events are turned away here by an explicit test, which GetEventTitle does not
    // make.
    if (!event || event->IsTerminated() || !event->IsCanShowFullUi()) return std::nullopt;
    namespace K = UiConstants::Themes::WinScreen;
    // The order of the rows matters: the colours come back in it and are read by position below.
    // Shadow is the sixth row and so c[5], the button fill the seventh and so c[6]. Moving a row
    // without its index would swap colours with no compile error.
    const std::array<std::pair<std::string_view, std::string_view>, 7> keys{{
        {K::GradientTop, "gradient_top"},
        {K::GradientCenter, "gradient_center"},
        {K::GradientBottom, "gradient_bottom"},
        {K::OverlayTop, "overlay_top"},
        {K::OverlayBottom, "overlay_bottom"},
        {K::Shadow, "shadow"},
        {K::ButtonFill, "button_fill"},
    }};
    // The callback sends the lookup's message to analytics under this event. It captures the plain
    // event pointer, which is enough for use during the call.
    const auto colors = OwnColors(_controller.Themes(), eventId, keys,
                                  "win screen. has no values for: ", [event](const std::string& message) {
                                      MapSimpleAnalytics::WinScreenDataError(*event, message);
                                  });
    if (!colors) return std::nullopt;
    const auto& c = *colors;
    return events::EventWinScreenData{
        c[0], c[1], c[2], c[3],
        c[4], c[5], c[6], std::make_shared<events_ui::CommonEventFastThemesAccessSub>(_controller.Themes(), eventId)};
}

std::optional<events::EventActionSheetData> SubControllerUi::GetActionSheetData(uint32_t eventId) const {
    const MapSimpleEvent* event = _controller.GetEvent(eventId);
    // The bundle is tested before its flag is read. An event that does not ask for its own action
    // sheet stops here, before the lookup, so it sends no error about missing colours.
    if (!event || event->IsTerminated() || !event->IsCanShowFullUi() || !event->Bundle() ||
        !event->Bundle()->useCustomActionSheet) {
        return std::nullopt;
    }
    namespace K = UiConstants::Themes::ActionSheet;
    // Read by position as well: c[0] is the default text, c[2] the sheet's background and c[4] the
    // separator.
    const std::array<std::pair<std::string_view, std::string_view>, 5> keys{{
        {K::TextDefault, "text_default"},
        {K::TextDisabled, "text_disabled"},
        {K::SheetBackground, "sheet_bg"},
        {K::BackgroundPressed, "bg_pressed"},
        {K::Separator, "separator"},
    }};
    const auto colors = OwnColors(_controller.Themes(), eventId, keys,
                                  "action sheet. has no values for: ", [event](const std::string& message) {
                                      MapSimpleAnalytics::ActionSheetDataError(*event, message);
                                  });
    if (!colors) return std::nullopt;
    const auto& c = *colors;
    return events::EventActionSheetData{c[0], c[1], c[2], c[3], c[4]};
}

bool SubControllerUi::TryShowPopup(Action onClosed) {
    // Shows one popup at most: the first event in the list that opens its finish popup ends the
    // loop. `onClosed` is passed on without a move because a later event may still need it. False
    // tells the caller that no event showed one.
    for (const std::shared_ptr<MapSimpleEvent>& event : _controller.LiveEvents()) {
        if (event->TryShowFinishPopupFromStartScreen(onClosed)) return true;
    }
    return false;
}

bool SubControllerUi::OpenEventScreen(uint32_t eventId, const std::string& placement) {
    MapSimpleEvent* event = _controller.GetEvent(eventId);
    // An id without an event gives false, since the event is tested before it is dereferenced.
    return event && TryOpenEventScreen(*event, false, placement);
}

// The event screen.

bool SubControllerUi::TryOpenEventScreen(MapSimpleEvent& event, bool fromWinScreen, const std::string& placement) {
    MapSimpleEventScreenOpener& opener = event.ScreenOpener();
    std::string reason;
    // Only an entry from the win screen has to pass this check. It stands before the two lines
    // below, so a refused entry leaves the current scene and the flag as they were.
    if (fromWinScreen && !opener.NeedTryOpenEventScreen(reason)) return false;
    SetCurrent(event);
    // Set before TryOpen because OpenEventScreenInternal reads it when the opener calls back, and
    // that callback does not carry the flag itself.
    _isOpenFromWinScreen = fromWinScreen;
    // The opener chooses among the ways it is given: the screen itself, the loading screen, an
    // alert, or going back to the start screen. The lambdas hold a plain `this`, so this object
    // must outlive their use.
    return opener.TryOpen(
        [this](MapSimpleEvent& ev, const std::string& place) { return OpenEventScreenInternal(ev, place); },
        [this](MapSimpleEvent& ev, Action closed) { return OpenLoadingScreenInternal(ev, std::move(closed)); },
        [this](MapSimpleEvent& ev, EventsAlertPopupType type, Action button1, Action button2, const std::string& place,
               bool useBack) {
            return ShowAlertPopupInternal(ev, type, std::move(button1), std::move(button2), place, useBack);
        },
        Action(this, [this] { OpenStartScreen(); }), placement);
}

bool SubControllerUi::TryOpenEventScreenFromBanner(MapSimpleEvent& event) {
    return TryOpenEventScreen(event, false, std::string(UiConstants::Placements::BannerActive));
}

bool SubControllerUi::TryOpenEventScreenFromWidget(MapSimpleEvent& event) {
    // True makes this entry subject to the opener's check, which the banner's entry skips.
    return TryOpenEventScreen(event, true, std::string(UiConstants::Placements::BannerActive));
}

// Meant to be reached through TryOpenEventScreen: the win screen flag used here is whatever that
// method stored last. Missing screen settings, no windows manager or a null window all count as
// not opened.
bool SubControllerUi::OpenEventScreenInternal(MapSimpleEvent& event, const std::string& placement) {
    std::optional<MapSimpleEventScreenCreateSettings> create = GetScreenSettings(event);
    ui::IWindowsManager* windows = GetWindowsManager();
    if (!create || !windows) return false;
    return windows->Open<MapSimpleEventScreenVc>(MapSimpleEventScreenSettings(
               &event, std::move(*create), placement, _withFade, _isOpenFromWinScreen)) != nullptr;
}

bool SubControllerUi::OpenLoadingScreenInternal(MapSimpleEvent& event, Action onClose) {
    return ShowFrameworkLoading(std::move(onClose), event.AnalyticsEventMeta(), ClickSound());
}

bool SubControllerUi::ShowAlertPopupInternal(MapSimpleEvent& event, EventsAlertPopupType type, Action button1,
                                             Action button2, const std::string& placement, bool useBack) {
    return ShowFrameworkAlert(type, std::move(button1), std::move(button2), placement, useBack,
                              event.AnalyticsEventMeta(), event.MetaData().segment, {}, ClickSound());
}

void SubControllerUi::CloseEventScreen() {
    if (ui::IWindowsManager* windows = GetWindowsManager()) windows->Close<MapSimpleEventScreenVc>(true);
}

// Popups.

bool SubControllerUi::OpenTutorialPopup(MapSimpleEvent& event, int32_t startPage, Action onClosed, bool animated) {
    const MapSimpleEventBundleData* data = event.Bundle();
    // An empty tutorials path means there is no tutorial, and the bundle is not opened for it.
    const BundlePtr bundle = data && !data->tutorialsPath.empty() ? OpenResources(event) : nullptr;
    if (!bundle) return false;
    std::vector<ui::Element> pages;
    if (const auto asset = bundle->LoadSettings<events_ui::CommonTutorialSliderPagesScriptable>(data->tutorialsPath)) {
        for (const std::string& page : asset->TutorialPages) {
            // A page whose template gives no element is left out, and later pages move up. With
            // pages A, B and C and no element for B, C stands at index 1 instead of 2. `startPage`
            // is handed on as given, so it counts the pages that were kept.
            if (ui::Element element = MapSimplePopupContents::ElementOf(bundle->LoadTemplate(page))) {
                pages.push_back(std::move(element));
            }
        }
    }
    // Stands before the empty check so that the early return does not leave the bundle open.
    bundle->Unload();
    if (pages.empty()) return false;

    const uint32_t eventId = event.EventId();
    events_ui::CommonTutorialPopupSettings settings;
    settings.screenId = std::string(Screens::Tutorial);
    settings.localizedTitle = Text(eventId, Keys::TutorialTitle);
    settings.localizedButtonNext = Text(eventId, Keys::TutorialButtonNext);
    settings.localizedButtonDone = Text(eventId, Keys::TutorialButtonOk);
    settings.pagesTemplates = std::move(pages);
    // The callbacks hold a Ref instead of a plain pointer and ask it each time they run. When it
    // gives null they skip the event's part.
    const Ref<MapSimpleEvent> owner(&event);
    // The state controller keeps note of the open tutorial, to close it with the event.
    settings.onOpen = Action(this, [owner] {
        if (MapSimpleEvent* live = owner.Get()) {
            live->StateController().OnTutorialPopupOpen();
            live->Onboarding().OpenTutorial();
        }
    });
    settings.onPageChanged = Callback<int>(this, [owner](int index) {
        if (MapSimpleEvent* live = owner.Get()) live->Onboarding().ChangeTutorialSlide(index);
    });
    // The state controller hears of the closing first, so a caller that opens something next finds
    // the tutorial already noted as closed. The caller's callback runs even when the event is
    // gone, otherwise whoever waits for it would be stuck.
    settings.onClosed = Action(this, [owner, onClosed = std::move(onClosed)] {
        if (MapSimpleEvent* live = owner.Get()) live->StateController().OnTutorialPopupClosed();
        onClosed();
    });
    settings.translator = Translator(eventId);
    settings.startIndex = startPage;
    FillCommon(event, settings);
    return FrameworkUi().OpenCommon<events_ui::CommonTutorialPopupVc>(std::move(settings), animated);
}

// Shared body of the win and lose popups; `win` selects the content path, the screen id and the
// texts. False means that nothing opened, and the callbacks have then not been run from here.
bool SubControllerUi::OpenFinish(MapSimpleEvent& event, bool win, const std::string& placement, Action onOpen,
                                 Action onClosed, bool animated) {
    const MapSimpleEventBundleData* data = event.Bundle();
    if (!event.IsCanShowFullUi() || !data) return false;
    const std::string& path = win ? data->finishContentWinPath : data->finishContentLosePath;
    // An event may have content for one result only: an empty path opens no bundle and ends in
    // false.
    const BundlePtr bundle = path.empty() ? nullptr : OpenResources(event);
    if (!bundle) return false;
    ui::Element content = MapSimplePopupContents::ElementOf(bundle->LoadTemplate(path));
    bundle->Unload();
    if (!content) return false;

    const uint32_t eventId = event.EventId();
    events_ui::CommonFinishPopupSettings settings;
    settings.screenId = std::string(win ? Screens::FinishWin : Screens::FinishLose);
    settings.localizedTitle = Text(eventId, win ? Keys::FinishWinTitle : Keys::FinishLoseTitle);
    settings.localizedText = Text(eventId, win ? Keys::FinishWinText : Keys::FinishLoseText);
    settings.localizedButton = Text(eventId, win ? Keys::FinishWinButtonOk : Keys::FinishLoseButtonOk);
    // Only a lost event shows the elapsed timer, so the timer's text is filled for it alone.
    settings.addTimerElapsed = !win;
    if (!win) settings.localizedTimer = Text(eventId, Keys::FinishLoseTimer);
    // Passed on without a note to the state controller, unlike the tutorial and reward popups; any
    // tracking of this popup is up to the caller's callbacks.
    settings.onOpen = std::move(onOpen);
    settings.onClosed = std::move(onClosed);
    settings.onButtonPressed = ClickSound();
    settings.popupContentTemplate = std::move(content);
    settings.openPlacement = placement;
    FillCommon(event, settings);
    return FrameworkUi().OpenCommon<events_ui::CommonFinishPopupVc>(std::move(settings), animated);
}

bool SubControllerUi::OpenFinishPopupWin(MapSimpleEvent& event, const std::string& placement, Action onOpen,
                                         Action onClosed, bool animated) {
    return OpenFinish(event, true, placement, std::move(onOpen), std::move(onClosed), animated);
}

bool SubControllerUi::OpenFinishPopupLose(MapSimpleEvent& event, const std::string& placement, Action onOpen,
                                          Action onClosed, bool animated) {
    return OpenFinish(event, false, placement, std::move(onOpen), std::move(onClosed), animated);
}

bool SubControllerUi::OpenRewardPopup(MapSimpleEvent& event, const std::string& placement,
                                      std::optional<uint32_t> awardId,
                                      const std::vector<MapSimpleEventBalanceReward>& rewards, events::RewardsHold hold,
                                      Action onOpen, Action onClosed, bool animated, int32_t startPage) {
    const MapSimpleEventBundleData* data = event.Bundle();
    if (!event.IsCanShowFullUi() || !data || data->rewardsPath.empty()) return false;
    const BundlePtr bundle = OpenResources(event);
    if (!bundle) return false;
    const auto asset = bundle->LoadSettings<MapEventRewardsSliderPagesScriptable>(data->rewardsPath);
    // The lambda lets the composer ask whether the bundle holds a template of a given name, so the
    // bundle has to stay open through this call and the loop below. Without the asset the list is
    // empty and the method ends in false after unloading.
    const std::vector<events_ui::CommonEventRewardPage> pages =
        asset ? events_ui::ComposeRewardPages(
                    *asset, awardId, rewards,
                    [&](const std::string& name) { return bundle->LoadTemplate(name) != nullptr; })
              : std::vector<events_ui::CommonEventRewardPage>();
    const uint32_t eventId = event.EventId();
    events_ui::CommonRewardPopupSettings settings;
    // Each branch adds one entry to both lists, so entry i of specificPagesObjects belongs to
    // template i. An award page followed by an amount page of 50 gives two templates and two
    // objects: the award's own value, then the localized text for 50. A new kind of page must also
    // add to both.
    for (const events_ui::CommonEventRewardPage& page : pages) {
        if (page.isAward) {
            settings.pagesTemplates.push_back(MapSimplePopupContents::ElementOf(bundle->LoadTemplate(page.name)));
            settings.specificPagesObjects.emplace_back(page.value);
        } else {
            // An amount page hands its value to the template as well, while an award page's
            // template is built without it.
            settings.pagesTemplates.push_back(
                MapSimplePopupContents::ElementOf(bundle->LoadTemplate(page.name), page.value));
            settings.specificPagesObjects.emplace_back(_texts.GetAmountLocalized(eventId, page.value, true));
        }
    }
    // The templates have been turned into elements by now, and unloading before the empty check
    // covers both outcomes.
    bundle->Unload();
    if (pages.empty()) return false;

    settings.screenId = std::string(Screens::Reward);
    settings.localizedTitle = Text(eventId, Keys::RewardsTitle);
    settings.localizedButtonNext = Text(eventId, Keys::RewardsButtonNext);
    settings.localizedButtonDone = Text(eventId, Keys::RewardsButtonOk);
    // Noted like the tutorial: the screen it stands over closes with the event, and it must not stay behind.
    const Ref<MapSimpleEvent> owner(&event);
    // The state controller is told before the caller, here and on closing. The caller's callbacks
    // do not depend on the event still being there.
    settings.onOpen = Action(this, [owner, onOpen = std::move(onOpen)] {
        if (MapSimpleEvent* live = owner.Get()) live->StateController().OnRewardPopupOpen();
        onOpen();
    });
    settings.onClosed = Action(this, [owner, onClosed = std::move(onClosed)] {
        if (MapSimpleEvent* live = owner.Get()) live->StateController().OnRewardPopupClosed();
        onClosed();
    });
    settings.translator = Translator(eventId);
    settings.hold = hold;
    settings.startIndex = startPage;
    settings.openPlacement = placement;
    FillCommon(event, settings);
    // Placed after all the early returns, so a missing package or an empty page list makes no
    // sound.
    _sounds.PlaySound(eventId, MapCommonSoundPlacement::lo_win);
    // The framework's own answer: a refused popup never closes, so the caller must not wait for it.
    return FrameworkUi().OpenCommon<events_ui::CommonRewardPopupVc>(std::move(settings), animated);
}

void SubControllerUi::CloseFinishPopup() {
    // Win and lose popups share this class, so the one call closes either.
    FrameworkUi().CloseCommon<events_ui::CommonFinishPopupVc>();
}

void SubControllerUi::CloseWelcomePopup(bool openPrevious) {
    // The welcome popup is the one OpenTutorialPopup opens. It is closed by its class, with no
    // event named, as are the finish and reward popups.
    FrameworkUi().CloseCommon<events_ui::CommonTutorialPopupVc>(openPrevious);
}

void SubControllerUi::CloseRewardPopup(bool openPrevious) {
    FrameworkUi().CloseCommon<events_ui::CommonRewardPopupVc>(openPrevious);
}

}  // namespace veltrix::map
