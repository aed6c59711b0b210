#pragma once

#include <cstdint>
#include <map>

#include "engine/base/Callback.h"
#include "liveops/events/timers/EventsTimerBehaviour.h"

namespace veltrix::events {

/// One wall-clock deadline per event id, as the event types keep for their finish and for the end 48 hours later.
/// A deadline that has passed already fires at once, inside `Track`.
class EventDeadlineTracker {
public:
    ~EventDeadlineTracker() { Clear(); }

    /// The target is a date-time of that clock.
    void Track(uint32_t eventId, DateTime target, Action onElapsed, EventClock clock = EventClock::Local());
    void Remove(uint32_t eventId);
    bool IsTracked(uint32_t eventId) const { return _timers.contains(eventId); }
    void Clear();

private:
    std::map<uint32_t, TimerData> _timers;
};

}  // namespace veltrix::events
