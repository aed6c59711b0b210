#pragma once

#include "engine/base/Object.h"
#include "liveops/events/timers/EventsTimerBehaviour.h"

namespace veltrix::events {

/// Ends an event for good a fixed time after its finish, on the wall clock.
class CommonEventTerminator final : public Object {
public:
    /// What the event types give: 48 hours.
    static constexpr uint32_t kDefaultTerminateAfter = 172800;

    explicit CommonEventTerminator(uint32_t terminateAfter) : _terminateAfter(terminateAfter) {}
    ~CommonEventTerminator() override { Stop(); }

    /// Called when the armed timer ends the event; not when `Launch` finds it past already.
    void Initialize(Action onTerminated) { _onTerminated = std::move(onTerminated); }
    /// Arms for `finish` (unix seconds on that clock) plus the delay. True when that moment has passed already.
    bool Launch(uint32_t finish, EventClock clock = EventClock::Local());
    /// True, and terminated, once the moment has passed.
    bool ForceCheck();
    /// Disarms; a termination stays.
    void Stop();
    bool IsTerminated() const { return _isTerminated; }
    /// The finish of the current launch; 0 when stopped.
    uint32_t LaunchedFinish() const { return _unix; }

private:
    void OnTimer();

    uint32_t _terminateAfter;
    bool _isTerminated = false;
    DateTime _finishDateTime = DateTime::MinValue();
    EventClock _clock = EventClock::Local();
    uint32_t _unix = 0;
    TimerData _timerData;
    Action _onTerminated;
};

}  // namespace veltrix::events
