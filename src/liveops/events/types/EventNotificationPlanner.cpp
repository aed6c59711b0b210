#include "liveops/events/types/EventNotificationPlanner.h"

#include "core/extensions/DateTimeExt.h"

namespace veltrix::events {

DateTime EventNotificationPlanner::At(DateTime day, int hour, int minute) {
    return day.Date() + TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute);
}

std::optional<DateTime> EventNotificationPlanner::StartDayTime(DateTime now, DateTime start,
                                                               EventNotificationStartWindow window) {
    if (start.Date() != now.Date()) return std::nullopt;
    DateTime time = now.Date() + TimeSpan::FromHours(now.Hour() + window.hourOffset) +
                    TimeSpan::FromMinutes(now.Minute() + window.minuteOffset);
    if (time.Date() != now.Date()) return std::nullopt;
    if (time.Hour() < window.minHour || (time.Hour() == window.minHour && time.Minute() < window.minMinute)) {
        time = At(time, window.minHour, window.minMinute);
    }
    const bool late =
        time.Hour() > window.maxHour || (time.Hour() == window.maxHour && time.Minute() > window.maxMinute);
    if (time <= now || late) return std::nullopt;
    return time;
}

void EventNotificationPlanner::TryAddDay(const EventNotificationData& notification, uint8_t priority, DateTime time,
                                         DateTime start, DateTime finish, EventNotificationDayRules rules) {
    if (time < _now || time < start || time > finish) return;
    if (rules.strictlyLater && (time == _now || time == start)) return;
    const DateTime day = rules.day.value_or(time).Date();
    const auto held = _days.find(day);
    if (held != _days.end() && priority >= held->second.priority) return;
    Put(day, notification, priority, false);
}

void EventNotificationPlanner::TryAddStart(const EventNotificationData& notification, uint8_t priority) {
    const DateTime today = _now.Date();
    if (const auto held = _days.find(today); held != _days.end() && held->second.isStart) return;
    Put(today, notification, priority, true);
}

void EventNotificationPlanner::Put(DateTime day, const EventNotificationData& notification, uint8_t priority,
                                   bool isStart) {
    if (const auto held = _days.find(day); held != _days.end()) _added[held->second.order].reset();
    EventNotificationData placed = notification;
    _added.push_back(std::move(placed));
    _days[day] = {_added.size() - 1, priority, isStart};
}

std::vector<EventNotificationData> EventNotificationPlanner::Result() const {
    std::vector<EventNotificationData> result;
    for (const std::optional<EventNotificationData>& notification : _added) {
        if (notification) result.push_back(*notification);
    }
    return result;
}

}  // namespace veltrix::events
