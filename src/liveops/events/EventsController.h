#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsAdapters.h"
#include "liveops/events/EventsSettings.h"
#include "liveops/events/SubControllerAwards.h"
#include "liveops/events/SubControllerEventsProcessor.h"
#include "liveops/events/SubControllerLocalization.h"
#include "liveops/events/SubControllerMasterConfig.h"
#include "liveops/events/SubControllerNetwork.h"
#include "liveops/events/SubControllerPublicApi.h"
#include "liveops/events/conditions/SubControllerStartConditions.h"
#include "liveops/events/packages/SubControllerPackages.h"

namespace veltrix::net {
class KNetwork;
}
namespace veltrix::platform {
class IConfigController;
class IQuilAbController;
class IQuilUtils;
class IQuilZendesk;
}  // namespace veltrix::platform
namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::events {

/// What the game hands the framework. Null services turn it off.
struct EventsControllerInitializationManagers {
    std::vector<IEventTypeController*> eventTypeControllers;
    std::shared_ptr<const EventCoreSettings> settings;
    IEventsAdapterUi* adapterUi = nullptr;
    IEventsAdapterLevels* adapterLevels = nullptr;
    IEventsAdapterTutorial* adapterTutorial = nullptr;
    IEventsAdapterBannerType* adapterBanner = nullptr;
    IEventsAdapterRewards* adapterRewards = nullptr;
    IGradualController* gradualController = nullptr;
    platform::IQuilAppController* appController = nullptr;
    platform::IConfigController* configController = nullptr;
    platform::IQuilAbController* abController = nullptr;
    platform::IQuilUtils* quilUtils = nullptr;
    net::KNetwork* network = nullptr;
    storage::LocalStorage* localStorage = nullptr;
    platform::IQuilZendesk* zendesk = nullptr;
    /// The game's awards; without one the events claim and show none.
    awards::AwardsManager* awardsManager = nullptr;
    IModifierController* modifierController = nullptr;
    /// Per event type id.
    const std::map<uint32_t, std::vector<widgets::QuilWidgetSetup>>* widgetSetup = nullptr;
    bool clearCachedConfig = false;
    std::vector<uint32_t> disabledNewEventsSubs;
    std::vector<uint32_t> temporarilyDisabledSubs;

    /// One sentence for each missing service, in a fixed order.
    bool ValidateManagers(std::string& error) const;
};

/// The services that every event type receives. The UI and themes sub-controllers are no fields here: they sit in
/// `events_ui`, the layer above the framework, which the framework may not name.
/// `events_ui::SubControllerUi::Instance()` stands for `Ui`, and its `Themes()` for `Themes`; the event types, which
/// see that layer, take them from there.
struct EventInitializationData {
    SubControllerPackages* packages = nullptr;
    SubControllerLocalization* localization = nullptr;
    SubControllerStartConditions* startConditions = nullptr;
    SubControllerAwards* awards = nullptr;
    SubControllerRewards* rewards = nullptr;
    SubControllerClient* client = nullptr;
    IGradualController* gradualController = nullptr;
    IModifierController* modifierController = nullptr;
    bool isSupportAvatars = false;
};

/// The root of the events framework, one per run: it checks what the game hands it, reads its switch, starts its
/// parts and the event types, and starts the master configuration's flow. Nothing here waits on the network.
/// The banners adapter, the UI and the themes sit in the events UI layer above, which the game's feature starts around
/// `Initialize`; the session processor is the controller's own `OnSessionStateChanged`.
class EventsController final : public Object {
public:
    static constexpr std::string_view kEnabledKey = "events_core_enabled";
    static constexpr std::string_view kTag = "[events]";

    EventsController();
    ~EventsController() override;

    /// The first controller made in this run.
    static EventsController* Instance();
    static bool IsEnabled();
    static bool IsInitialized();

    void Initialize(const EventsControllerInitializationManagers& managers);

    SubControllerNetwork& Network() { return *_network; }
    SubControllerMasterConfig& MasterConfig() { return *_masterConfig; }
    SubControllerPackages& Packages() { return *_packages; }
    SubControllerEventsProcessor& EventsProcessor() { return *_eventsProcessor; }
    /// The game's door into the framework.
    SubControllerPublicApi& PublicApi() { return *_publicApi; }
    SubControllerRewards& Rewards() { return _rewards; }
    SubControllerClient& Client() { return _client; }
    SubControllerStartConditions& StartConditions() { return _startConditions; }
    SubControllerLocalization& Localization() { return _localization; }
    SubControllerAwards& Awards() { return _awards; }
    const SubControllerEventsProcessor& EventsProcessor() const { return *_eventsProcessor; }
    /// Null until initialised.
    EventsCoreDataController* CoreData() const { return _coreData.get(); }
    const EventInitializationData& InitializationData() const { return _initializationData; }
    uint32_t BannerSystemId() const;
    /// Null until initialised.
    const EventCoreSettings* Settings() const { return _managers.settings.get(); }

private:
    struct Statics;
    static Statics& State();

    std::vector<uint32_t> InitializeEvents();
    /// Every session state reaches the timers and the event types on the main thread: their handlers save data and
    /// touch screens, which no other thread may do.
    void OnTimersSessionStateChanged(platform::QuilSessionState state);
    void OnSessionStateChanged(platform::QuilSessionState state);
    void ForwardSessionState(platform::QuilSessionState state);

    EventsControllerInitializationManagers _managers;
    EventInitializationData _initializationData;
    std::unique_ptr<SubControllerNetwork> _network;
    std::unique_ptr<SubControllerMasterConfig> _masterConfig;
    std::unique_ptr<SubControllerPackages> _packages;
    std::unique_ptr<SubControllerEventsProcessor> _eventsProcessor;
    std::unique_ptr<EventsCoreDataController> _coreData;
    std::unique_ptr<SubControllerPublicApi> _publicApi;
    SubControllerRewards _rewards;
    SubControllerClient _client;
    SubControllerStartConditions _startConditions;
    SubControllerLocalization _localization;
    SubControllerAwards _awards;
};

}  // namespace veltrix::events
