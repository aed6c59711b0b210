#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsRecords.h"

namespace veltrix::events {

/// What the framework and its screen opener need of one event of a type.
class ICommonEventInstance {
public:
    virtual ~ICommonEventInstance() = default;

    virtual uint32_t EventId() const = 0;
    virtual bool IsLevelsValid() const = 0;
    virtual bool IsCanShowBanner() const = 0;
    virtual bool IsCanShowFullUi() const = 0;
    /// Raised when the event becomes able to show its full screens.
    Event<> CanShowFullUi;
    /// Once, right after creation.
    virtual void Initialize() = 0;
    /// The configuration of the existing event arrived again.
    virtual void UpdateConfig(const MasterConfigEvent& config) = 0;
};

/// An event type's events: it turns each delivery of the type's configurations into event instances through the
/// hooks, which decide what finished, removed and fully finished mean for the type.
template <class T>
    requires std::derived_from<T, ICommonEventInstance>
class CommonEventsProcessorBase : public IEventTypeProviderEventsStates {
public:
    using Instance = std::shared_ptr<T>;

    explicit CommonEventsProcessorBase(uint32_t eventTypeId) : _eventTypeId(eventTypeId) {}

    uint32_t EventTypeId() const { return _eventTypeId; }
    /// In creation order.
    const std::vector<Instance>& Events() const { return _events; }

    T* GetEvent(uint32_t eventId) const {
        const auto found = _byId.find(eventId);
        return found == _byId.end() ? nullptr : found->second.get();
    }
    /// Id 0 names no event.
    T* FindEvent(uint32_t eventId) const { return eventId == 0 || _byId.empty() ? nullptr : GetEvent(eventId); }
    T* FindEvent(const MasterConfigEvent* config) const { return config ? FindEvent(config->meta.eventId) : nullptr; }

    bool IsLevelsValidated(uint32_t eventId) const override {
        const T* event = GetEvent(eventId);
        return event && event->IsLevelsValid();
    }

    /// None without events; the instances' infos in order, without the ones that give none.
    std::optional<std::vector<EventPlayInfo>> GetEventsInfos() const override {
        if (_events.empty()) return std::nullopt;
        std::vector<EventPlayInfo> infos;
        for (const Instance& event : _events) {
            if (std::optional<EventPlayInfo> info = GetEventInfo(*event)) infos.push_back(std::move(*info));
        }
        return infos;
    }

    void SetEvents(const std::vector<MasterConfigEvent>* configs) {
        OnBeforeSetEvents();
        if (!configs || configs->empty()) {
            MarkEventsFinishedAsRemoved();
            return;
        }
        MarkEventsFinishedAsRemoved(*configs);
        for (const MasterConfigEvent& config : *configs) {
            if (!IsConfigValid(config)) {
                WorkWithInvalidConfig(config);
                continue;
            }
            bool byRemove = false;
            bool fully = false;
            if (IsEventFinished(config, byRemove, fully)) {
                if (byRemove) {
                    RestoreRemovedEvent(config);
                } else if (fully) {
                    continue;
                }
            }
            const uint32_t eventId = config.meta.eventId;
            if (T* existing = GetEvent(eventId)) {
                existing->UpdateConfig(config);
                continue;
            }
            Instance created = CreateEventInstance(config);
            // A hook that makes no instance would leave a null under the id for every later lookup to call through.
            if (!created) continue;
            _byId[eventId] = created;
            _events.push_back(created);
            created->Initialize();
            OnEventCollectionModified.Raise();
        }
    }

    /// The live event's own reference, for a call during which the event may leave the list; null when it left.
    Instance KeepAlive(const T& event) const {
        const auto found = std::ranges::find(_events, &event, &Instance::get);
        return found == _events.end() ? nullptr : *found;
    }

    /// By value: the caller's pointer may be an element of `Events`.
    void MoveToFullyFinished(Instance event) {
        // The hook would be called through null.
        if (!event) return;
        MoveEventToFullyFinished(*event);
        std::erase(_events, event);
        // Only this instance's entry: an event of the same id created since keeps its own.
        if (const auto found = _byId.find(event->EventId()); found != _byId.end() && found->second == event) {
            _byId.erase(found);
        }
        OnEventCollectionModified.Raise();
    }

    void InvokeLaunched(uint32_t eventId, uint32_t segment) { Invoke(EventLaunched, eventId, segment); }
    void InvokeFinished(uint32_t eventId, uint32_t segment) { Invoke(EventFinished, eventId, segment); }
    void InvokeLevelsValidated(uint32_t eventId, uint32_t segment) { Invoke(EventLevelsValidated, eventId, segment); }

    /// After an instance is added or removed.
    Event<> OnEventCollectionModified;

protected:
    virtual std::optional<EventPlayInfo> GetEventInfo(const T& event) const = 0;
    virtual void OnBeforeSetEvents() {}
    /// No configurations came: every finished event counts as removed from the server.
    virtual void MarkEventsFinishedAsRemoved() = 0;
    virtual bool IsConfigValid(const MasterConfigEvent& config) const = 0;
    virtual void WorkWithInvalidConfig(const MasterConfigEvent&) {}
    /// Finished events whose configuration is not among `presented` count as removed.
    virtual void MarkEventsFinishedAsRemoved(const std::vector<MasterConfigEvent>& presented) = 0;
    virtual bool IsEventFinished(const MasterConfigEvent& config, bool& byRemove, bool& fully) const = 0;
    virtual void RestoreRemovedEvent(const MasterConfigEvent& config) = 0;
    virtual Instance CreateEventInstance(const MasterConfigEvent& config) = 0;
    virtual void MoveEventToFullyFinished(T& event) = 0;

private:
    void Invoke(const EventInfoDelegate& event, uint32_t eventId, uint32_t segment) const {
        if (event.HasSubscribers()) event.Raise(_eventTypeId, eventId, segment);
    }

    std::map<uint32_t, Instance> _byId;
    std::vector<Instance> _events;
    uint32_t _eventTypeId;
};

}  // namespace veltrix::events
