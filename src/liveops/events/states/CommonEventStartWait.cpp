/*
 * Keeps at most one pending wait: Hold drops the earlier one before it compares the clock with the
 * start.
 */
#include "liveops/events/states/CommonEventStartWait.h"

#include <utility>

#include "core/extensions/DateTimeExt.h"

namespace veltrix::events {

bool CommonEventStartWait::Hold(uint32_t start, EventClock clock, Action due) {
    Stop();
    if (clock.NowUnix() >= start) return false;
    _due = std::move(due);
    _isHolding = true;
    _timer =
        EventsTimerBehaviour::SetupTimer(core::FromUnixTimestamp(start), {this, &CommonEventStartWait::OnTimer}, clock);
    return true;
}

void CommonEventStartWait::OnTimer() {
    _timer = nullptr;
    _isHolding = false;
    // Moved out before the call because the action may call Hold again, which would overwrite
    // `_due` while it runs.
    const Action due = std::exchange(_due, nullptr);
    if (due) due();
}

void CommonEventStartWait::Stop() {
    EventsTimerBehaviour::StopTimer(_timer);
    _timer = nullptr;
    _due = nullptr;
    _isHolding = false;
}

}  // namespace veltrix::events
