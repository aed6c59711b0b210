/*
 * Opens an event's finish, promo, tutorial and locked gradual-launch popups out of its downloaded
 * Resources package. The usual path is to open the bundle, turn the named templates into UI
 * elements, unload the bundle, fill a settings object and pass it to SubControllerUi::OpenCommon.
 * Finish and promo popups also register the package's theme and texts on the event under
 * EventPackageType::Resources, and take them off again when opening fails. Button and close
 * callbacks hold the event's id and look the event up when they run, since it may have gone by
 * then. Missing finish or plain promo content is reported and costs the event its package, whereas
 * a missing gradient block or locked popup is passed over silently.
 */
#include "liveops/preparation/popups/PreparationPopups.h"

#include <algorithm>

#include "core/extensions/DateTimeExt.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Engine.h"
#include "liveops/events/EventsController.h"
#include "liveops/events_ui/common/CommonEventsPopupBackgroundController.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/EventPreparationAnalytics.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/popups/PreparationPopupContents.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "liveops/preparation/widgets/EventPreparationWidgets.h"
#include "localization/Localize.h"
#include "localization/rtl/ArabicFixer.h"
#include "sound/SoundEngineSettings.h"
#include "themes/BundleThemesProvider.h"
#include "themes/Palette.h"

namespace veltrix::preparation {
namespace {

using events::EventPackageType;
using localization::Localize;

/// Pictures that only a closed or unopened popup held are let go, so that they do not pile up.
void ReleaseUnreferencedAssets() {
    engine::Sprites::UnloadUnused();
}

// Outlives a single popup: OpenFinishWinPopup writes the award id here, and FirstAwardId hands it
// to callers that have no access to the event's configuration.
struct Statics {
    std::optional<uint32_t> firstAwardId;
};

Statics& State_() {
    return Engine::State<Statics>();
}

constexpr std::string_view kStartScreen = "g_startscreen";
// Serves twice: as the screen id of both promo popups, and as the placement passed to the event
// screen when Play opens it.
constexpr std::string_view kPromoScreenId = "g_promo_popup";

/// Reports a missing asset and drops the package, so that it is fetched again.
void ReportMissing(PreparationEvent& event, const std::string& name) {
    PackagesController& packages = event.Packages();
    const std::optional<events::MasterConfigEventPackage> package =
        packages.GetDownloadedPackage(EventPackageType::Resources);
    // With no downloaded package there is nothing to blame or drop, so the miss goes unreported.
    // This also makes a second call for the same package harmless once the first has removed it.
    if (!package) return;
    EventPreparationAnalytics::GameHandledException(*package, events::ExceptionReason::no_data, name,
                                                    "event_id:" + std::to_string(event.EventId()));
    // The report above needs the package's details, so removal comes last. Later OpenResources
    // calls find no downloaded package and return null until one is there again.
    packages.RemovePackage(*package);
}

/// The popup block that the path names: a content template, or a finish block's settings; none, reported, when it
/// is missing or of another kind.
ui::Element LoadContent(PreparationEvent& event, const Bundle& bundle, const std::string& path) {
    // The builders must be known to the engine before PopupContent turns a template into an
    // element, so registration comes before the first load.
    PreparationPopupTemplates::Register();
    ui::Element content;
    // A template is tried first and finish-block settings second, under the same path. An empty
    // path skips both look-ups and falls through to the report. A template that loads but has an
    // unknown builder also ends there, because the settings branch is not tried after it.
    if (const auto source = path.empty() ? nullptr : bundle.LoadTemplate(path)) {
        content = PreparationPopupTemplates::PopupContent(*source);
    } else if (const auto block =
                   path.empty() ? nullptr : bundle.LoadSettings<EventPreparationFinishContentSettings>(path)) {
        // The sprite is taken while the bundle is still open, as callers unload it soon after. The
        // block gets a faint gold halo of 0.16 opacity, whatever the event's theme says.
        content = PreparationPopupTemplates::FinishBlock(bundle.LoadSprite(block->picture), block->height, block->award,
                                                         palette::kGold.WithAlpha(0.16f));
    }
    if (!content) ReportMissing(event, path);
    return content;
}

/// The event's own text of the key, none when its files lack it or leave it empty: the game's do not stand in.
std::optional<std::string> TryOwnText(uint32_t eventId, const std::string& key) {
    events::EventsController* events = events::EventsController::Instance();
    const std::optional<std::string> text =
        events ? events->Localization().GetTranslation(key, kEventTypeId, eventId, false, false) : std::nullopt;
    // An empty string counts as no text, so a key that is present but blank gives the same result
    // as an absent one.
    return text && !text->empty() ? text : std::nullopt;
}

/// The event's own text of the key, the game's behind it; unshaped, as the popups' labels shape Arabic themselves.
template <class... Args>
std::string EventText(uint32_t eventId, const std::string& key, const Args&... args) {
    events::EventsController* events = events::EventsController::Instance();
    const std::optional<std::string> text =
        events ? events->Localization().GetTranslation(key, kEventTypeId, eventId, false, true) : std::nullopt;
    // Missing everywhere, it goes to the game's look-up, which reports it.
    if (!text) return Localize(key, args...);
    // Without arguments the text is returned as it is, so braces in a translation stay literal and
    // are not read as placeholders.
    if constexpr (sizeof...(Args) == 0) {
        return *text;
    } else {
        try {
            return engine::Format(*text, args...);
        } catch (const std::invalid_argument&) {
            // A translation whose placeholders do not fit the arguments is shown raw, so one bad
            // string cannot stop the popup from opening.
            return *text;
        }
    }
}

// The cast of a null top window gives null, so an empty window stack counts as "not on top" and
// needs no separate check. Classes derived from T match as well.
template <class T>
bool IsTop(ui::IWindowsManager& windows) {
    return dynamic_cast<T*>(windows.GetTop()) != nullptr;
}

}  // namespace

/// The shared settings that one finish popup keeps registered, and its block.
struct PreparationPopups::Loaded {
    // LoadFinish hands this over only when all four parts are present, so OpenFinish uses them
    // without checking again.
    ui::Element content;
    localization::LocalizationFilesPtr texts;
    events_ui::EventThemesProviderPtr themes;
    sound::SoundEngineSettingsPtr sounds;
};

void PreparationPopups::Attach(EventPreparationController& controller) {
    auto popups = std::make_shared<PreparationPopups>(controller);
    // The controller's features outlive its screens, which hold the popups only to call them.
    controller.Screens().SetPopups(popups.get());
    controller.AddFeature<PreparationPopups>(std::move(popups));
}

// Null when no Resources package is downloaded, when the package framework is absent, or when the
// bundle does not open. Callers take what they need from the bundle and then unload it themselves.
BundlePtr PreparationPopups::OpenResources(PreparationEvent& event) {
    PackagesController& packages = event.Packages();
    const std::optional<events::MasterConfigEventPackage> package =
        packages.GetDownloadedPackage(EventPackageType::Resources);
    events::SubControllerPackages* framework = packages.Framework();
    return package && framework
               ? framework->OpenBundle(EventPackageType::Resources, package->packageId, event.EventId())
               : nullptr;
}

// Empty until a win popup has been attempted, and again after an attempt for an event without
// awards.
std::optional<uint32_t> PreparationPopups::FirstAwardId() {
    return State_().firstAwardId;
}

std::pair<bool, int32_t> PreparationPopups::GetPopupsOverrideSettings() const {
    return _controller.Screens().GetPopupsOverrideSettings();
}

// Writes the sorting fields along with the analytics and sound ones, so a caller that wants its
// own sorting must set it after this call, as the locked gradual-launch popup does. Only the
// gradient promo passes false for `withAdditions`.
void PreparationPopups::FillCommon(PreparationEvent& event, events_ui::CommonPopupSettingsBase& settings,
                                   bool withAdditions) {
    settings.analyticsEventMeta = event.AnalyticsMeta();
    settings.segment = event.EventData().Fields().contentSegment;
    if (withAdditions) settings.additions = event.GetAdditions();
    std::tie(settings.isOverrideSorting, settings.sortingIndex) = GetPopupsOverrideSettings();
    const uint32_t eventId = event.EventId();
    settings.soundClick = Action(this, [this, eventId] { _controller.Sounds().PlayClickSound(eventId); });
}

// Looks at the topmost window alone, so a finish or tutorial popup lying under another window does
// not block. The event screen blocks on request: a lose popup must not cover it, while a win popup
// may open there.
bool PreparationPopups::IsTopBlocking(bool blockOnEventScreen) const {
    ui::IWindowsManager* windows = events_ui::SubControllerUi::Instance().GetWindowsManager();
    // Without a windows manager nothing can be shown, so the answer is "blocked" and the caller
    // gives up.
    if (!windows) return true;
    if (IsTop<events_ui::CommonFinishPopupVc>(*windows) || IsTop<events_ui::CommonTutorialPopupVc>(*windows))
        return true;
    return blockOnEventScreen && IsTop<EventPreparationScreenController>(*windows);
}

// Finish popups.

events_ui::CommonFinishPopupSettings PreparationPopups::FinishSettings(bool win, uint32_t eventId) {
    // Win and lose share one layout and differ in title and text. The lose variant alone carries
    // the elapsed timer and its caption, as it tells the player that time is up.
    events_ui::CommonFinishPopupSettings settings;
    settings.localizedTitle = EventText(eventId, win ? "um_holiday_finish_title" : "um_holiday_title");
    settings.localizedText = EventText(eventId, win ? "um_holiday_finish_text" : "um_holiday_completed_time_is_up");
    settings.localizedButton = EventText(eventId, "um_holiday_ok");
    settings.addTimerElapsed = !win;
    if (!win) settings.localizedTimer = EventText(eventId, "um_holiday_completed_title");
    return settings;
}

// TutorialSettings and this method fill in only texts and fixed values; content, callbacks and the
// common fields are added by the method that opens the popup.
events_ui::CommonPromoPopupSettings PreparationPopups::PromoSettings(DateTime finish, uint32_t eventId) {
    events_ui::CommonPromoPopupSettings settings;
    settings.screenId = std::string(kPromoScreenId);
    settings.eventType = kEventTypeId;
    settings.localizedTitle = EventText(eventId, "um_holiday_title");
    settings.localizedText = EventText(eventId, "um_holiday_promo_popup_text");
    settings.localizedPlayButton = EventText(eventId, "um_holiday_play_now");
    settings.localizedOkButton = EventText(eventId, "um_holiday_ok");
    // The timer takes localization keys rather than finished texts, one per unit from days to
    // seconds, unlike the title and buttons above, which are resolved here.
    settings.timer = {.finishDateTime = finish,
                      .locDKey = "um_holiday_timer_d",
                      .locHKey = "um_holiday_timer_h",
                      .locMKey = "um_holiday_timer_m",
                      .locSKey = "um_holiday_timer_s"};
    return settings;
}

events_ui::CommonTutorialPopupSettings PreparationPopups::TutorialSettings(uint32_t eventId) {
    events_ui::CommonTutorialPopupSettings settings;
    settings.localizedTitle = EventText(eventId, "um_holiday_tutorial_title");
    settings.localizedButtonNext = EventText(eventId, "um_holiday_tutorial_continue");
    settings.localizedButtonDone = EventText(eventId, "um_holiday_ok");
    // The translator holds the id by value and resolves a key when the popup asks for it, so it
    // stays usable after this method returns and does not depend on the event object.
    settings.translator = [eventId](const std::string& key) { return EventText(eventId, key); };
    return settings;
}

// Gathers everything a finish popup needs before anything is registered on the event, so a failure
// here leaves the event's settings as they were. A missing asset is reported through
// ReportMissing, which also drops the package; absent resources data or a bundle that does not
// open just gives an empty result.
std::optional<PreparationPopups::Loaded> PreparationPopups::LoadFinish(PreparationEvent& event,
                                                                       const std::string& contentPath) {
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    if (!data) return std::nullopt;
    const BundlePtr bundle = OpenResources(event);
    if (!bundle) return std::nullopt;
    Loaded loaded;
    // Content comes first because it has no substitute: without a block there is no popup, and the
    // texts, theme and sounds need not be read.
    loaded.content = LoadContent(event, *bundle, contentPath);
    if (!loaded.content) return std::nullopt;
    loaded.texts = localization::LocalizationTextFiles::Load(*bundle, data->LocalizationTextFilesPath);
    if (!loaded.texts) {
        ReportMissing(event, data->LocalizationTextFilesPath);
        return std::nullopt;
    }
    loaded.themes = themes::BundleThemesProvider::Load(*bundle, data->ThemesProviderPath);
    if (!loaded.themes) {
        ReportMissing(event, data->ThemesProviderPath);
        return std::nullopt;
    }
    loaded.sounds = sound::SoundEngineSettingsScriptable::Load(*bundle, data->SoundEngineSettingsPath);
    if (!loaded.sounds) {
        ReportMissing(event, data->SoundEngineSettingsPath);
        return std::nullopt;
    }
    // What was loaded keeps its content; the bundle itself is not needed any more.
    bundle->Unload();
    return loaded;
}

bool PreparationPopups::OpenFinishWinPopup(PreparationEvent& event, Action onClosed) {
    return OpenFinish(event, true, std::move(onClosed));
}

bool PreparationPopups::OpenFinishLosePopup(PreparationEvent& event, Action onClosed) {
    return OpenFinish(event, false, std::move(onClosed));
}

// Loads, registers the shared settings, opens, then tells the event that the popup is open. The
// settings go in before the popup's texts are looked up, because EventText reads them through the
// event's localization. From there they live until the popup closes, or are removed below if it
// does not open.
bool PreparationPopups::OpenFinish(PreparationEvent& event, bool win, Action onClosed) {
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    if (!data) return false;
    std::optional<Loaded> loaded = LoadFinish(event, win ? data->FinishContentWinPath : data->FinishContentLosePath);
    if (!loaded) return false;
    event.AddThemeLocalizationAndSoundSettings(loaded->themes, loaded->texts, loaded->sounds,
                                               EventPackageType::Resources);

    const uint32_t eventId = event.EventId();
    // Captures the id rather than the event, because the event may disappear from the controller
    // while the popup is up. In that case its part is skipped, but the caller's `onClosed` still
    // runs.
    const Action closed(this, [this, eventId, win, onClosed] {
        if (PreparationEvent* live = _controller.GetEvent(eventId)) {
            live->RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
            win ? live->FinishWinPopupClosed() : live->FinishLosePopupClosed();
        }
        onClosed();
        // Comes after the caller's callback, so that pictures which that callback puts to use
        // count as referenced and are kept.
        ReleaseUnreferencedAssets();
    });

    bool opened = false;
    if (win) {
        // The win overload makes its own blocking check and stores the first award. The lose popup
        // is built here instead, with the stricter check that also refuses to cover the event
        // screen.
        opened = OpenFinishWinPopup(event, std::move(loaded->content), std::string(kStartScreen), {}, closed);
    } else if (!IsTopBlocking(true)) {
        events_ui::CommonFinishPopupSettings settings = FinishSettings(false, eventId);
        settings.openPlacement = kStartScreen;
        settings.onClosed = closed;
        settings.popupContentTemplate = std::move(loaded->content);
        FillCommon(event, settings, true);
        opened = events_ui::SubControllerUi::Instance().OpenCommon<events_ui::CommonFinishPopupVc>(std::move(settings));
    }
    if (!opened) {
        // Undoes the registration made above, since `closed` will not run for a popup that did not
        // open. Leaving the settings in place would keep the package's theme, texts and sounds
        // active with no popup to end them.
        event.RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
        ReleaseUnreferencedAssets();
        return false;
    }
    win ? event.FinishWinPopupOpened() : event.FinishLosePopupOpened();
    return true;
}

// Opens a win popup around ready content. It neither registers nor removes theme, texts or sounds,
// so the caller must have them in place and clean up after a false result, as OpenFinish does.
bool PreparationPopups::OpenFinishWinPopup(PreparationEvent& event, ui::Element content, const std::string& placement,
                                           Action onButtonPressed, Action onClosed) {
    if (IsTopBlocking(false)) return false;
    // The first of the lowest value, in the configuration's order; a configuration without awards names none.
    const auto& awards = event.Config().awards;
    // With awards valued 5, 2 and 2, the second one is taken, because min_element keeps the first
    // of equals. An empty list gives the end iterator, which must be tested before `awardId` is
    // read, as the next line does.
    const auto lowest = std::ranges::min_element(awards, {}, &events::MasterConfigEventAward::value);
    // Stored before the popup opens, so that code asking FirstAwardId while the popup is being
    // built gets this event's award and not the one from an earlier popup.
    State_().firstAwardId = lowest == awards.end() ? std::nullopt : std::optional<uint32_t>(lowest->awardId);

    events_ui::CommonFinishPopupSettings settings = FinishSettings(true, event.EventId());
    settings.openPlacement = placement;
    settings.onButtonPressed = std::move(onButtonPressed);
    settings.onClosed = std::move(onClosed);
    settings.popupContentTemplate = std::move(content);
    FillCommon(event, settings, true);
    return events_ui::SubControllerUi::Instance().OpenCommon<events_ui::CommonFinishPopupVc>(std::move(settings));
}

// Promo popups.

bool PreparationPopups::TryAddThemesAndLocalization(PreparationEvent& event) {
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    if (!data) return false;
    if (!event.HasSettings(SettingsType::Theme, EventPackageType::Resources)) {
        const BundlePtr bundle = OpenResources(event);
        const auto themes = bundle ? themes::BundleThemesProvider::Load(*bundle, data->ThemesProviderPath) : nullptr;
        if (!themes) return false;
        event.AddThemeSettings(themes, EventPackageType::Resources);
    }
    return event.Packages().TryAddLocalizationSettings(EventPackageType::Resources);
}

// All or nothing: a single missing colour discards those that were found and returns the default
// set, so a popup does not mix theme colours with defaults. The missing names are collected first
// and go out in one report.
EventPreparationPromoColors PreparationPopups::GetPromoPopupColors(PreparationEvent& event,
                                                                   const EventPreparationGradientSettings* gradient) {
    EventPreparationPromoColors colors;
    std::string error;
    if (!TryAddThemesAndLocalization(event)) {
        error = "themes_provider_null";
    } else {
        std::vector<std::string> missing;
        // Both fallbacks are off, so a colour that the event's own theme lacks shows up as missing
        // instead of being quietly filled from another theme.
        const events_ui::ThemeLookup own{.globalFallback = false, .otherFallback = false};
        const std::pair<const char*, Color EventPreparationPromoColors::*> keys[] = {
            {"gradient_top", &EventPreparationPromoColors::top},
            {"gradient_bottom", &EventPreparationPromoColors::bottom},
            {"button_shadow", &EventPreparationPromoColors::buttonShadow}};
        // The short name serves both as the suffix of the theme key and as the label in the
        // report: "gradient_top" is looked up as "um_event_preparation_promopopup_gradient_top".
        for (const auto& [name, field] : keys) {
            const std::optional<Color> color =
                _controller.Themes().GetColor(event.EventId(), std::string("um_event_preparation_promopopup_") + name,
                                              own, static_cast<uint32_t>(EventPackageType::Resources));
            if (color) {
                colors.*field = *color;
            } else {
                missing.emplace_back(name);
            }
        }
        if (gradient && !gradient->GradientPoints.empty()) {
            for (size_t i = 0; i < gradient->GradientPoints.size(); ++i) {
                const EventPreparationGradientPoint& entry = gradient->GradientPoints[i];
                // The point is added before the key is checked, so the result has as many stops as
                // the configuration, in the same order. A stop whose colour is missing is named by
                // its index: if the second one fails, the report says "gradient_color_1".
                ui::QuilGradientPoint& point = colors.points.emplace_back();
                // A stop without a key stays a default one.
                if (entry.ColorKey.empty()) continue;
                point.position = entry.Position;
                if (const std::optional<Color> color = _controller.Themes().GetColor(
                        event.EventId(), entry.ColorKey, own, static_cast<uint32_t>(EventPackageType::Resources))) {
                    point.color = *color;
                } else {
                    missing.push_back("gradient_color_" + std::to_string(i));
                }
            }
        }
        if (!missing.empty()) {
            error = "promo popup. has no values for: ";
            // Joins the names with commas and no trailing one, for example
            // "gradient_top,button_shadow".
            for (size_t i = 0; i < missing.size(); ++i) error += (i ? "," : "") + missing[i];
        }
    }
    if (error.empty()) return colors;
    EventPreparationAnalytics::GameHandledException(
        EventPackageType::Resources, events::ExceptionReason::invalid_value,
        "CommonEventThemesProviderSimpleScriptableStrings",
        "event_id:" + std::to_string(event.EventId()) + ". error: " + error);
    return {};
}

// Returns the opened window, or null when there is no data, the package asks for no promo popup,
// or opening fails. The callbacks are moved into the chosen opener, so they cannot be used here
// afterwards.
ui::IWindowController* PreparationPopups::OpenPromoPopup(PreparationEvent& event, const std::string& placement,
                                                         Action onOpen, Action onClosed, bool animated) {
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    if (!data) return nullptr;
    using enum EventPreparationPromoPopupType;
    bool opened = false;
    switch (data->promoPopupType) {
        // Leaves before anything is loaded or registered, so the clean-up below is not needed on
        // this path.
        case None: return nullptr;
        case Default:
        case DefaultWithCloseButton:
            opened = OpenPromoPlain(event, *data, placement, std::move(onOpen), std::move(onClosed), animated,
                                    data->promoPopupType == DefaultWithCloseButton);
            break;
        case WithGradientAndCloseButton:
        case WithGradient:
            opened = OpenPromoWithGradient(event, *data, placement, std::move(onOpen), std::move(onClosed), animated,
                                           data->promoPopupType == WithGradientAndCloseButton);
            break;
    }
    if (!opened) {
        // An opener can fail after TryAddThemesAndLocalization has registered settings, so they
        // are taken off here for both kinds. Because of this the openers themselves can simply
        // return false.
        event.RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
        ReleaseUnreferencedAssets();
        return nullptr;
    }
    EventsDataController& module = _controller.Storage().Module();
    // The "shown" mark is set only after the popup has opened, so a failed attempt does not use it
    // up. It is kept twice, once for the whole module and once for this event, and both are saved.
    // The existing module flags are preserved by the OR.
    module.SetAdditionalFlags(module.AdditionalFlags() | ModuleFlags::IsPromoPopupShown);
    event.EventData().SetFlag(EventFlags::IsPromoPopupShown);
    event.EventData().Save();
    module.Save();
    // The popup just pushed is on top.
    return events_ui::SubControllerUi::Instance().GetWindowsManager()->GetTop();
}

namespace {

/// Play hands over to the event screen, which registers its own settings; the other buttons let them go.
template <class TSettings>
void SetPromoButtons(TSettings& settings, EventPreparationController& controller, Object* owner, uint32_t eventId) {
    settings.localizedPlayButton = EventText(eventId, "um_holiday_play_now");
    settings.localizedOkButton = EventText(eventId, "um_holiday_ok");
    // Checks the event again at the press, since the popup may have stayed open past the event's
    // end; in that case Play does nothing more. The onboarding hears of the click before the event
    // screen opens.
    settings.onPlayPressed = Action(owner, [&controller, eventId] {
        PreparationEvent* event = controller.GetEvent(eventId);
        if (!event) return;
        event->Onboarding().PromoPopupClick();
        controller.Ui().OpenEventScreen(eventId, std::string(kPromoScreenId));
    });
    // One action serves both OK and Close. Unused assets are released even when the event has
    // gone, as that step does not depend on it.
    const Action release(owner, [&controller, eventId] {
        if (PreparationEvent* live = controller.GetEvent(eventId)) {
            live->RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
        }
        ReleaseUnreferencedAssets();
    });
    settings.onOkPressed = release;
    settings.onClosePressed = release;
}

}  // namespace

bool PreparationPopups::OpenPromoPlain(PreparationEvent& event, const EventPreparationData& data,
                                       const std::string& placement, Action onOpen, Action onClosed, bool animated,
                                       bool closeButton) {
    const BundlePtr bundle = OpenResources(event);
    if (!bundle) return false;
    // The content is mandatory here, and a missing one is reported and drops the package, in
    // contrast to the gradient popup, which opens without its block.
    ui::Element content = LoadContent(event, *bundle, data.PromoContentPath);
    bundle->Unload();
    if (!content || !TryAddThemesAndLocalization(event)) return false;

    events_ui::CommonPromoPopupSettings settings =
        PromoSettings(event.DatesClock().ToLocal(event.FinishEventStrategy().FinishTime()), event.EventId());
    SetPromoButtons(settings, _controller, this, event.EventId());
    settings.onOpen = std::move(onOpen);
    settings.onClosed = std::move(onClosed);
    settings.popupContentTemplate = std::move(content);
    settings.openPlacement = placement;
    settings.needCloseButton = closeButton;
    FillCommon(event, settings, true);
    return events_ui::SubControllerUi::Instance().OpenCommon<events_ui::CommonPromoPopupVc>(std::move(settings),
                                                                                            animated);
}

bool PreparationPopups::OpenPromoWithGradient(PreparationEvent& event, const EventPreparationData& data,
                                              const std::string& placement, Action onOpen, Action onClosed,
                                              bool animated, bool closeButton) {
    using enum EventPreparationPromoPopupWithGradientContentType;
    const auto kind = data.promoPopupWithGradientContentType;
    ui::Element content;
    ui::Element background;
    // A bundle that does not open is not yet a failure: both blocks stay empty, and the popup can
    // still open if the event's theme is already registered. TryAddThemesAndLocalization below
    // makes that decision.
    if (const BundlePtr bundle = OpenResources(event)) {
        // A missing block or background is left out; the popup opens without it.
        PreparationPopupTemplates::Register();
        const auto load = [&](const std::string& path) { return path.empty() ? nullptr : bundle->LoadTemplate(path); };
        // The package's settings say which blocks to use. ContentAndBackground passes both tests,
        // Content and Background one each, and any other value leaves both blocks empty.
        if (kind == Content || kind == ContentAndBackground) {
            if (const auto source = load(data.PromoWithGradientContentPath)) {
                content = PreparationPopupTemplates::PopupContent(*source);
            }
        }
        if (kind == Background || kind == ContentAndBackground) {
            if (const auto source = load(data.PromoWithGradientBackgroundPath)) {
                background = PreparationPopupTemplates::PromoBackground(*source, event.EventId());
            }
        }
        bundle->Unload();
    }
    if (!TryAddThemesAndLocalization(event)) return false;
    // Must follow the registration above, as the colours are read from the theme it adds. If some
    // are missing the result is the default set, and the popup still opens with it.
    EventPreparationPromoColors colors = GetPromoPopupColors(event, &data.promoPopupGradientSettings);

    events_ui::CommonPromoPopupWithGradientSettings settings;
    settings.screenId = std::string(kPromoScreenId);
    settings.localizedTitle = EventText(event.EventId(), "um_holiday_title");
    settings.localizedText = EventText(event.EventId(), "um_holiday_promo_popup_text");
    SetPromoButtons(settings, _controller, this, event.EventId());
    settings.onOpen = std::move(onOpen);
    settings.onClosed = std::move(onClosed);
    settings.gradientColorTop = colors.top;
    settings.gradientColorBottom = colors.bottom;
    settings.buttonShadowColor = colors.buttonShadow;
    settings.gradientPoints = std::move(colors.points);
    settings.gradientAngle = data.promoPopupGradientSettings.Angle;
    settings.popupContentTemplate = std::move(content);
    settings.popupBackgroundTemplate = std::move(background);
    settings.openPlacement = placement;
    settings.needCloseButton = closeButton;
    // False leaves `additions` unfilled for this popup, unlike the others in this class.
    FillCommon(event, settings, false);
    return events_ui::SubControllerUi::Instance().OpenCommon<events_ui::CommonPromoPopupWithGradientVc>(
        std::move(settings), animated);
}

// Tutorial.

std::optional<std::vector<ui::Element>> PreparationPopups::LoadTutorialPages(PreparationEvent& event,
                                                                             const Bundle& bundle) {
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    if (!data) return std::nullopt;
    // Starts with the default path, which stays in force for LevelsMode::Default and for any mode
    // the switch does not name.
    const std::string* path = &data->TutorialsPath;
    switch (event.EventData().GetLevelsMode()) {
        case LevelsMode::Default: break;
        case LevelsMode::AnyLevel: path = &data->TutorialsAnyLevelPath; break;
        case LevelsMode::ScorePoints: path = &data->TutorialsScorePointsPath; break;
        case LevelsMode::Currency: path = &data->TutorialsCurrencyPath; break;
    }
    const auto pages = event.Packages().GetObjectWithValidation<events_ui::CommonTutorialSliderPagesScriptable>(
        EventPackageType::Resources, *path);
    if (!pages) return std::nullopt;
    std::vector<std::string> missing;
    std::vector<ui::Element> elements = PreparationPopupTemplates::TutorialPages(bundle, *pages, &missing);
    // Missing pages are reported, yet the remaining ones are still used: with one page of three
    // missing, the tutorial shows two.
    for (const std::string& name : missing) ReportMissing(event, name);
    if (elements.empty()) return std::nullopt;
    return elements;
}

ui::Element PreparationPopups::LoadFinishWinContent(PreparationEvent& event, const Bundle& bundle) {
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    // For callers that already hold an open bundle. An empty element means either that the
    // resources data is absent or that LoadContent found nothing, and only the latter is reported.
    return data ? LoadContent(event, bundle, data->FinishContentWinPath) : ui::Element();
}

// Opens and unloads the bundle around the other overload; the elements returned are meant to be
// used after the bundle has been unloaded.
std::optional<std::vector<ui::Element>> PreparationPopups::LoadTutorialPages(PreparationEvent& event) {
    const BundlePtr bundle = OpenResources(event);
    if (!bundle) return std::nullopt;
    std::optional<std::vector<ui::Element>> pages = LoadTutorialPages(event, *bundle);
    bundle->Unload();
    return pages;
}

bool PreparationPopups::OpenTutorialPopup(PreparationEvent& event, Action onClosed) {
    std::optional<std::vector<ui::Element>> pages = LoadTutorialPages(event);
    // Starts at the first page. `onClosed` is passed on only when pages were found, so after a
    // load failure the caller gets false and no callback.
    return pages && OpenTutorialPopup(event, std::move(*pages), 0, std::move(onClosed));
}

bool PreparationPopups::OpenTutorialPopup(PreparationEvent& event, std::vector<ui::Element> pages, int32_t startIndex,
                                          Action onClosed) {
    events_ui::CommonTutorialPopupSettings settings = TutorialSettings(event.EventId());
    settings.pagesTemplates = std::move(pages);
    settings.startIndex = startIndex;
    const uint32_t eventId = event.EventId();
    // The two callbacks below feed the onboarding with the tutorial's opening and its page
    // changes. Both look the event up by id and do nothing once it is gone.
    settings.onOpen = Action(this, [this, eventId] {
        if (PreparationEvent* live = _controller.GetEvent(eventId)) live->Onboarding().OpenTutorial();
    });
    settings.onPageChanged = Callback<int>(this, [this, eventId](int index) {
        if (PreparationEvent* live = _controller.GetEvent(eventId)) live->Onboarding().ChangeTutorialSlide(index);
    });
    settings.onClosed = std::move(onClosed);
    FillCommon(event, settings, true);
    return events_ui::SubControllerUi::Instance().OpenCommon<events_ui::CommonTutorialPopupVc>(std::move(settings));
}

// Gradual launch.

std::string PreparationPopups::GradualTextKey(uint32_t condition, uint32_t target) {
    // A target of one has its own wording. Condition 2 with target 1 gives
    // "um_holiday_gradual_2_popup_text_1lvl", and with target 5 "um_holiday_gradual_2_popup_text".
    return target == 1 ? fmt::format("um_holiday_gradual_{}_popup_text_1lvl", condition)
                       : fmt::format("um_holiday_gradual_{}_popup_text", condition);
}

events_ui::CommonGradualLaunchLockedPopupSettings PreparationPopups::GradualLockedSettings(
    std::tuple<uint32_t, uint32_t, uint32_t> conditionCount, DateTime finish, uint32_t eventId) {
    // The tuple's order is condition, target, actual. All three are plain uint32_t, so swapping
    // two of them would compile and show wrong numbers.
    const auto [condition, target, actual] = conditionCount;
    events_ui::CommonGradualLaunchLockedPopupSettings settings;
    settings.screenId = std::string(events_ui::CommonGradualLaunchLockedPopupVc::kScreenId);
    settings.eventType = kEventTypeId;
    // This popup's texts are the event's own only; the game's strings do not stand in.
    settings.localizedTitle = TryOwnText(eventId, "um_holiday_title").value_or("");
    // The label joins Arabic letters but leaves digits alone: the count takes Eastern ones where the game uses them.
    settings.localizedText = PreparationDigits(EventText(eventId, GradualTextKey(condition, target), target));
    settings.localizedSliderText = EventText(eventId, "um_holiday_gradual_popup_criterion_mask", actual, target);
    settings.localizedOkButton = TryOwnText(eventId, "um_holiday_ok").value_or("");
    // Only the timer is taken from the promo settings, so both popups count down with the same
    // localization keys; the promo's other texts are dropped.
    settings.timer = PromoSettings(finish).timer;
    // The share of the target reached: 3 of 4 gives 0.75. The casts avoid integer division, which
    // would give 0 here, and a target of zero gives an empty slider instead of a division by zero.
    settings.sliderValue = target > 0 ? static_cast<float>(actual) / static_cast<float>(target) : 0;
    settings.buttonShadowThemeKey = "um_event_preparation_locked_popup_button_shadow";
    return settings;
}

bool PreparationPopups::TryOpenGradualLaunchLockedPopup(PreparationEvent& event, const EventPreparationData& data,
                                                        const std::string& placement, Action onOpen, Action onClosed) {
    events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    // An event without a gradual launch has nothing locked, so the result is false and neither
    // callback is called.
    return gradual && TryOpenGradualLaunchLockedPopup(event, data, gradual->GetConditionCount(0), placement,
                                                      std::move(onOpen), std::move(onClosed));
}

bool PreparationPopups::TryOpenGradualLaunchLockedPopup(PreparationEvent& event, const EventPreparationData& data,
                                                        std::tuple<uint32_t, uint32_t, uint32_t> conditionCount,
                                                        const std::string& placement, Action onOpen, Action onClosed) {
    // Loaded without a report: a package without this popup is a package without this popup.
    const BundlePtr bundle = OpenResources(event);
    if (!bundle) return false;
    PreparationPopupTemplates::Register();
    const auto source = data.GradualLaunchLockedPopupContent.empty()
                            ? nullptr
                            : bundle->LoadTemplate(data.GradualLaunchLockedPopupContent);
    ui::Element content = source ? PreparationPopupTemplates::PopupContent(*source) : ui::Element();
    const auto background = data.GradualLaunchLockedPopupBackgroundSettingsPath.empty()
                                ? nullptr
                                : bundle->LoadSettings<events_ui::CommonPopupBackgroundScriptable>(
                                      data.GradualLaunchLockedPopupBackgroundSettingsPath);
    // Its sprites come from the package, so they are taken before the package closes.
    const events_ui::CommonBackgroundSettings backgroundSettings =
        background ? background->Load(*bundle) : events_ui::CommonBackgroundSettings{};
    bundle->Unload();
    if (!content || !TryAddThemesAndLocalization(event) || !background) return false;

    const auto [condition, target, actual] = conditionCount;
    // Condition zero is treated as no condition, so there is nothing to explain to the player and
    // the popup does not open.
    if (condition == 0) return false;
    const uint32_t eventId = event.EventId();
    // GradualLockedSettings resolves these two through EventText, which would fall back to the
    // game's strings. Checking here that the event has its own keeps the popup from opening with
    // foreign wording. The key depends on the target, so the one-level variant is checked
    // separately from the general one.
    const std::optional<std::string> mask = TryOwnText(eventId, "um_holiday_gradual_popup_criterion_mask");
    const std::optional<std::string> pattern = TryOwnText(eventId, GradualTextKey(condition, target));
    if (!mask || !pattern) return false;
    // The popup's window templates are this event's.
    events_ui::SubControllerUi::Instance().SetCurrent(kEventTypeId, eventId);

    events_ui::CommonGradualLaunchLockedPopupSettings settings = GradualLockedSettings(
        conditionCount, event.DatesClock().ToLocal(event.EventData().Fields().finishTime), eventId);
    settings.popupContentTemplate = std::move(content);
    settings.openPlacement = placement;
    settings.fastThemesAccess =
        std::make_shared<events_ui::CommonEventFastThemesAccessSub>(_controller.Themes(), eventId);
    settings.background = backgroundSettings;
    FillCommon(event, settings, true);
    // Above the framework's other popups, whatever the game's own order.
    const events::EventsController* framework = events::EventsController::Instance();
    const events::EventCoreSettings* core = framework ? framework->Settings() : nullptr;
    // These lines replace the sorting that FillCommon has just written, so they must stay after
    // it. The index is one above the framework's: 10 becomes 11, and without core UI settings it
    // is 1.
    settings.isOverrideSorting = core && core->ui && core->ui->IsOverrideSorting();
    settings.sortingIndex = (core && core->ui ? core->ui->SortingIndex() : 0) + 1;
    // Waits for the popup to be really open before recording the progress as shown and subscribing
    // to the event's state, so a failed opening leaves neither behind. The caller's callback runs
    // even if the event is gone.
    settings.onOpen = Action(this, [this, eventId, condition, actual, onOpen] {
        if (PreparationEvent* live = _controller.GetEvent(eventId)) {
            auto& shown = live->EventData().Fields().gradualLaunchShownValues;
            // The map is created on first use. The progress is then stored under its condition,
            // replacing an older value, and saved at once. It is the value the popup was built
            // with, not one read anew on opening.
            if (!shown) shown.emplace();
            (*shown)[condition] = actual;
            live->EventData().Save();
            // Remembered so that the close handler can unsubscribe from the same event object even
            // if the controller no longer returns it by id.
            _gradualEvent = live;
            live->StateChanged.Subscribe({this, &PreparationPopups::OnGradualStateChanged});
        }
        onOpen();
    });
    settings.onClosed = Action(this, [this, onClosed] {
        // The reference may be empty, for example when the event was not found on opening; then
        // there is nothing to unsubscribe from. Clearing it afterwards readies the field for the
        // next popup.
        if (PreparationEvent* live = _gradualEvent.Get()) live->StateChanged.UnsubscribeAll(this);
        _gradualEvent = nullptr;
        onClosed();
    });
    return events_ui::SubControllerUi::Instance().OpenCommon<events_ui::CommonGradualLaunchLockedPopupVc>(
        std::move(settings));
}

void PreparationPopups::OnGradualStateChanged(PreparationEventState state) {
    using enum PreparationEventState;
    // The popup invites the player to unlock an event, which makes no sense once the event has
    // ended or left the configuration. Other state changes leave it open.
    if (state == Finished || state == FullyFinished || state == DisappearedFromConfig) CloseGradualLaunchPopup();
}

// Closes by window type, not by event, so it needs no handle to the popup that was opened.
void PreparationPopups::CloseGradualLaunchPopup() {
    events_ui::SubControllerUi::Instance().CloseCommon<events_ui::CommonGradualLaunchLockedPopupVc>();
}

}  // namespace veltrix::preparation
