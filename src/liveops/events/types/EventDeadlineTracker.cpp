/*
 * Keeps at most one timer per event id and stops a timer before its entry is dropped or replaced.
 */
#include "liveops/events/types/EventDeadlineTracker.h"

#include "core/time/KTime.h"

namespace veltrix::events {

void EventDeadlineTracker::Track(uint32_t eventId, DateTime target, Action onElapsed, EventClock clock) {
    // Comes before the deadline check, so a target already past also cancels the id's earlier
    // timer.
    Remove(eventId);
    if (clock.Now() > target) {
        onElapsed();
        return;
    }
    _timers[eventId] = EventsTimerBehaviour::SetupTimer(target, std::move(onElapsed), clock);
}

void EventDeadlineTracker::Remove(uint32_t eventId) {
    const auto found = _timers.find(eventId);
    if (found == _timers.end()) return;
    EventsTimerBehaviour::StopTimer(found->second);
    _timers.erase(found);
}

void EventDeadlineTracker::Clear() {
    for (auto& [id, timer] : _timers) EventsTimerBehaviour::StopTimer(timer);
    _timers.clear();
}

}  // namespace veltrix::events
