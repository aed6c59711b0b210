#pragma once

#include "core/time/WallClockTimers.h"
#include "liveops/events/timers/EventClock.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::events {

using TimerData = core::WallClockTimerPtr;

/// The events' wall-clock timers: start dates, terminations and the event types' own deadlines. They run on the game's
/// one timer service, which re-checks them on every focus change; the session states that bring the app back re-check
/// them too, so a date that passed while the app slept is seen as soon as it wakes. A timer is due when the clock reads
/// its target, not when a wait measured once at setup runs out: such a wait fired before the date once the clock was
/// set back, and started an event or ended one early.
class EventsTimerBehaviour {
public:
    /// Null when the game is not running: a timer then never fires, and a past target is called at once.
    /// The target is a date-time of that clock.
    static TimerData SetupTimer(DateTime target, Action callback, EventClock clock = EventClock::Local());
    static void StopTimer(const TimerData& timer);
    static void UpdateAllTimers();
    /// "started" and "merged" re-check the timers; the others change nothing. Main thread.
    static void OnSessionStateChanged(platform::QuilSessionState state);
};

}  // namespace veltrix::events
