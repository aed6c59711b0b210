/*
 * Launch turns a finish into an end moment and arms one timer for it; OnTimer or ForceCheck later
 * sets the terminated flag, which nothing here clears.
 */
#include "liveops/events/states/CommonEventTerminator.h"

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"

namespace veltrix::events {

bool CommonEventTerminator::Launch(uint32_t finish, EventClock clock) {
    Stop();
    if (finish == 0) return false;
    _unix = finish;
    _clock = clock;
    // With the 48-hour delay, a finish of 1000000 gives 1172800.
    _finishDateTime = core::FromUnixTimestamp(finish + _terminateAfter);
    if (_clock.Now() > _finishDateTime) {
        _isTerminated = true;
        return true;
    }
    _timerData = EventsTimerBehaviour::SetupTimer(_finishDateTime, {this, &CommonEventTerminator::OnTimer}, _clock);
    return false;
}

void CommonEventTerminator::OnTimer() {
    // Dropped before the callback, so a Launch made inside it keeps its new timer.
    _timerData = nullptr;
    _isTerminated = true;
    _onTerminated();
}

bool CommonEventTerminator::ForceCheck() {
    if (_clock.Now() <= _finishDateTime) return false;
    _isTerminated = true;
    return true;
}

void CommonEventTerminator::Stop() {
    _unix = 0;
    EventsTimerBehaviour::StopTimer(_timerData);
    _timerData = nullptr;
}

}  // namespace veltrix::events
