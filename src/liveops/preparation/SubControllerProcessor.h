#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "liveops/events/EventTypeController.h"
#include "liveops/preparation/PreparationEvent.h"

namespace veltrix::preparation {

class EventPreparationController;

/// The oldest stored module version whose packages stay usable.
inline constexpr std::string_view kMinCompatibleVersion = "2.8.0";

/// Keeps the live events in step with each master configuration: drops invalid and finished entries, keeps the
/// module's cache of ids and states, creates, merges and ends events, and restores events that come back.
class SubControllerProcessor final : public Object, public events::IEventTypeProviderEventsStates {
public:
    explicit SubControllerProcessor(EventPreparationController& controller) : _controller(controller) {}
    ~SubControllerProcessor() override;

    /// Decides from the stored module version whether stale packages are to be cleared, and stores this version.
    void Initialize();
    void SetEvents(const std::vector<events::MasterConfigEvent>* events);
    void OnSessionStateChanged(platform::QuilSessionState state);
    void OnActiveVariantChanged();

    PreparationEvent* GetEvent(uint32_t eventId) const;
    const std::vector<std::unique_ptr<PreparationEvent>>& Events() const { return _events; }
    std::vector<uint32_t> GetCachedEventsIds(PreparationEventState state);
    bool NeedClearResources() const { return _needClearResources; }

    bool IsLevelsValidated(uint32_t eventId) const override;
    std::optional<std::vector<events::EventPlayInfo>> GetEventsInfos() const override;
    uint32_t GetFinishedEventsCount(events::EventFinishFilter filter) const override;

    void TryFireEventLaunched(PreparationEvent& event);
    /// Events of the type may share a package: one that another live event holds, or that another event of the last
    /// configuration lists, must stay in the cache when this event lets its packages go.
    bool IsPackageShared(const events::MasterConfigEventPackage& package, uint32_t eventId) const;

private:
    /// The module record and the finished marks each say which events ended for good: each is mended from the other.
    void MendFinishedMarks();
    /// Also marks a fully finished event apart from the module record.
    void CacheState(uint32_t eventId, PreparationEventState state);
    /// Files of fully finished events that a kill kept from going.
    void RemoveFinishedLeftovers();
    void RemoveDisappearedCachedEvents(const std::vector<const events::MasterConfigEvent*>& config);
    void RemoveCachedPackages(uint32_t eventId, bool deleteRecord);
    void RestoreDisappeared(uint32_t eventId);
    void CreateOrUpdate(const events::MasterConfigEvent& config);
    void OnStateChanged(PreparationEvent& event, PreparationEventState state);
    /// Drops the event from the list at the end of the current call, since it is inside its own `SetState`.
    void Drop(PreparationEvent& event);
    void OnLevelsValidated(uint32_t eventId);

    EventPreparationController& _controller;
    std::vector<std::unique_ptr<PreparationEvent>> _events;
    /// Events dropped while they were inside a call of their own; freed at the next safe point.
    std::vector<std::unique_ptr<PreparationEvent>> _dropped;
    std::vector<events::MasterConfigEvent> _lastConfigEvents;
    bool _isFirstSetEvents = true;
    bool _needClearResources = false;
};

}  // namespace veltrix::preparation
