#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/EventTypeProviders.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events/packages/CommonEventBinaryFilesProvider.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"

namespace veltrix::events_ui {
// Declared by the events' UI layer, which sits above this one: the base only carries it to the banners bridge.
class IEventTypeProviderUiBanner;
}  // namespace veltrix::events_ui

namespace veltrix::events {

struct EventInitializationData;

/// (event type id, event id, segment).
using EventInfoDelegate = Event<uint32_t, uint32_t, uint32_t>;

enum class EventFinishFilter : int32_t { All, Win };

/// What the framework asks of an event type's running events.
class IEventTypeProviderEventsStates {
public:
    virtual ~IEventTypeProviderEventsStates() = default;

    EventInfoDelegate EventLaunched;
    EventInfoDelegate EventFinished;
    EventInfoDelegate EventLevelsValidated;

    virtual bool IsLevelsValidated(uint32_t eventId) const = 0;
    /// None when the type has no events.
    virtual std::optional<std::vector<EventPlayInfo>> GetEventsInfos() const = 0;
    virtual uint32_t GetFinishedEventsCount(EventFinishFilter) const { return 0; }
};

/// An event type: a plug-in of the framework. It answers `EventTypeId` and its providers from construction on.
class IEventTypeController {
public:
    virtual ~IEventTypeController() = default;

    /// In analytics and the "X-Quil-Submodule-Version" header.
    virtual std::string EventTypeName() const = 0;
    /// Matches `eventType` of the master configuration's events; unique among the registered types.
    virtual uint32_t EventTypeId() const = 0;
    virtual std::string Version() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual IEventTypeProviderBanner* ProviderBanner() = 0;
    virtual IEventTypeProviderUi* ProviderUi() = 0;
    /// Asked before `Initialize`, so it must exist from construction on, like `ProviderEventsStates`.
    virtual IEventTypeProviderLevels* ProviderLevels() = 0;
    virtual IEventTypeProviderEventsStates* ProviderEventsStates() = 0;

    /// Once, after the framework's own parts. Gives whether its cached configuration must be dropped.
    virtual bool Initialize(const EventInitializationData& data) = 0;
    /// The type's current events; null means none.
    virtual void SetEvents(const std::vector<MasterConfigEvent>* events) = 0;
    /// The ids of the events whose content it holds.
    virtual std::vector<uint32_t> GetCachedEvents() const = 0;
    /// Every app session state, on the main thread, whether the type is enabled or not.
    virtual void OnSessionStateChanged(platform::QuilSessionState) {}

    /// The optional feature of interface `T`, or null.
    template <class T>
    T* GetFeature() const {
        return static_cast<T*>(FindFeature(typeid(T)));
    }

protected:
    virtual void* FindFeature(const std::type_index&) const { return nullptr; }
};

/// The base of the event types: it keeps the shared services, the type's files and its optional features.
class EventTypeControllerBase : public IEventTypeController {
public:
    bool IsEnabled() const override { return _isEnabled; }
    bool Initialize(const EventInitializationData& data) final;

    /// The type's folder under the live-ops folders.
    virtual std::string ModuleDirectory() const = 0;

    /// The newer-form carousel banners; null unless the type gives them.
    virtual events_ui::IEventTypeProviderUiBanner* UiBannerProvider() const { return _uiBannerProvider.get(); }
    void SetUiBannerProvider(std::shared_ptr<events_ui::IEventTypeProviderUiBanner> provider) {
        _uiBannerProvider = std::move(provider);
    }

    const EventInitializationData* CoreInitializationData() const { return _data; }
    CommonEventBinaryFilesProvider& BinaryFilesProvider() { return _files; }

    /// Replaces an earlier feature of the same interface.
    template <class T>
    void AddFeature(std::shared_ptr<T> feature) {
        _features[typeid(T)] = std::move(feature);
    }

protected:
    /// The framework's service of that field; null before the framework initialised the type.
    template <class T>
    T* CoreService(T* EventInitializationData::* field) const {
        return _data ? _data->*field : nullptr;
    }

    void SetIsEnabled(bool enabled) { _isEnabled = enabled; }
    virtual bool CheckIsEnabled() const { return true; }
    /// A type's remote switch: on only for the value 1, with the type's default standing in while the key is missing.
    static bool IsSwitchedOn(const platform::IConfigController& config, std::string_view key, bool enabledByDefault) {
        return config.GetConfigValue<int32_t>(key, enabledByDefault ? 1 : 0) == 1;
    }
    /// Gives whether the type's cached configuration must be dropped.
    virtual bool OnInitialize() { return false; }

    void* FindFeature(const std::type_index& type) const override {
        const auto found = _features.find(type);
        return found == _features.end() ? nullptr : found->second.get();
    }

private:
    const EventInitializationData* _data = nullptr;
    CommonEventBinaryFilesProvider _files;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _features;
    std::shared_ptr<events_ui::IEventTypeProviderUiBanner> _uiBannerProvider;
    bool _isEnabled = false;
};

}  // namespace veltrix::events
