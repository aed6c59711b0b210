#pragma once

#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "liveops/events/conditions/IEventStartCondition.h"
#include "liveops/events/conditions/SubControllerStartConditions.h"

namespace veltrix::events {

/// All of an event's start conditions: it is reached when every one is, and an empty group at once.
class CommonEventStartConditions final : public Object {
public:
    explicit CommonEventStartConditions(StartConditionList conditions);
    CommonEventStartConditions(StartConditionList conditions, uint32_t eventTypeId, uint32_t eventId);
    /// The group of an event's configured conditions, made by the framework's factory; with `useGradual` an active
    /// gradual launch gates the levels in place of the levels condition. Without a factory the group is empty.
    static std::unique_ptr<CommonEventStartConditions> ForEvent(const SubControllerStartConditions* factory,
                                                                const StartConditionsMap& configured,
                                                                uint32_t eventTypeId, uint32_t eventId,
                                                                bool useGradual);
    /// The conditions alone, as `ForEvent` makes them, for a `Restart`.
    static StartConditionList ListForEvent(const SubControllerStartConditions* factory,
                                           const StartConditionsMap& configured, uint32_t eventTypeId, uint32_t eventId,
                                           bool useGradual);
    /// The condition that never passes: an event that came from another device waits on it for a configuration
    /// without it.
    static constexpr uint32_t kImpossibleToLaunch = 100;
    static bool HasImpossibleCondition(const StartConditionsMap& configured) {
        return configured.contains(kImpossibleToLaunch);
    }

    bool IsStarted() const { return _isStarted; }
    bool IsReached() const { return _isReached; }
    /// Once; inside `Start` when every condition is reached already.
    Event<> Reached;

    void Start();
    /// Stops the waits of a started group that is not reached; a later `Start` does nothing.
    void Abort();
    /// For a configuration that changed before the event started: waits afresh on the new conditions.
    void Restart(StartConditionList conditions);
    /// The earliest date among the conditions that have one; the event's duration counts from it.
    bool TryGetStartDate(DateTime& date) const;

private:
    void OnConditionReached();

    std::string _eventTypeId;
    std::string _eventId;
    StartConditionList _conditions;
    bool _isStarted = false;
    bool _isReached = false;
};

}  // namespace veltrix::events
