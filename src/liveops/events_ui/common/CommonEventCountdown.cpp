/*
 * Runs two timers towards one finish: the label's visible count and a wall-clock timer that
 * reports the end. `Initialize` must come first, as `ConfigureTimers` passes its ids and unit keys
 * to the formatter.
 */
#include "liveops/events_ui/common/CommonEventCountdown.h"

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "liveops/events_ui/core/TimerFormatter.h"

namespace veltrix::events_ui {

void CommonEventCountdown::Initialize(uint32_t eventType, uint32_t eventId, kit::CountdownKeys keys) {
    _eventType = eventType;
    _eventId = eventId;
    _keys = std::move(keys);
}

void CommonEventCountdown::ConfigureTimers(uint32_t finishUnix, events::EventClock clock) {
    // Lets the countdown be configured again without the former timer firing as well.
    DropWallClockTimer();
    banners::QuilBannerTimer* label = Label();
    const DateTime finish = core::FromUnixTimestamp(finishUnix);
    // A finish already past hides the node without raising `Elapsed`; one equal to the present
    // moment still starts the timers.
    if (clock.Now() > finish) {
        if (label) label->StopTimer(true);
        GetNode()->SetActive(false);
        return;
    }
    // An earlier finish or `ManualHide` may have left the node inactive.
    GetNode()->SetActive(true);
    if (label) {
        // The unit letters are the event's own texts, read through the events framework.
        auto formatter = std::make_shared<TimerFormatter>();
        formatter->Initialize(_eventType, _eventId, _keys.day, _keys.hour, _keys.minute, _keys.second);
        label->Initialize({.endDate = finish,
                           .timerFormatter = std::move(formatter),
                           .hidesWhenPast = false,
                           .endIsUtc = clock.IsUtc()});
        label->StartTimer();
    }
    _timerData = events::EventsTimerBehaviour::SetupTimer(finish, {this, &CommonEventCountdown::TimerElapsed}, clock);
}

void CommonEventCountdown::TimerElapsed() {
    // Hiding comes before the event, so a listener that configures a new countdown does not have
    // it hidden afterwards.
    ManualHide();
    Elapsed.Raise();
}

void CommonEventCountdown::ManualHide() {
    DropWallClockTimer();
    if (banners::QuilBannerTimer* label = Label()) label->StopTimer(true);
    GetNode()->SetActive(false);
}

void CommonEventCountdown::Stop() {
    DropWallClockTimer();
    if (banners::QuilBannerTimer* label = Label()) label->StopTimer(false);
}

void CommonEventCountdown::DropWallClockTimer() {
    // Makes repeated drops harmless, as each way of stopping calls this.
    if (!_timerData) return;
    events::EventsTimerBehaviour::StopTimer(_timerData);
    _timerData = nullptr;
}

void CommonEventCountdown::OnDestroy() {
    // The timer holds a callback to this object, so it must not outlast it.
    DropWallClockTimer();
}

}  // namespace veltrix::events_ui
