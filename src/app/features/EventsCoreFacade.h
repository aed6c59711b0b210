#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/features/EventsAdapters.h"
#include "core/container/KInitializeBase.h"
#include "game_services/deeplinks/DeeplinkHandler.h"
#include "game_services/features/AchievementSources.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/IEventsPopupSource.h"
#include "game_services/notifications/LocalNotificationData.h"
#include "game_services/widgets/IWidgetsProvider.h"
#include "game_services/widgets/QuilWidgetSetupData.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/events_ui/banners/EventBanners.h"
#include "liveops/map/MapSimpleController.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::game_services {
class GameModeController;
}

namespace veltrix::app {

/// The services an event type's controller is made from.
struct EventsCoreSubFeatureServices {
    platform::IQuilAppController& appController;
    platform::IConfigController& configController;
    storage::LocalStorage& localStorage;
    platform::IQuilUtils& quilUtils;
};

/// One event type of this build: its game mode, its win-screen widgets, and how its controller is made.
class EventsCoreSubFeatureBase {
public:
    virtual ~EventsCoreSubFeatureBase() = default;

    virtual uint32_t EventTypeId() const = 0;
    virtual game_data::GameMode GameMode() const = 0;
    /// Null while the type's own settings are missing: the type is then left out.
    virtual std::unique_ptr<events::IEventTypeController> CreateController(
        const EventsCoreSubFeatureServices& services) const = 0;

    std::vector<widgets::QuilWidgetSetup> GetWidgetsSetup() const;

    /// Its own game mode counts for the events' completed levels.
    bool accountGameMode = true;
    /// After the mechanic (0) and coins (1) widgets.
    int32_t widgetsPriority = 2;
    std::vector<game_services::QuilWidgetSetupData> widgetsConfig;
    bool isEnabledByDefault = true;
};

/// The map event, type 108: its levels play in their own game mode, and a running map is announced on the win
/// screen of the ordinary levels.
class MapsSimpleFeatureConfig : public EventsCoreSubFeatureBase {
public:
    MapsSimpleFeatureConfig();

    /// The module's settings: the game's click.
    /// Empty leaves the type out.
    std::optional<map::MapSimpleSettingsScriptable> settings =
        map::MapSimpleSettingsScriptable{.clickSoundId = "button_click"};

    uint32_t EventTypeId() const override { return map::Constants::Common::EventTypeId; }
    game_data::GameMode GameMode() const override { return game_data::GameMode::CoreMapsSimple; }
    std::unique_ptr<events::IEventTypeController> CreateController(
        const EventsCoreSubFeatureServices& services) const override;
};

/// What the game sets for its events.
struct EventsCoreFeatureConfig {
    std::shared_ptr<const events::EventCoreSettings> eventsCoreSettings;
    ui::UiSceneSettingsPtr uiSceneSettings;
    std::vector<game_data::GameMode> accountedModes{game_data::GameMode::Default, game_data::GameMode::DailyChallenge};
    // Each event type is made only when its config is set.
    std::shared_ptr<const EventsCoreSubFeatureBase> postcardsFeatureConfig;
    std::shared_ptr<const EventsCoreSubFeatureBase> preparationFeatureConfig;
    std::shared_ptr<const EventsCoreSubFeatureBase> mapsSimpleFeatureConfig;

    /// The postcards, preparation and map configs that are set, in that order.
    std::vector<const EventsCoreSubFeatureBase*> SubFeatures() const;
    /// The modes whose won levels the events count: the config's own and those of the types that count theirs.
    std::set<game_data::GameMode> AccountedModes() const;

    /// The shipped one, or the one that `SetOverride` gives.
    static EventsCoreFeatureConfig Default();
    /// For tests that run the game with event types of their own; empty restores the shipped config.
    static void SetOverride(std::function<EventsCoreFeatureConfig()> make);
};

/// Starts event levels in the game mode of their type, and tells the framework how every level goes.
class EventsCoreAppStateSender final : public Object, public game_services::IEventsLevelReporter {
public:
    EventsCoreAppStateSender(events::EventsPublicApiLevels& levels, game_services::GameModeController& gameModes)
        : _levels(levels), _gameModes(gameModes) {}

    /// Throws for a type that has one already.
    void AddGameMode(uint32_t eventType, game_data::GameMode mode);
    void SetLevelsAdapter(EventsAdapterLevels* adapter) { _levelsAdapter = adapter; }

    void AnyLevelStarted(const std::optional<std::string>& levelId, game_data::GameMode mode,
                         levels::LevelDifficulty difficulty) override;
    void AnyLevelCompleted(const std::optional<std::string>& levelId, game_data::GameMode mode,
                           levels::LevelDifficulty difficulty,
                           const events::EventsAdditionalData* additionalData = nullptr) override;
    void AnyLevelLose(const std::optional<std::string>& levelId, game_data::GameMode mode,
                      levels::LevelDifficulty difficulty,
                      const events::EventsAdditionalData* additionalData = nullptr) override;
    void EventLevelStarted(const events::EventPlayRequest& request) override { _levels.EventLevelStarted(request); }
    void EventsLevelProgressChanged(const events::EventPlayRequest& request, float progress) override {
        _levels.EventsLevelProgressChanged(request, progress);
    }
    void EventLevelCompleted(const events::EventPlayRequest& request, int32_t seconds,
                             const game_services::BoostersUsed& boosters, const std::any& additionalData = {}) override;
    void EventLevelLose(const events::EventPlayRequest& request, int32_t seconds,
                        const game_services::BoostersUsed& boosters, const std::any& additionalData = {}) override;
    void RequestLevelStart(game_services::EventPlayRequestPtr request, bool clearData, bool isRestart) override;

private:
    events::EventsPublicApiLevels& _levels;
    game_services::GameModeController& _gameModes;
    std::map<uint32_t, game_data::GameMode> _modes;
    EventsAdapterLevels* _levelsAdapter = nullptr;
};

/// The events' win-screen widgets, ordered by their type's priority.
class EventsCoreWidgetsProvider final : public Object, public game_services::IWidgetsProvider {
public:
    static constexpr int32_t kDefaultPriority = std::numeric_limits<int32_t>::max();

    explicit EventsCoreWidgetsProvider(events::EventsPublicApiUi& api, int32_t defaultPriority = kDefaultPriority);

    void AddSubSystemData(uint32_t eventTypeId, int32_t priority) { _priorities[eventTypeId] = priority; }
    std::vector<game_services::WidgetData> GetWidgetsData(game_data::GameMode mode) override;
    void Dispose() override;

private:
    void OnTerminateWidgetRequest(const widgets::QuilWidgetId& id) { TerminationRequest.Raise(id); }

    Ref<events::EventsPublicApiUi> _api;
    std::map<uint32_t, int32_t> _priorities;
    int32_t _defaultPriority;
};

/// The events' reminders: a postcard one wins the second over a preparation one, and both over any other.
class EventsCoreNotificationAdapter final : public Object, public game_services::ILocalNotificationProvider {
public:
    explicit EventsCoreNotificationAdapter(events::EventsPublicApiEvents& api) : _api(&api) {}
    std::vector<game_services::LocalNotificationData> GetNotifications() override;

private:
    Ref<events::EventsPublicApiEvents> _api;
};

/// The events' deep links, tried while the framework runs.
class EventsCoreDeeplinkController final : public game_services::IDeeplinkController {
public:
    explicit EventsCoreDeeplinkController(events::EventsPublicApiEvents& api) : _api(&api) {}
    bool TryOpenDeeplink(const std::string& link) override;

private:
    Ref<events::EventsPublicApiEvents> _api;
};

/// The achievements' view of the events: the framework's launches and finishes, and its running events' ends.
class EventsAchievementSource final : public Object, public game_services::IAchievementEventsSource {
public:
    explicit EventsAchievementSource(events::EventsPublicApiEvents& api);
    ~EventsAchievementSource() override;

    std::optional<std::vector<PlayInfo>> GetEventPlayInfos() const override;

private:
    Ref<events::EventsPublicApiEvents> _api;
};

/// Starts the events framework with this build's event types and the game's adapters, and joins its banners,
/// widgets, reminders and screens to the game.
class EventsCoreFacade final : public core::KInitializeBase,
                               public game_services::IEventsCoreFacade,
                               public game_services::IEventsGameApi,
                               public game_services::IEventsPopupSource {
public:
    explicit EventsCoreFacade(EventsCoreFeatureConfig config);
    ~EventsCoreFacade() override;

    bool IsEnabled() const override;
    awards::ActiveOptions AwardsOption() const override { return awards::ActiveOptions::Events; }
    events::SubControllerPublicApi* PublicApi() const override;
    game_services::IEventsGameApi* GameApi() const override { return const_cast<EventsCoreFacade*>(this); }
    events::EventsController* EventsController() const override { return _controller.get(); }
    game_services::IEventsLevelReporter* AppStateSender() const override { return _appStateSender.get(); }
    events::IGradualController* GradualController() const override { return _gradual.get(); }
    events::ModifierController* ModifierController() const override { return _modifiers.get(); }
    uint32_t UiSystemId() const override;
    std::shared_ptr<game_services::IPopUpProvider> TryCreateMainScreenPopUpProvider(Action onClose) override;
    std::shared_ptr<game_services::IPopUpProvider> TryCreateWinScreenPopUpProvider(Action onClose) override;

    const EventsCoreFeatureConfig& FeatureConfig() const { return _config; }
    /// After the completed levels were set other than by winning one: tells the events, as a won level does.
    void RecountCompletedLevels();
    /// The type controllers made for this build, in the order postcards, preparation, map.
    const std::vector<std::unique_ptr<events::IEventTypeController>>& TypeControllers() const { return _types; }

    // IEventsGameApi
    bool IsEventRunning(const events::EventPlayRequest& request) const override;
    std::string GetEventTitle(const events::EventPlayRequest& request) const override;
    std::optional<events::EventWinScreenData> GetWinScreenData(const events::EventPlayRequest& request) const override;
    game_services::WalletsList GetWalletsList(game_data::GameMode mode) const override;
    bool OpenEventScreen(const events::EventPlayRequest& request, const std::string& placement,
                         bool isBackToWinScreen) override;
    uint32_t WidgetSystemId() const override { return UiSystemId(); }

    // IEventsPopupSource
    bool TryShowPopup(Action onClose) override;
    bool TryShowPopupOnWinScreen(Action onClose) override;
    Event<>& ShowPopupRequest() override;

private:
    void OnInitialize() override;
    void CreateTypeControllers(const std::vector<const EventsCoreSubFeatureBase*>& subFeatures);

    EventsCoreFeatureConfig _config;
    std::unique_ptr<events::EventsController> _controller;
    std::unique_ptr<EventsCoreAppStateSender> _appStateSender;
    std::unique_ptr<EventsAdapterUi> _adapterUi;
    std::unique_ptr<EventsAdapterLevels> _adapterLevels;
    std::unique_ptr<EventsAdapterTutorial> _adapterTutorial;
    std::unique_ptr<EventsAdapterBannerType> _adapterBannerType;
    std::unique_ptr<EventsAdapterRewards> _adapterRewards;
    std::unique_ptr<events::IGradualController> _gradual;
    std::unique_ptr<events::ModifierController> _modifiers;
    std::vector<std::unique_ptr<events::IEventTypeController>> _types;
    std::map<uint32_t, std::vector<widgets::QuilWidgetSetup>> _widgetSetups;
    std::unique_ptr<events_ui::SubControllerBannersAdapter> _bannersAdapter;
    std::unique_ptr<events_ui::ClientEventsBannersProvider> _bannersProvider;
    std::shared_ptr<EventsCoreDeeplinkController> _deeplinks;
    std::unique_ptr<EventsCoreNotificationAdapter> _notifications;
    Event<> _noPopupRequests;
};

}  // namespace veltrix::app
