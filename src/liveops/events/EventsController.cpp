/*
 * Starts the events framework once per run and passes session states on to its timers and event
 * types. The first controller constructed claims the shared state; its Initialize checks the
 * game's services, reads the switch, starts the parts, then the event types that depend on them.
 * The cached configuration is read after that, and the requests come last. Destroying that
 * controller resets the shared state.
 */
#include "liveops/events/EventsController.h"

#include "engine/base/Workers.h"
#include "engine/scene/Engine.h"
#include "liveops/events/timers/EventsTimerBehaviour.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "platform/config/IConfigController.h"

namespace veltrix::events {

struct EventsController::Statics {
    EventsController* instance = nullptr;
    bool isEnabled = false;
    bool isInitialized = false;
    /// The start sequence, and with it the remote switch, runs once whatever it found.
    bool isInitializeCalled = false;
};

EventsController::Statics& EventsController::State() {
    return Engine::State<Statics>();
}

EventsController* EventsController::Instance() {
    return State().instance;
}

bool EventsController::IsEnabled() {
    return State().isEnabled;
}

// Turns true only near the end of Initialize. While the parts and event types start, IsEnabled
// already answers true and this still answers false.
bool EventsController::IsInitialized() {
    return State().isInitialized;
}

// The instance is set before the parts are built, so Instance() already answers inside their
// constructors. A later controller returns at once and keeps its pointers null.
EventsController::EventsController() {
    if (State().instance) return;
    State().instance = this;
    _network = std::make_unique<SubControllerNetwork>(*this);
    _masterConfig = std::make_unique<SubControllerMasterConfig>(*this);
    _packages = std::make_unique<SubControllerPackages>(*this);
    _eventsProcessor = std::make_unique<SubControllerEventsProcessor>(*this);
    _publicApi = std::make_unique<SubControllerPublicApi>(*this);
}

EventsController::~EventsController() {
    // A destroyed controller left as the instance would be reached through a dangling pointer; a later run in the same
    // process starts afresh.
    if (State().instance == this) State() = {};
}

uint32_t EventsController::BannerSystemId() const {
    return _managers.settings && _managers.settings->ui ? _managers.settings->ui->bannerSystemId : 0;
}

// Collects a sentence for each missing service instead of stopping at the first, and passes when
// none was added. With the settings and local storage null the text is "Settings is null.
// LocalStorage is null. ", as the nested settings are looked at only when their parent exists. The
// modifier controller is not checked and may reach the event types as null.
bool EventsControllerInitializationManagers::ValidateManagers(std::string& error) const {
    error.clear();
    const auto check = [&](bool present, std::string_view sentence) {
        if (!present) error += sentence;
    };
    check(settings != nullptr, "Settings is null. ");
    if (settings) {
        check(settings->network != nullptr, "Settings.Network is null. ");
        check(settings->scene != nullptr, "Settings.Scene is null. ");
        check(settings->ui != nullptr, "Settings.Ui is null. ");
    }
    check(adapterUi, "AdapterUi is null. ");
    check(adapterLevels, "AdapterLevels is null. ");
    check(adapterTutorial, "AdapterTutorial is null. ");
    check(adapterBanner, "AdapterBanner is null. ");
    check(adapterRewards, "AdapterRewards is null. ");
    check(gradualController, "AdapterGradual is null. ");
    check(appController, "AppController is null. ");
    check(configController, "ConfigController is null. ");
    check(abController, "AbController is null. ");
    check(quilUtils, "QuilUtils is null. ");
    check(network, "KNetwork is null. ");
    check(localStorage, "LocalStorage is null. ");
    check(zendesk, "Zendesk is null. ");
    check(awardsManager != nullptr, "Awards is null. ");
    check(widgetSetup, "WidgetSetup is null. ");
    return error.empty();
}

// The registered controller spends its one call before the checks, so a start that fails on a
// missing service cannot be retried on the same controller.
void EventsController::Initialize(const EventsControllerInitializationManagers& managers) {
    // A second controller has no sub-controllers to start.
    if (State().instance != this || std::exchange(State().isInitializeCalled, true)) return;
    std::string error;
    if (!managers.ValidateManagers(error)) {
        State().isEnabled = false;
        return;
    }
    // Most services are kept as raw pointers, so the game must keep them alive. The session
    // handlers read the event type list from this copy.
    _managers = managers;

    // Only 1 switches the framework on: 0 or 2 leaves it off, with nothing subscribed and no core
    // data.
    State().isEnabled = managers.configController->GetConfigValue<int32_t>(kEnabledKey, 1) == 1;
    if (!State().isEnabled) return;

    // The timers hear a session state first; the event types hear it last, after the configuration and the packages.
    managers.appController->SessionStateChanged.Subscribe(this, &EventsController::OnTimersSessionStateChanged);
    // A member rather than a local, because EventTypeControllerBase keeps its address.
    _initializationData = {.packages = _packages.get(),
                           .localization = &_localization,
                           .startConditions = &_startConditions,
                           .awards = &_awards,
                           .rewards = &_rewards,
                           .client = &_client,
                           .gradualController = managers.gradualController,
                           .modifierController = managers.modifierController};

    _coreData = EventsCoreDataController::CreateController(*managers.localStorage);
    _masterConfig->SetCoreData(_coreData.get());
    // Has to precede ReadCachedMasterConfig below, or the copy to be dropped would be read first.
    if (managers.clearCachedConfig) _masterConfig->RemoveCachedMasterConfig();

    const EventCoreSettings& settings = *_managers.settings;
    _network->Initialize(*managers.network, *settings.network, *managers.appController, *managers.abController,
                         *managers.adapterBanner);
    _masterConfig->Initialize(*managers.appController);
    _packages->Initialize(*managers.appController, managers.quilUtils);
    _eventsProcessor->Initialize(managers.eventTypeControllers, managers.disabledNewEventsSubs,
                                 managers.temporarilyDisabledSubs);
    _localization.Initialize(localization::LocalizationControllerBase::Instance());
    _startConditions.Initialize(*managers.appController, *managers.adapterTutorial, *managers.adapterLevels,
                                managers.gradualController);
    managers.appController->SessionStateChanged.Subscribe(this, &EventsController::OnSessionStateChanged);
    _awards.Initialize(managers.awardsManager);
    _rewards.Initialize(*managers.adapterRewards);
    _client.Initialize(*managers.adapterLevels);
    _publicApi->Initialize(*managers.adapterLevels);

    const std::vector<uint32_t> clearRequests = InitializeEvents();
    _eventsProcessor->SendAnalyticsInitialAvailability();
    _masterConfig->ReadCachedMasterConfig();
    if (_coreData) _coreData->MarkClearConfigRequested(clearRequests);
    // Set ahead of the requests, so code they run at once already sees an initialised framework.
    State().isInitialized = true;
    _masterConfig->RequestCachedMasterConfig();
    _masterConfig->RequestMasterConfig();
}

std::vector<uint32_t> EventsController::InitializeEvents() {
    std::vector<uint32_t> clearRequests;
    for (IEventTypeController* type : _managers.eventTypeControllers) {
        if (!type) continue;
        const uint32_t id = type->EventTypeId();
        // Initialize stands left of && so that it runs even when the id is already listed.
        // Controllers with ids 5, 7 and 5 that all return true are all started, and the result is
        // 5, 7.
        if (type->Initialize(_initializationData) && std::ranges::find(clearRequests, id) == clearRequests.end()) {
            clearRequests.push_back(id);
        }
        // Reached whatever Initialize returned, so a disabled type with this feature gets its
        // widget setup too.
        auto* widgets = type->GetFeature<IEventTypeFeatureWinScreenWidgets>();
        if (!widgets || !_managers.widgetSetup) continue;
        if (const auto setup = _managers.widgetSetup->find(type->EventTypeId());
            setup != _managers.widgetSetup->end()) {
            widgets->SetupWidgetLogic(setup->second);
        }
    }
    return clearRequests;
}

void EventsController::OnTimersSessionStateChanged(platform::QuilSessionState state) {
    if (Workers::IsMainThread()) return EventsTimerBehaviour::OnSessionStateChanged(state);
    // The state is captured by value, so the posted task does not depend on this call's stack.
    Workers::Post({this, [state] { EventsTimerBehaviour::OnSessionStateChanged(state); }});
}

void EventsController::OnSessionStateChanged(platform::QuilSessionState state) {
    if (Workers::IsMainThread()) return ForwardSessionState(state);
    Workers::Post({this, [this, state] { ForwardSessionState(state); }});
}

// Follows the list's order and includes disabled types, which have to cope with a state
// themselves.
void EventsController::ForwardSessionState(platform::QuilSessionState state) {
    for (IEventTypeController* type : _managers.eventTypeControllers) {
        if (type) type->OnSessionStateChanged(state);
    }
}

// True puts the type's id among the clear requests; a disabled type returns false before its files
// are initialised. The address of `data` is stored first, so CheckIsEnabled can already use the
// services, and `data` must outlive this controller's use of it.
bool EventTypeControllerBase::Initialize(const EventInitializationData& data) {
    _data = &data;
    _isEnabled = CheckIsEnabled();
    if (!_isEnabled) return false;
    _files.Initialize(ModuleDirectory());
    return OnInitialize();
}

}  // namespace veltrix::events
