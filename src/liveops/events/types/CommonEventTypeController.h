#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsController.h"

namespace veltrix::events {

/// What a type's controller offers of its identity, its parts and the framework's services. `Types` names the
/// type's `InitializationData` (with `settings` and `appController`), `Storage`, `CommonData`, `Processor` (with
/// `GetEvent`, `KeepAlive` and `Events`), `Parts` (with `banner`, `ui`, `levels` and `packages`) and `Event`. The
/// type makes its storage, common data, processor and themes in its constructor.
template <class Types>
class CommonEventTypeController : public Object, public EventTypeControllerBase {
public:
    /// The type's identity, as its constants give it.
    struct Identity {
        uint32_t eventTypeId;
        std::string_view eventTypeName;
        std::string_view version;
        std::string_view moduleDirectory;
    };

    std::string EventTypeName() const override { return std::string(_identity.eventTypeName); }
    uint32_t EventTypeId() const override { return _identity.eventTypeId; }
    std::string Version() const override { return std::string(_identity.version); }
    std::string ModuleDirectory() const override { return std::string(_identity.moduleDirectory); }
    IEventTypeProviderBanner* ProviderBanner() override { return _parts.banner.get(); }
    IEventTypeProviderUi* ProviderUi() override { return _parts.ui.get(); }
    IEventTypeProviderLevels* ProviderLevels() override { return _parts.levels.get(); }
    IEventTypeProviderEventsStates* ProviderEventsStates() override { return _processor.get(); }

    const typename Types::InitializationData& InitializationData() const { return _data; }
    const auto& Settings() const { return _data.settings; }
    platform::IQuilAppController* AppController() const { return _data.appController; }

    typename Types::Storage& Storage() { return *_storage; }
    typename Types::CommonData& CommonData() { return *_commonData; }
    typename Types::Processor& Processor() { return *_processor; }
    const typename Types::Processor& Processor() const { return *_processor; }
    typename Types::Themes& Themes() { return *_themes; }
    /// Null until bound.
    auto* Banner() const { return _parts.banner.get(); }
    auto* Ui() const { return _parts.ui.get(); }
    auto* Levels() const { return _parts.levels.get(); }
    auto* PackagesBuilder() const { return _parts.packages.get(); }

    // The framework's services, from initialisation on; null before.
    SubControllerPackages* Packages() const { return CoreService(&EventInitializationData::packages); }
    SubControllerAwards* Awards() const { return CoreService(&EventInitializationData::awards); }
    SubControllerRewards* Rewards() const { return CoreService(&EventInitializationData::rewards); }
    SubControllerClient* Client() const { return CoreService(&EventInitializationData::client); }
    SubControllerStartConditions* StartConditionsFactory() const {
        return CoreService(&EventInitializationData::startConditions);
    }
    IGradualController* GradualController() const { return CoreService(&EventInitializationData::gradualController); }
    IModifierController* ModifierController() const {
        return CoreService(&EventInitializationData::modifierController);
    }

    /// The live event of that id, or null.
    typename Types::Event* GetEvent(uint32_t eventId) const { return _processor->GetEvent(eventId); }
    /// The live event's own reference, for a call during which the event may leave the list; null when it left.
    std::shared_ptr<typename Types::Event> KeepAlive(const typename Types::Event& event) const {
        return _processor->KeepAlive(event);
    }
    /// The live events as they are now, for a walk during which an event may leave the list.
    std::vector<std::shared_ptr<typename Types::Event>> LiveEvents() const { return _processor->Events(); }

protected:
    CommonEventTypeController(typename Types::InitializationData data, Identity identity)
        : _data(std::move(data)), _identity(identity) {}

    typename Types::InitializationData _data;
    Identity _identity;
    std::unique_ptr<typename Types::Storage> _storage;
    std::unique_ptr<typename Types::CommonData> _commonData;
    std::unique_ptr<typename Types::Processor> _processor;
    std::unique_ptr<typename Types::Themes> _themes;
    typename Types::Parts _parts;
};

}  // namespace veltrix::events
