/*
 * Builds an events controller for a test and hands it one bundle of dependencies: the fixture's
 * own adapters for the game's side, and the bound platform services, network and storage for the
 * rest. The bundle carries mostly plain pointers, so the event types and whatever else they point
 * at must outlive the controller.
 */
#include "support/liveops/events/EventsFrameworkFixture.h"

#include "engine/scene/Engine.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "platform/utils/IQuilUtils.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::test {

void EventsFrameworkFixture::Start(std::vector<events::IEventTypeController*> types,
                                   std::shared_ptr<events::EventCoreSettings> settings) {
    // The old controller goes first: assigning straight over it would build the new one while the
    // old was still alive.
    _controller.reset();
    _controller = std::make_unique<events::EventsController>();
    _controller->Initialize(Managers(std::move(types), std::move(settings)));
}

std::unique_ptr<awards::AwardsManager> EventsFrameworkFixture::UnregisteredAwards() {
    // Making a manager can replace the run's shared reference, so that is read before and written
    // back after.
    const Ref<awards::AwardsManager> previous = Engine::State<Ref<awards::AwardsManager>>();
    auto manager = std::make_unique<awards::AwardsManager>();
    Engine::State<Ref<awards::AwardsManager>>() = previous;
    return manager;
}

events::EventsControllerInitializationManagers EventsFrameworkFixture::Managers(
    std::vector<events::IEventTypeController*> types, std::shared_ptr<events::EventCoreSettings> settings) {
    events::EventsControllerInitializationManagers managers;
    managers.eventTypeControllers = std::move(types);
    // A null `settings` becomes a default object, so the framework gets a non-null pointer either
    // way.
    managers.settings = settings ? std::move(settings) : std::make_shared<events::EventCoreSettings>();
    // One object answers all six interfaces, so what a test sets in `_adapters` shows through each
    // of them.
    managers.adapterUi = &_adapters;
    managers.adapterLevels = &_adapters;
    managers.adapterTutorial = &_adapters;
    managers.adapterBanner = &_adapters;
    managers.adapterRewards = &_adapters;
    managers.gradualController = &_adapters;
    managers.appController = &Service<platform::IQuilAppController>();
    managers.configController = &Service<platform::IConfigController>();
    managers.abController = &Service<platform::IQuilAbController>();
    managers.quilUtils = &Service<platform::IQuilUtils>();
    managers.network = &Network();
    managers.localStorage = &StorageFixture::Storage();
    managers.zendesk = &Service<platform::IQuilZendesk>();
    managers.awardsManager = _awards.get();
    managers.widgetSetup = &_widgets;
    managers.modifierController = _modifiers;
    return managers;
}

}  // namespace veltrix::test
