/*
 * Connects the game to the live-events framework: a config names the event types, and the facade
 * turns it into type controllers, adapters and registrations with the game's services. Control
 * runs both ways. The app state sender reports started, won and lost levels to the framework, and
 * the framework's start callback comes back through the same sender to launch an event level.
 * Widgets, banners, notifications, deeplinks and achievements each have a small bridge that reads
 * the framework's public API and answers with nothing when that API has gone. Initialization order
 * matters, because the framework is handed plain pointers to objects the facade must already have
 * built.
 */
#include "app/features/EventsCoreFacade.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/modes/EventsCoreGameModeStrategy.h"
#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "engine/assets/Sprites.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IRateUs.h"
#include "game_services/features/IRewardedFacade.h"
#include "game_services/modes/EventsCoreGameData.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/notifications/LocalNotificationScheduler.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "levels/description/JsonLevelsProvider.h"
#include "liveops/banners/BannersSystemsLibrary.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/map/ui/MapSimpleParts.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/ui/screen/PostcardWindows.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/banner/PreparationUiBanners.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "net/client/KNetwork.h"
#include "net/kvr/HashValue.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "platform/utils/IQuilUtils.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/game/popups/providers/EventsCorePopupProviders.h"
#include "storage/LocalStorage.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::app {

using core::ProjectContext;
using game_data::GameMode;
using namespace game_services;

namespace {

// The static sits inside the function, so it is constructed on first use and SetOverride can be
// called during another object's static initialization. The reference lets the same accessor serve
// for reading in Default and for assignment in SetOverride. An empty function means no override.
std::function<EventsCoreFeatureConfig()>& Override() {
    static std::function<EventsCoreFeatureConfig()> make;
    return make;
}

// The framework's numbers for the game's modes and difficulties.
constexpr int32_t kCoreMode = 0;
constexpr int32_t kDailyChallengeMode = 1;
constexpr int32_t kLiveOpsMode = 2;
// The number for modes outside the switch in ToEventsMode. It is still sent to the framework with
// the level report; nothing here holds the report back.
constexpr int32_t kNotCountedMode = -1;
constexpr int32_t kBasicDifficulty = 5;

// Basic is reported as 5 whatever its own enum value is, and every other difficulty keeps its enum
// number. Reordering LevelDifficulty therefore changes what the framework receives for all
// difficulties but Basic.
int32_t ToEventsDifficulty(levels::LevelDifficulty difficulty) {
    const auto value = static_cast<int32_t>(difficulty);
    return difficulty == levels::LevelDifficulty::Basic ? kBasicDifficulty : value;
}

// The three event modes share one number, so the mode alone does not tell the framework which
// event type a level belongs to. CorePostcards and CoreMapsSimple both give 2, for example. A new
// GameMode gives -1 until it gets a case here.
int32_t ToEventsMode(GameMode mode) {
    switch (mode) {
        case GameMode::Default: return kCoreMode;
        case GameMode::DailyChallenge: return kDailyChallengeMode;
        case GameMode::CorePreparation:
        case GameMode::CorePostcards:
        case GameMode::CoreMapsSimple: return kLiveOpsMode;
        default: return kNotCountedMode;
    }
}

// Keeps order and length and does not filter: {Default, DailyChallenge} becomes {0, 1}, an
// uncounted mode would appear as -1, and an empty list stays empty.
std::vector<int32_t> ToEventsModes(const std::vector<GameMode>& modes) {
    std::vector<int32_t> numbers;
    for (const GameMode mode : modes) numbers.push_back(ToEventsMode(mode));
    return numbers;
}

// Copies name and count pairs into the framework's own container, so the result does not depend on
// the lifetime of the game's booster list.
events::EventBoosters ToEventBoosters(const BoostersUsed& boosters) {
    events::EventBoosters result;
    for (const auto& [name, count] : boosters) result[name] = count;
    return result;
}

}  // namespace

// Converts the config entries on each call and keeps their order, so a change to widgetsConfig
// shows only in setups requested afterwards. OnInitialize asks once and stores the answer.
std::vector<widgets::QuilWidgetSetup> EventsCoreSubFeatureBase::GetWidgetsSetup() const {
    std::vector<widgets::QuilWidgetSetup> setups;
    for (const QuilWidgetSetupData& data : widgetsConfig) setups.push_back(data.ToSetup());
    return setups;
}

// The order is fixed as postcards, preparation, maps, and OnInitialize registers the types and
// builds their controllers in that order. An unset slot is skipped, so callers never meet a null.
std::vector<const EventsCoreSubFeatureBase*> EventsCoreFeatureConfig::SubFeatures() const {
    std::vector<const EventsCoreSubFeatureBase*> features;
    for (const auto& feature : {postcardsFeatureConfig, preparationFeatureConfig, mapsSimpleFeatureConfig}) {
        // The braced list in the loop holds temporary copies of the shared pointers, but the
        // config's own members keep the objects alive. The raw pointers stay valid only while the
        // config holds those features.
        if (feature) features.push_back(feature.get());
    }
    return features;
}

// Joins the listed modes with the own mode of each sub-feature that asks for it. With
// accountedModes {Default} and only postcards flagged, the result is {Default, CorePostcards}. The
// set drops repeats, so a mode both listed and flagged appears once.
std::set<GameMode> EventsCoreFeatureConfig::AccountedModes() const {
    std::set<GameMode> accounted(accountedModes.begin(), accountedModes.end());
    for (const EventsCoreSubFeatureBase* feature : SubFeatures()) {
        if (feature->accountGameMode) accounted.insert(feature->GameMode());
    }
    return accounted;
}

namespace {

/// The preparation event, type 101: any won level of the ordinary modes counts in its any-level and currency modes.
class EventPreparationFeatureConfig final : public EventsCoreSubFeatureBase {
public:
    EventPreparationFeatureConfig() {
        // One setup a levels mode: its own levels fill the widget after an event level and announce it after a
        // core one; any-level and currency events fill it after any level; points fill it in the ordinary modes.
        using enum game_data::GameMode;
        using widgets::WidgetProviderMode;
        // Fields left out of a setup keep the defaults of QuilWidgetSetupData. That applies to the
        // promo modes of the ScorePoints setup and to the rewarded flag of the Self and
        // ScorePoints setups.
        widgetsConfig = {{.levelMode = events::EventLevelMode::Self,
                          .gameModeForProgressWidget = std::vector{CorePreparation},
                          .gameModeForPromoWidget = std::vector{Default},
                          .gameModeForLockedWidget = std::vector<game_data::GameMode>{},
                          .widgetProviderMode = WidgetProviderMode::CheckGameMode},
                         {.levelMode = events::EventLevelMode::Any,
                          .gameModeForProgressWidget = std::vector{Default, DailyChallenge, CorePreparation},
                          .gameModeForPromoWidget = std::vector{Default, DailyChallenge, CorePreparation},
                          .gameModeForLockedWidget = std::vector<game_data::GameMode>{},
                          .widgetProviderMode = WidgetProviderMode::CheckEventProgress,
                          .enableRewardedForWalletWidget = true},
                         {.levelMode = events::EventLevelMode::ScorePoints,
                          .gameModeForProgressWidget = std::vector{Default, DailyChallenge},
                          .gameModeForLockedWidget = std::vector<game_data::GameMode>{},
                          .widgetProviderMode = WidgetProviderMode::ForceProgress}};
    }

    /// The settings for Android; the game's logo is filled in when the controller is made.
    /// Empty leaves the type out.
    std::optional<preparation::EventPreparationSettings> preparationSettings = preparation::EventPreparationSettings{};
    /// The ordinary modes whose won levels count in the any-level and currency modes; no mode reports points.
    std::vector<game_data::GameMode> gameModesAnyLevels = {game_data::GameMode::Default,
                                                           game_data::GameMode::DailyChallenge};
    // Reaches the controller as an empty list, since ToEventsModes adds nothing of its own. Adding
    // a mode here makes its framework number part of the score points list.
    std::vector<game_data::GameMode> gameModesScorePoints;

    uint32_t EventTypeId() const override { return preparation::kEventTypeId; }
    game_data::GameMode GameMode() const override { return game_data::GameMode::CorePreparation; }
    // A null result keeps the type out of the facade's controller list. The widget setups and the
    // game mode are registered from the config separately, so they do not depend on this result.
    std::unique_ptr<events::IEventTypeController> CreateController(
        const EventsCoreSubFeatureServices& services) const override {
        if (!preparationSettings) return nullptr;
        // Works on a copy because the method is const and the config may be used again. The logo
        // filled in below stays with this controller and does not reach the stored settings.
        preparation::EventPreparationSettings settings = *preparationSettings;
        // The game's logo heads the event's popups whose scene brings no icon of its own.
        if (!settings.appIconForPopups) settings.appIconForPopups = Sprites::Get("menu/logo");
        // The modes are translated here, so the controller deals only in framework numbers: the
        // any-level list {Default, DailyChallenge} arrives as {0, 1}.
        auto controller = std::make_unique<preparation::EventPreparationController>(
            services.appController, services.configController, services.localStorage, std::move(settings),
            ToEventsModes(gameModesAnyLevels), ToEventsModes(gameModesScorePoints), isEnabledByDefault,
            preparation::EventPreparationPromoPopupShowMode::FirstEventOnly);
        // Banners and popups take the finished controller by reference, so they come after its
        // construction. The object lives on the heap, and returning the unique_ptr does not move
        // it, so its address stays the same.
        preparation::PreparationUiBanners::Attach(*controller);
        preparation::PreparationPopups::Attach(*controller);
        return controller;
    }
};

/// The postcard event, type 107: its own levels, or keys won on the ordinary modes' levels.
class PostcardsFeatureConfig final : public EventsCoreSubFeatureBase {
public:
    PostcardsFeatureConfig() {
        // One setup a kind of event: an own-levels card is announced after an ordinary level; a keys card shows its
        // progress after any ordinary level; a universal card is announced as an own-levels one is.
        using enum game_data::GameMode;
        using widgets::WidgetProviderMode;
        // The base for two of the three setups: the universal one is a copy that differs only in
        // its level mode. A change made here therefore reaches both own-levels and universal
        // cards, but not the keys card.
        const QuilWidgetSetupData ownLevels{.levelMode = events::EventLevelMode::Self,
                                            .gameModeForProgressWidget = std::vector{CorePostcards},
                                            .gameModeForPromoWidget = std::vector{Default, DailyChallenge},
                                            .gameModeForLockedWidget = std::vector<game_data::GameMode>{},
                                            .widgetProviderMode = WidgetProviderMode::CheckGameMode};
        QuilWidgetSetupData universal = ownLevels;
        universal.levelMode = events::EventLevelMode::Universal;
        widgetsConfig = {ownLevels,
                         {.levelMode = events::EventLevelMode::Any,
                          .gameModeForProgressWidget = std::vector{Default, DailyChallenge},
                          .gameModeForPromoWidget = std::vector{Default, DailyChallenge},
                          .gameModeForLockedWidget = std::vector<game_data::GameMode>{},
                          .widgetProviderMode = WidgetProviderMode::ForceProgress,
                          .enableRewardedForWalletWidget = true},
                         universal};
    }

    /// The module's settings: the game's click and logo.
    /// Empty leaves the type out.
    std::optional<postcard::PostcardSettingsScriptable> settings =
        postcard::PostcardSettingsScriptable{.appIconForPopups = nullptr, .clickSoundId = "button_click"};

    uint32_t EventTypeId() const override { return postcard::Constants::Common::EventTypeId; }
    game_data::GameMode GameMode() const override { return game_data::GameMode::CorePostcards; }
    // Builds the controller in two stages: the data is filled and moved in, then parts and windows
    // that need a live controller are added. Without settings it returns null, and
    // CreateTypeControllers skips the type.
    std::unique_ptr<events::IEventTypeController> CreateController(
        const EventsCoreSubFeatureServices& services) const override {
        if (!settings) return nullptr;
        postcard::PostcardControllerInitializationData data;
        data.settings = *settings;
        // The game's logo heads the event's popups whose package brings no icon of its own.
        data.settings.appIconForPopups = Sprites::Get("menu/logo");
        // These are plain pointers to services owned elsewhere, so the services have to remain
        // alive as long as the controller uses them.
        data.configController = &services.configController;
        data.appController = &services.appController;
        data.localStorage = &services.localStorage;
        data.quilUtils = &services.quilUtils;
        data.isEnabledByDefault = isEnabledByDefault;
        data.promoPopupShowMode = PromoPopupShowMode();
        // The data is moved into the controller and must not be read after this statement.
        // Anything the controller needs has to be set above.
        auto controller =
            std::make_unique<postcard::PostcardController>(std::move(data), core::ApplicationUtils::OpsSaveDirectory());
        // The parts are made from the controller they are attached to, so the controller has to
        // exist first. The windows are bound after the parts are in place.
        controller->Attach(postcard::PostcardParts::Make(*controller));
        postcard::PostcardWindows::Bind(*controller);
        return controller;
    }

private:
    /// Group "events", key "promo_popup"; without the configuration groups the popup is off.
    static events::EventPromoPopupShowMode PromoPopupShowMode() {
        const auto* groups = ProjectContext::TryGetInstance<game_data::ConfigGroups>();
        if (!groups) return events::EventPromoPopupShowMode::Disabled;
        switch (groups->Events().PromoPopupShowMode()) {
            case game_data::PostcardPromoPopupShowMode::Disabled: return events::EventPromoPopupShowMode::Disabled;
            case game_data::PostcardPromoPopupShowMode::FirstEventOnly:
                return events::EventPromoPopupShowMode::FirstEventOnly;
            case game_data::PostcardPromoPopupShowMode::EveryEvent: return events::EventPromoPopupShowMode::EveryEvent;
        }
        // Reached only when the stored value matches none of the enumerators, for instance a
        // number cast into the enum. Without this line such a value would run off the end of a
        // function that must return something.
        return events::EventPromoPopupShowMode::Disabled;
    }
};

}  // namespace

// Both setups list the same promo modes and give explicitly empty lists for progress and locked
// widgets. They differ only in level mode, Self for the first and Universal for the second.
MapsSimpleFeatureConfig::MapsSimpleFeatureConfig() {
    // The map has only a promo widget: after an ordinary level it points at the map of its kind, own levels or
    // universal ones; after a map level the win screen leads back to the map anyway.
    using enum game_data::GameMode;
    const QuilWidgetSetupData ownLevels{.levelMode = events::EventLevelMode::Self,
                                        .gameModeForProgressWidget = std::vector<game_data::GameMode>{},
                                        .gameModeForPromoWidget = std::vector{Default, DailyChallenge},
                                        .gameModeForLockedWidget = std::vector<game_data::GameMode>{},
                                        .widgetProviderMode = widgets::WidgetProviderMode::ForcePromo};
    QuilWidgetSetupData universal = ownLevels;
    universal.levelMode = events::EventLevelMode::Universal;
    widgetsConfig = {ownLevels, universal};
}

// Follows the same pattern as the postcards: no settings gives null, and the parts are attached
// once the controller they refer to exists. The services are passed as plain pointers and stay
// owned elsewhere.
std::unique_ptr<events::IEventTypeController> MapsSimpleFeatureConfig::CreateController(
    const EventsCoreSubFeatureServices& services) const {
    if (!settings) return nullptr;
    auto controller = std::make_unique<map::MapSimpleController>(
        map::MapSimpleControllerInitializationData{.settings = *settings,
                                                   .configController = &services.configController,
                                                   .appController = &services.appController,
                                                   .localStorage = &services.localStorage,
                                                   .quilUtils = &services.quilUtils,
                                                   .isEnabledByDefault = isEnabledByDefault},
        core::ApplicationUtils::OpsSaveDirectory());
    controller->Attach(map::MapSimpleParts::Make(*controller));
    return controller;
}

// An installed override replaces the whole config and nothing from the defaults is merged in. It
// is called again on each request, so two calls may give different configs. The defaults likewise
// create new feature objects each time, so changing one result leaves the next one untouched.
EventsCoreFeatureConfig EventsCoreFeatureConfig::Default() {
    if (Override()) return Override()();
    EventsCoreFeatureConfig config{.eventsCoreSettings = std::make_shared<events::EventCoreSettings>()};
    // The events' windows reach the Menu and Game scenes through the framework's scene asset.
    config.uiSceneSettings = config.eventsCoreSettings->scene;
    config.postcardsFeatureConfig = std::make_shared<PostcardsFeatureConfig>();
    config.preparationFeatureConfig = std::make_shared<EventPreparationFeatureConfig>();
    config.mapsSimpleFeatureConfig = std::make_shared<MapsSimpleFeatureConfig>();
    return config;
}

// Affects only configs requested after this call; a facade that already took its config keeps it.
// Passing an empty function brings the built-in defaults back.
void EventsCoreFeatureConfig::SetOverride(std::function<EventsCoreFeatureConfig()> make) {
    Override() = std::move(make);
}

// Each event type has exactly one mode, which RequestLevelStart looks up later. On a repeated type
// emplace leaves the map as it was, so the first mode stays and the caller gets the exception. Two
// types may share a mode.
void EventsCoreAppStateSender::AddGameMode(uint32_t eventType, GameMode mode) {
    if (!_modes.emplace(eventType, mode).second) {
        throw std::invalid_argument(fmt::format("Game mode for event type {} is already defined", eventType));
    }
}

// A level without an id is reported with an empty string, so the report still goes out. Mode and
// difficulty are translated to framework numbers first.
void EventsCoreAppStateSender::AnyLevelStarted(const std::optional<std::string>& levelId, GameMode mode,
                                               levels::LevelDifficulty difficulty) {
    _levels.AnyLevelStarted(levelId.value_or(""), ToEventsMode(mode), ToEventsDifficulty(difficulty));
}

void EventsCoreAppStateSender::AnyLevelCompleted(const std::optional<std::string>& levelId, GameMode mode,
                                                 levels::LevelDifficulty difficulty,
                                                 const events::EventsAdditionalData* additionalData) {
    _levels.AnyLevelCompleted(levelId.value_or(""), ToEventsMode(mode), ToEventsDifficulty(difficulty), additionalData);
    // The recount follows the completion report. The adapter is linked by SetLevelsAdapter during
    // initialization, and until then the report is sent without a recount.
    if (_levelsAdapter) _levelsAdapter->RecalculateCompletedLevelsCount();
}

// Unlike a win, a loss triggers no recount, because the number of completed levels has not
// changed.
void EventsCoreAppStateSender::AnyLevelLose(const std::optional<std::string>& levelId, GameMode mode,
                                            levels::LevelDifficulty difficulty,
                                            const events::EventsAdditionalData* additionalData) {
    _levels.AnyLevelLose(levelId.value_or(""), ToEventsMode(mode), ToEventsDifficulty(difficulty), additionalData);
}

// The time is clamped before the cast to unsigned: -3 seconds is reported as 0, where a bare cast
// would turn it into 4294967293.
void EventsCoreAppStateSender::EventLevelCompleted(const events::EventPlayRequest& request, int32_t seconds,
                                                   const BoostersUsed& boosters, const std::any& additionalData) {
    _levels.EventLevelCompleted(request, static_cast<uint32_t>(std::max(seconds, 0)), ToEventBoosters(boosters),
                                additionalData);
}

void EventsCoreAppStateSender::EventLevelLose(const events::EventPlayRequest& request, int32_t seconds,
                                              const BoostersUsed& boosters, const std::any& additionalData) {
    // This call takes the boosters by address, so they need a named local. It lives until the
    // method returns, and the address must not be kept beyond that.
    const events::EventBoosters used = ToEventBoosters(boosters);
    _levels.EventLevelLose(request, static_cast<uint32_t>(std::max(seconds, 0)), &used, additionalData);
}

// Any-level requests are handled first and open an ordinary game, so they need no registered mode.
// Other requests need a mode from AddGameMode and a level from the event's pack. An unregistered
// type throws before any game data is built, while a missing level is treated as a runtime
// condition: the player sees a popup, the error is reported and no game starts.
void EventsCoreAppStateSender::RequestLevelStart(EventPlayRequestPtr request, bool clearData, bool isRestart) {
    if (request->levelMode == events::EventLevelMode::Any) {
        _gameModes.StartGame(GameMode::Default, false, "game_start");
        return;
    }
    const auto mode = _modes.find(request->eventType);
    if (mode == _modes.end()) {
        throw std::invalid_argument(fmt::format("Game mode for event type {} is not defined", request->eventType));
    }
    // The game data shares ownership of the request, so the request outlives the callback that
    // brought it here.
    auto gameData = std::make_shared<EventsCoreGameData>(mode->second, request);
    const std::optional<std::string> text =
        _levels.GetStringFromLevelPack(request->eventType, request->eventId, request->levelId);
    std::optional<levels::LevelData> level;
    // No text, empty text and text that does not parse into the wanted level all leave the level
    // unset, so the three cases share the error branch below.
    if (text && !text->empty()) level = levels::JsonLevelsProvider::TryGetLevel(*text, request->levelId);
    if (!level) {
        // The windows manager is optional here. Without it the popup is skipped, but the error is
        // still reported.
        if (auto* windows = ProjectContext::TryGetInstance<ui::IWindowsManager>()) {
            windows->Open<kit::QuilPopupController>(screens::PopupHelper::CreateSmthWrongPopupData(), true);
        }
        platform::ErrorAnalytics::SendHandledException(
            "EventsCoreAppStateSender", platform::HandledExceptionReason::converting_exception, request->levelId,
            " Level JSON not found for level " + request->levelId);
        return;
    }
    // The level has to be attached before the next statement, which moves the game data away.
    gameData->SetLevelData(std::make_shared<levels::LevelData>(std::move(*level)));
    _gameModes.RequestGameStart(std::move(gameData), clearData, "game_start", isRestart);
}

EventsCoreWidgetsProvider::EventsCoreWidgetsProvider(events::EventsPublicApiUi& api, int32_t defaultPriority)
    : _api(&api), _defaultPriority(defaultPriority) {
    // The subscription is keyed by this object, and Dispose uses the same key to remove it.
    api.TerminateWidgetRequest.Subscribe(this, &EventsCoreWidgetsProvider::OnTerminateWidgetRequest);
}

// Collects the framework's win screen widgets and gives each the priority of its event type. If
// type 107 is registered with priority 30, its widgets get 30, while a type with no entry gets the
// default. An absent API or an unanswered request gives an empty list.
std::vector<WidgetData> EventsCoreWidgetsProvider::GetWidgetsData(GameMode mode) {
    events::EventsPublicApiUi* api = _api.Get();
    if (!api) return {};
    const auto pairs = api->GetWinScreenWidgetsList(static_cast<int32_t>(mode));
    if (!pairs) return {};
    std::vector<WidgetData> result;
    for (const widgets::QuilWidgetDataPair& pair : *pairs) {
        // The loop variable is const, but the analytics data is reached through a pointer, so this
        // writes to the shared object and not to a copy. The number is the game's own enum value,
        // not the one from ToEventsMode.
        if (pair.data && pair.data->analyticsData) pair.data->analyticsData->gameMode = static_cast<int>(mode);
        // The event type is the subsystem part of the widget's id. A pair without data is looked
        // up as type 0 and is still returned, so the receiver has to cope with absent data.
        const uint32_t type = pair.data ? pair.data->id.SubsystemId() : 0;
        const auto priority = _priorities.find(type);
        result.push_back({priority == _priorities.end() ? _defaultPriority : priority->second,
                          std::make_shared<widgets::QuilWidgetDataPair>(pair)});
    }
    return result;
}

// Unsubscribes while the API can still be reached, then drops the pointer. After that
// GetWidgetsData returns an empty list, and a second call finds no API and changes nothing.
void EventsCoreWidgetsProvider::Dispose() {
    if (events::EventsPublicApiUi* api = _api.Get()) api->TerminateWidgetRequest.UnsubscribeAll(this);
    _api = nullptr;
}

// The API object exists before the framework is initialized, so a valid pointer is not enough and
// both state flags are checked too. False means the link was not handled here, either because
// events are not ready or because the framework declined it.
bool EventsCoreDeeplinkController::TryOpenDeeplink(const std::string& link) {
    events::EventsPublicApiEvents* api = _api.Get();
    if (!api || !events::EventsController::IsEnabled() || !events::EventsController::IsInitialized()) return false;
    return api->TryOpenByDeeplink(link);
}

// Rebuilds the whole list on each call from what the framework reports at that moment. No API and
// no answer both end as an empty list.
std::vector<LocalNotificationData> EventsCoreNotificationAdapter::GetNotifications() {
    const events::EventsPublicApiEvents* api = _api.Get();
    const auto entries = api ? api->GetNotifications() : std::nullopt;
    if (!entries) return {};
    std::vector<LocalNotificationData> result;
    for (const events::EventNotificationData& entry : *entries) {
        // Types 101 and 107 have their own priorities, and any other type takes the shared
        // default. A new event type needs a branch here if it is to rank separately.
        const int32_t priority = entry.eventType == 101   ? notification_priority::kEventsCorePreparation
                                 : entry.eventType == 107 ? notification_priority::kEventsCorePostcards
                                                          : notification_priority::kEventsCoreDefault;
        // The UTC reading is the reminder's local clock time, without a zone conversion.
        result.push_back({.priority = priority,
                          .id = static_cast<int32_t>(net::HashValue::Hash(entry.notificationId)),
                          .title = entry.title,
                          .body = entry.text,
                          .largeIcon = "default_icon",
                          .timeToShow = DateTime::FromUnixSeconds(entry.timeUnixSec)});
    }
    return result;
}

EventsAchievementSource::EventsAchievementSource(events::EventsPublicApiEvents& api) : _api(&api) {
    // The framework's events carry (type, id, segment); the achievements go by the id alone.
    api.EventLaunched.Subscribe(this, [this](uint32_t, uint32_t eventId, uint32_t) { EventLaunched.Raise(eventId); });
    api.EventFinished.Subscribe(this, [this](uint32_t, uint32_t eventId, uint32_t) { EventFinished.Raise(eventId); });
}

// Removes both subscriptions, whose handlers would otherwise call into a destroyed object. If the
// API has already gone there is nothing left to unsubscribe from.
EventsAchievementSource::~EventsAchievementSource() {
    if (events::EventsPublicApiEvents* api = _api.Get()) {
        api->EventLaunched.UnsubscribeAll(this);
        api->EventFinished.UnsubscribeAll(this);
    }
}

// Nullopt and an empty list mean different things: nullopt says the framework gave no answer, an
// empty list says it knows of no events. Callers should not treat the first as proof that all
// events are over.
std::optional<std::vector<EventsAchievementSource::PlayInfo>> EventsAchievementSource::GetEventPlayInfos() const {
    const events::EventsPublicApiEvents* api = _api.Get();
    const auto infos = api ? api->GetEventsInfos() : std::nullopt;
    if (!infos) return std::nullopt;
    std::vector<PlayInfo> plays;
    for (const events::EventPlayInfo& info : *infos) plays.push_back({info.eventId, info.finishDateUnixSec});
    return plays;
}

// The framework controller is created here, so its public API can be reached before OnInitialize
// has run. Each service that OnInitialize obtains with Require has to be in the dependency list.
// Optional ones, such as the deeplink handler, are fetched with TryGetInstance and stay out of it.
EventsCoreFacade::EventsCoreFacade(EventsCoreFeatureConfig config)
    : _config(std::move(config)), _controller(std::make_unique<events::EventsController>()) {
    // The awards manager is ready once its initializer is, and is read from it.
    DependsOn<game_data::GameProfileManager, IRateUs, IRewardedFacade, GameModeController, platform::IQuilAppController,
              platform::IConfigController, platform::IQuilAbController, platform::IQuilUtils, net::KNetwork,
              platform::IQuilZendesk, LocalNotificationScheduler, storage::LocalStorage,
              WinScreenWidgetsProvidersRegistry, ConfigurableSceneSettingsController, banners::BannersProvidersRegistry,
              banners::BannersSystemsLibrary, game_data::UserInventoryManager, CurrencyAnalyticsController,
              IAwardsInitializer>();
}

EventsCoreFacade::~EventsCoreFacade() = default;

// Asks the framework for its state and not this facade. The popup factories use it to decide
// whether to make a provider at all.
bool EventsCoreFacade::IsEnabled() const {
    return events::EventsController::IsEnabled() && events::EventsController::IsInitialized();
}

// Never null, since it is the address of an object the controller returns by reference. It is
// valid only as long as this facade owns the controller.
events::SubControllerPublicApi* EventsCoreFacade::PublicApi() const {
    return &_controller->PublicApi();
}

// Falls back to 0 when either the settings or their UI part is absent. OnInitialize registers the
// banners' UI system under this number.
uint32_t EventsCoreFacade::UiSystemId() const {
    const auto& settings = _config.eventsCoreSettings;
    return settings && settings->ui ? settings->ui->SystemId() : 0;
}

// The services are resolved once and shared by all the types. A feature that returns null is
// skipped, so the list holds only real controllers and may be shorter than the list of
// sub-features.
void EventsCoreFacade::CreateTypeControllers(const std::vector<const EventsCoreSubFeatureBase*>& subFeatures) {
    const EventsCoreSubFeatureServices services{
        ProjectContext::Require<platform::IQuilAppController>(), ProjectContext::Require<platform::IConfigController>(),
        ProjectContext::Require<storage::LocalStorage>(), ProjectContext::Require<platform::IQuilUtils>()};
    for (const EventsCoreSubFeatureBase* feature : subFeatures) {
        if (auto controller = feature->CreateController(services)) _types.push_back(std::move(controller));
    }
}

// Works in stages: register modes and widgets, build controllers and adapters, initialize the
// framework, then connect what reads from it. The framework gets only plain pointers, so whatever
// it receives is kept in members or in the project context and not in locals of this method.
void EventsCoreFacade::OnInitialize() {
    const std::vector<const EventsCoreSubFeatureBase*> subFeatures = _config.SubFeatures();
    auto& gameModes = ProjectContext::Require<GameModeController>();
    auto& profile = ProjectContext::Require<game_data::GameProfileManager>();
    auto& awards = ProjectContext::Require<IAwardsInitializer>();
    // Checked before the first registration, so a missing awards manager stops the method while
    // the game's registries are still untouched.
    if (!awards.AwardsManager()) throw std::invalid_argument("AwardsManager");

    auto widgets = std::make_shared<EventsCoreWidgetsProvider>(_controller->PublicApi().Ui());
    for (const EventsCoreSubFeatureBase* feature : subFeatures) {
        widgets->AddSubSystemData(feature->EventTypeId(), feature->widgetsPriority);
        // Kept in a member because the framework later receives a pointer to this map and not a
        // copy. It has to be filled before the controller is initialized.
        _widgetSetups[feature->EventTypeId()] = feature->GetWidgetsSetup();
        gameModes.RegisterGameModeProvider(feature->GameMode(),
                                           std::make_shared<EventsCoreGameModeStrategyStrategyProvider>(
                                               profile, ProjectContext::Require<game_services::IRateUs>(),
                                               ProjectContext::Require<game_services::IRewardedFacade>(),
                                               ProjectContext::Require<WinScreenWidgetsProvidersRegistry>()));
    }
    ProjectContext::Require<WinScreenWidgetsProvidersRegistry>().Register(widgets);

    CreateTypeControllers(subFeatures);

    // Has to exist before the levels adapter, whose start callback is built around this pointer.
    _appStateSender = std::make_unique<EventsCoreAppStateSender>(_controller->PublicApi().Levels(), gameModes);
    for (const EventsCoreSubFeatureBase* feature : subFeatures) {
        _appStateSender->AddGameMode(feature->EventTypeId(), feature->GameMode());
    }
    _adapterUi = std::make_unique<EventsAdapterUi>(gameModes);
    _adapterLevels = std::make_unique<EventsAdapterLevels>(
        LevelsAccountant(profile, _config.AccountedModes()), std::make_unique<VeltrixSegmentationResolver>(),
        EventsAdapterLevels::StartCallback(_appStateSender.get(), [this](const events::EventPlayRequest& request) {
            // Copies the request into shared ownership, because the game data holds on to it after
            // the callback has returned. A start asked for by the framework neither clears data
            // nor counts as a restart.
            _appStateSender->RequestLevelStart(std::make_shared<events::EventPlayRequest>(request), false, false);
        }));
    // Sender and adapter refer to each other, so one link can only be made after both exist. From
    // here on a won level also triggers the recount.
    _appStateSender->SetLevelsAdapter(_adapterLevels.get());
    _adapterTutorial = std::make_unique<EventsAdapterTutorial>(profile);
    _adapterBannerType = std::make_unique<EventsAdapterBannerType>();
    _adapterRewards = std::make_unique<EventsAdapterRewards>(ProjectContext::Require<game_data::UserInventoryManager>(),
                                                             ProjectContext::Require<CurrencyAnalyticsController>());
    _gradual = std::make_unique<EventsAdapterGradualDummy>();
    // All three provider lists are empty, so the framework receives a real controller that simply
    // has no modifiers to offer.
    _modifiers = std::make_unique<events::ModifierController>(
        std::vector<std::shared_ptr<events::IModifierProvider>>{},
        std::vector<std::shared_ptr<events::IModifierUiProvider>>{},
        std::vector<std::shared_ptr<events::IModifierProgressController>>{});

    auto* zendesk = &ProjectContext::Require<platform::IQuilZendesk>();
    // The events' popups and alerts open through the game's windows from the first event on.
    events_ui::SubControllerUi::Instance().Initialize(
        _adapterUi.get(), zendesk, _config.eventsCoreSettings ? _config.eventsCoreSettings->scene : nullptr,
        _config.eventsCoreSettings ? _config.eventsCoreSettings->ui : nullptr);

    events::EventsControllerInitializationManagers managers;
    // Ownership stays with _types; the framework sees only the addresses. The list must not lose
    // an entry while the framework is using them.
    for (const auto& type : _types) managers.eventTypeControllers.push_back(type.get());
    managers.settings = _config.eventsCoreSettings;
    managers.adapterUi = _adapterUi.get();
    managers.adapterLevels = _adapterLevels.get();
    managers.adapterTutorial = _adapterTutorial.get();
    managers.adapterBanner = _adapterBannerType.get();
    managers.adapterRewards = _adapterRewards.get();
    managers.gradualController = _gradual.get();
    managers.appController = &ProjectContext::Require<platform::IQuilAppController>();
    managers.configController = &ProjectContext::Require<platform::IConfigController>();
    managers.abController = &ProjectContext::Require<platform::IQuilAbController>();
    managers.quilUtils = &ProjectContext::Require<platform::IQuilUtils>();
    managers.network = &ProjectContext::Require<net::KNetwork>();
    managers.localStorage = &ProjectContext::Require<storage::LocalStorage>();
    managers.zendesk = zendesk;
    managers.modifierController = _modifiers.get();
    managers.awardsManager = awards.AwardsManager();
    managers.widgetSetup = &_widgetSetups;
    // The fields above have to be set before this call, as the managers object is a local that
    // ends with this method.
    _controller->Initialize(managers);

    _bannersAdapter = std::make_unique<events_ui::SubControllerBannersAdapter>();
    // Comes after the framework's initialization because it is given the running controller. The
    // banners provider is then built on this adapter, and only the finished provider is added to
    // the registry.
    _bannersAdapter->Initialize(*_controller);
    _bannersProvider = std::make_unique<events_ui::ClientEventsBannersProvider>(*_bannersAdapter);
    // Under the UI settings' system id: the banners' ids carry their banner system id, which the settings keep equal.
    ProjectContext::Require<banners::BannersSystemsLibrary>().Add(core::QuilId(UiSystemId(), 0, 0),
                                                                  banners::UiSystem::Events);
    ProjectContext::Require<banners::BannersProvidersRegistry>().Add(*_bannersProvider);

    _notifications = std::make_unique<EventsCoreNotificationAdapter>(_controller->PublicApi().Events());
    // The scheduler gets a plain pointer, so the adapter is kept in a member and must stay alive
    // while the scheduler can ask it for notifications.
    ProjectContext::Require<LocalNotificationScheduler>().Add(_notifications.get());
    // Deeplinks are optional: without a handler the rest of the setup goes on, and no deeplink
    // controller is made.
    if (auto* deeplinks = ProjectContext::TryGetInstance<game_services::DeeplinkHandler>()) {
        _deeplinks = std::make_shared<EventsCoreDeeplinkController>(_controller->PublicApi().Events());
        deeplinks->AddFeature(_deeplinks);
    }

    if (_config.uiSceneSettings) {
        ProjectContext::Require<ConfigurableSceneSettingsController>().RegisterSceneSettingsProvider(
            std::make_shared<DefaultSceneSettingsProvider>(std::vector{ProjectScenes::Menu, ProjectScenes::Game},
                                                           _config.uiSceneSettings));
    }
    awards.AddFeatureOptions(*this);
    // Comes last, so the facade is not marked ready if an earlier step throws.
    SetInitialized();
}

// Null means there is nothing to show, and callers must check for it. In that case onClose is
// neither stored nor called. The provider keeps a plain pointer to this facade and must not
// outlive it.
std::shared_ptr<IPopUpProvider> EventsCoreFacade::TryCreateMainScreenPopUpProvider(Action onClose) {
    if (!IsEnabled()) return nullptr;
    return std::make_shared<screens::EventsCorePopupProviderMainScreen>(this, std::move(onClose));
}

// Does nothing before OnInitialize has created the adapter, so it may be called at any point.
void EventsCoreFacade::RecountCompletedLevels() {
    if (_adapterLevels) _adapterLevels->RecalculateCompletedLevelsCount();
}

std::shared_ptr<IPopUpProvider> EventsCoreFacade::TryCreateWinScreenPopUpProvider(Action onClose) {
    if (!IsEnabled()) return nullptr;
    return std::make_shared<screens::EventsCorePopupProviderWinScreen>(this, std::move(onClose));
}

// An event counts as running when the framework's list contains it, and both type and id have to
// match. Event 7 of type 101 does not answer for event 7 of type 107. Without a list the result is
// false.
bool EventsCoreFacade::IsEventRunning(const events::EventPlayRequest& request) const {
    const auto infos = _controller->PublicApi().Events().GetEventsInfos();
    if (!infos) return false;
    return std::ranges::any_of(*infos, [&](const events::EventPlayInfo& info) {
        return info.eventTypeId == request.eventType && info.eventId == request.eventId;
    });
}

std::string EventsCoreFacade::GetEventTitle(const events::EventPlayRequest& request) const {
    return _controller->PublicApi().Ui().GetEventTitle(request);
}

std::optional<events::EventWinScreenData> EventsCoreFacade::GetWinScreenData(
    const events::EventPlayRequest& request) const {
    return _controller->PublicApi().Ui().GetWinScreenData(request);
}

// No answer from the framework becomes an empty list, so callers need no separate check. The mode
// is passed as the game's own enum number, as in the widgets request.
WalletsList EventsCoreFacade::GetWalletsList(GameMode mode) const {
    return _controller->PublicApi().Ui().GetWalletsList(static_cast<int32_t>(mode)).value_or(WalletsList());
}

bool EventsCoreFacade::OpenEventScreen(const events::EventPlayRequest& request, const std::string& placement,
                                       bool isBackToWinScreen) {
    return _controller->PublicApi().Ui().OpenEventScreen(request, placement, isBackToWinScreen);
}

bool EventsCoreFacade::TryShowPopup(Action onClose) {
    return _controller->PublicApi().Ui().TryShowPopup(onClose);
}

bool EventsCoreFacade::TryShowPopupOnWinScreen(Action onClose) {
    return _controller->PublicApi().Ui().TryShowPopupOnWinScreen(onClose);
}

// Returns the framework's own event and not a relay, so subscribers attach directly to it. They
// have to unsubscribe before the facade and its controller are destroyed.
Event<>& EventsCoreFacade::ShowPopupRequest() {
    return _controller->PublicApi().Ui().ShowPopupRequest;
}

}  // namespace veltrix::app
