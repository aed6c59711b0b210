#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "liveops/events/timers/EventsTimerBehaviour.h"

namespace veltrix::events {

/// Holds back an event whose stored start lies ahead of the clock, where a clock set back puts it: nothing of the
/// event may open before its start, and the time left to its finish would be longer than the event.
class CommonEventStartWait final : public Object {
public:
    ~CommonEventStartWait() override { Stop(); }

    /// True while the clock is before `start` (unix seconds on that clock), with `due` called once it is reached;
    /// false, with nothing armed, from the start on.
    bool Hold(uint32_t start, EventClock clock, Action due);
    void Stop();
    bool IsHolding() const { return _isHolding; }

private:
    void OnTimer();

    TimerData _timer;
    Action _due;
    bool _isHolding = false;
};

}  // namespace veltrix::events
