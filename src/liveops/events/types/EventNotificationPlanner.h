#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "liveops/events/EventTypeProviders.h"

namespace veltrix::events {

/// How a type bounds its reminders and which day they take.
struct EventNotificationDayRules {
    /// The day that the reminder takes; none takes the day of its time. A reminder moved to the day before its
    /// subject still keeps that subject's day.
    std::optional<DateTime> day;
    /// Dropped also when due exactly now or at the start.
    bool strictlyLater = false;
};

/// The start day's window of a type's start reminder: `hourOffset`:`minuteOffset` after now, moved up to
/// `minHour`:`minMinute` and dropped after `maxHour`:`maxMinute`.
struct EventNotificationStartWindow {
    int hourOffset = 1;
    int minuteOffset = 0;
    int minHour = 8;
    int minMinute = 30;
    int maxHour = 20;
    int maxMinute = 58;
};

/// One event's part in a type's plan of reminders, of the type's kinds `Kind`.
template <class Kind>
struct EventNotificationPlanned {
    /// Start and finish as calendar times without a zone.
    DateTime start;
    DateTime finish;
    bool isScreenShown = false;
    bool hasWonLevel = false;
    /// The reminder of a kind at a time.
    std::function<EventNotificationData(Kind, DateTime)> make;
};

/// Collects the reminders of an event type's live events so that no calendar day gets two: on a day that is taken,
/// a reminder of a lower priority number replaces the held one, and any other is dropped. The result keeps the
/// order in which reminders were added.
class EventNotificationPlanner {
public:
    explicit EventNotificationPlanner(DateTime now) : _now(now) {}

    /// A reminder at `time`, dropped when that is before now or outside [start, finish].
    void TryAddDay(const EventNotificationData& notification, uint8_t priority, DateTime time, DateTime start,
                   DateTime finish, EventNotificationDayRules rules = {});
    /// The reminder of a start today, which takes today from whatever held it. It is dropped when today holds
    /// another start reminder.
    void TryAddStart(const EventNotificationData& notification, uint8_t priority);

    /// `hour`:`minute` of the day of `day`.
    static DateTime At(DateTime day, int hour, int minute);
    /// The start day's reminder of an event that starts today: by default an hour from now, seconds dropped, moved
    /// up to 08:30 at the earliest; none when that is tomorrow, not later than now, or after 20:58.
    static std::optional<DateTime> StartDayTime(DateTime now, DateTime start, EventNotificationStartWindow window = {});

    std::vector<EventNotificationData> Result() const;

private:
    struct Held {
        size_t order;
        uint8_t priority;
        bool isStart;
    };

    void Put(DateTime day, const EventNotificationData& notification, uint8_t priority, bool isStart);

    DateTime _now;
    std::map<DateTime, Held> _days;
    std::vector<std::optional<EventNotificationData>> _added;
};

}  // namespace veltrix::events
