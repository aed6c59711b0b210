#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

/// The reminders that the event types plan: the start day's, the last day's, the second day's, and three and five
/// days before the finish. A smaller number wins a day that two reminders want.
enum class EventNotificationKind : uint8_t { Start, DayLast, Day2, Left3, Left5 };

/// A type's reminder's id and the keys of its title and text.
struct EventNotificationTexts {
    std::string_view id;
    std::string_view title;
    std::string_view text;
};

/// How a type times its reminders.
struct EventNotificationRules {
    EventNotificationStartWindow startWindow;
    /// The last day's time of day, and that of the second day's and the days-left reminders.
    int lastDayHour = 18;
    int lastDayMinute = 58;
    int dayHour = 18;
    int dayMinute = 58;
    /// The last day's reminder comes only for an event that runs longer than this; none: for any.
    std::optional<TimeSpan> lastDayLongerThan;
    /// The second day's and the days-left reminders come only for an event that runs at least this; none: for any.
    std::optional<TimeSpan> standardAtLeast;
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

/// (title, text) of a reminder's two keys, as the type's texts give them.
using EventNotificationTextsSource =
    std::function<std::pair<std::string, std::string>(std::string_view title, std::string_view text)>;

/// The `make` of one event's part in the plan: the reminder of a kind, by `kinds` in the order of
/// `EventNotificationKind`, with the time written as the notifications carry it.
std::function<EventNotificationData(EventNotificationKind, DateTime)> EventNotificationMaker(
    std::span<const EventNotificationTexts, 5> kinds, uint32_t eventType, uint32_t eventId,
    EventNotificationTextsSource texts);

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

    /// The reminders of a type's events in their order, no day taken twice: for each event the start day's, an hour
    /// from now until its screen has been seen; the last day's, for a player who has won a level, on the finish day
    /// or the day before when the event ends earlier, keyed by the finish day; then the second day's, and three and
    /// five days before the finish.
    static std::vector<EventNotificationData> Plan(
        DateTime now, const std::vector<EventNotificationPlanned<EventNotificationKind>>& events,
        const EventNotificationRules& rules);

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
