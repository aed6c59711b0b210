/*
 * Plans an event type's reminders so that they don't crowd one calendar day. `Plan` goes through
 * the events in order, works out each candidate's time, builds it with the event's `make` and
 * offers it to the planner, which keeps or drops it. The planner shares two structures between its
 * methods: a map from day to the reminder holding it, and a list in order of adding, where a
 * displaced reminder leaves an empty slot. `Result` reads that list and skips the empty slots.
 */
#include "liveops/events/types/EventNotificationPlanner.h"

#include <tuple>
#include <utility>

#include "core/extensions/DateTimeExt.h"

namespace veltrix::events {

std::function<EventNotificationData(EventNotificationKind, DateTime)> EventNotificationMaker(
    std::span<const EventNotificationTexts, 5> kinds, uint32_t eventType, uint32_t eventId,
    EventNotificationTextsSource texts) {
    // `kinds` is a span, so only a view is captured: the table behind it must outlive the returned
    // function. `texts` is moved in and owned.
    return [kinds, eventType, eventId, texts = std::move(texts)](EventNotificationKind kind, DateTime time) {
        const EventNotificationTexts& of = kinds[static_cast<size_t>(kind)];
        EventNotificationData notification;
        notification.notificationId = std::string(of.id);
        notification.timeUnixSec = core::ToUnixTimestamp(time);
        if (texts) std::tie(notification.title, notification.text) = texts(of.title, of.text);
        notification.eventType = eventType;
        notification.eventId = eventId;
        return notification;
    };
}

DateTime EventNotificationPlanner::At(DateTime day, int hour, int minute) {
    return day.Date() + TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute);
}

std::optional<DateTime> EventNotificationPlanner::StartDayTime(DateTime now, DateTime start,
                                                               EventNotificationStartWindow window) {
    if (start.Date() != now.Date()) return std::nullopt;
    // Built from whole hours and minutes, which drops the seconds. With the default window 06:15
    // gives 07:15, then moves up to 08:30; 23:30 gives 00:30 tomorrow and is dropped by the next
    // check.
    DateTime time = now.Date() + TimeSpan::FromHours(now.Hour() + window.hourOffset) +
                    TimeSpan::FromMinutes(now.Minute() + window.minuteOffset);
    if (time.Date() != now.Date()) return std::nullopt;
    if (time.Hour() < window.minHour || (time.Hour() == window.minHour && time.Minute() < window.minMinute)) {
        time = At(time, window.minHour, window.minMinute);
    }
    // The last minute itself still counts: by default 20:58 passes and 20:59 is late.
    const bool late =
        time.Hour() > window.maxHour || (time.Hour() == window.maxHour && time.Minute() > window.maxMinute);
    if (time <= now || late) return std::nullopt;
    return time;
}

void EventNotificationPlanner::TryAddDay(const EventNotificationData& notification, uint8_t priority, DateTime time,
                                         DateTime start, DateTime finish, EventNotificationDayRules rules) {
    // Both ends are allowed here; `strictlyLater` then rules out a time equal to now or to the
    // start, but not one equal to the finish.
    if (time < _now || time < start || time > finish) return;
    if (rules.strictlyLater && (time == _now || time == start)) return;
    const DateTime day = rules.day.value_or(time).Date();
    const auto held = _days.find(day);
    // On equal priority the reminder added first keeps the day.
    if (held != _days.end() && priority >= held->second.priority) return;
    Put(day, notification, priority, false);
}

void EventNotificationPlanner::TryAddStart(const EventNotificationData& notification, uint8_t priority) {
    const DateTime today = _now.Date();
    // Only another start reminder can hold today against this one; priorities are not compared.
    if (const auto held = _days.find(today); held != _days.end() && held->second.isStart) return;
    Put(today, notification, priority, true);
}

void EventNotificationPlanner::Put(DateTime day, const EventNotificationData& notification, uint8_t priority,
                                   bool isStart) {
    // The slot is emptied, not erased, because `_days` holds indexes into `_added` that erasing
    // would shift.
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

std::vector<EventNotificationData> EventNotificationPlanner::Plan(
    DateTime now, const std::vector<EventNotificationPlanned<EventNotificationKind>>& events,
    const EventNotificationRules& rules) {
    using Kind = EventNotificationKind;
    EventNotificationPlanner planner(now);
    // The enum's order is the priority order, so reordering its values changes which reminder wins
    // a day.
    const auto priority = [](Kind kind) { return static_cast<uint8_t>(kind); };
    for (const EventNotificationPlanned<Kind>& event : events) {
        const DateTime start = event.start;
        const DateTime finish = event.finish;
        const TimeSpan length = finish - start;

        if (const std::optional<DateTime> time = StartDayTime(now, start, rules.startWindow);
            time && !event.isScreenShown) {
            planner.TryAddStart(event.make(Kind::Start, *time), priority(Kind::Start));
        }

        if (event.hasWonLevel && (!rules.lastDayLongerThan || length > *rules.lastDayLongerThan)) {
            DateTime time = At(finish, rules.lastDayHour, rules.lastDayMinute);
            // An event finishing on the 10th at 12:00 is reminded on the 9th at 18:58 by the
            // default rules, yet takes the 10th as its day.
            if (time >= finish) time = time - TimeSpan::FromDays(1);
            planner.TryAddDay(event.make(Kind::DayLast, time), priority(Kind::DayLast), time, start, finish,
                              {.day = finish.Date(), .strictlyLater = true});
        }

        if (!rules.standardAtLeast || length >= *rules.standardAtLeast) {
            // For a finish on the 10th, the days-left reminders fall on the 7th and the 5th. In a
            // short event such a day may lie before the start, and `TryAddDay` then drops it.
            const std::pair<Kind, DateTime> standard[] = {
                {Kind::Day2, start.Date() + TimeSpan::FromDays(1)},
                {Kind::Left3, finish.Date() - TimeSpan::FromDays(3)},
                {Kind::Left5, finish.Date() - TimeSpan::FromDays(5)},
            };
            for (const auto& [kind, day] : standard) {
                const DateTime time = At(day, rules.dayHour, rules.dayMinute);
                planner.TryAddDay(event.make(kind, time), priority(kind), time, start, finish);
            }
        }
    }
    return planner.Result();
}

}  // namespace veltrix::events
