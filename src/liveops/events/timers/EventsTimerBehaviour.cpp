/*
 * Forwards the events' timers to the WallClockTimers instance, looked up on each call because it
 * may be absent; stopping and updating then do nothing.
 */
#include "liveops/events/timers/EventsTimerBehaviour.h"

#include "core/time/KTime.h"

namespace veltrix::events {

TimerData EventsTimerBehaviour::SetupTimer(DateTime target, Action callback, EventClock clock) {
    if (core::WallClockTimers* timers = core::WallClockTimers::Instance()) {
        return timers->SetupTimer(target, std::move(callback), clock.IsUtc());
    }
    // Compared once and inclusively: a target equal to now runs the callback before this returns,
    // so the caller holds no handle yet.
    if (target <= clock.Now()) callback();
    return nullptr;
}

void EventsTimerBehaviour::StopTimer(const TimerData& timer) {
    if (core::WallClockTimers* timers = core::WallClockTimers::Instance()) timers->StopTimer(timer);
}

void EventsTimerBehaviour::UpdateAllTimers() {
    if (core::WallClockTimers* timers = core::WallClockTimers::Instance()) timers->UpdateAllTimers();
}

void EventsTimerBehaviour::OnSessionStateChanged(platform::QuilSessionState state) {
    if (state == platform::QuilSessionState::started || state == platform::QuilSessionState::merged) {
        UpdateAllTimers();
    }
}

}  // namespace veltrix::events
