/*
 * Checks which reminders are planned for a set of events at a given moment, with no running event
 * type or clock: the current time is an argument. Event builds the input, including a callback
 * that turns a priority and a time into a notification; the planner picks both, and the local Plan
 * prints the result as text for comparison. Dates are written out in full, so the expected lines
 * can be worked out by hand from kStart.
 */
#include <gmock/gmock.h>

#include "core/extensions/DateTimeExt.h"
#include "liveops/postcard/notifications/PostcardFeatures.h"

namespace veltrix::postcard {
namespace {

using Notifications = PostcardFeatureNotifications;
using Priority = Notifications::Priority;
using testing::ElementsAre;
using testing::IsEmpty;

/// Each reminder as "event kind yyyy-MM-dd HH:mm".
std::vector<std::string> Plan(DateTime now, const std::vector<Notifications::PlannedEvent>& events) {
    // Lines stay in the order the planner returns them, which the ElementsAre checks pin down.
    // That order is not by time: "left3" on March 6 comes before "left5" on March 4.
    std::vector<std::string> lines;
    for (const events::EventNotificationData& notification : Notifications::Plan(now, events)) {
        lines.push_back(notification.notificationId + " " +
                        core::FromUnixTimestamp(notification.timeUnixSec).ToString("yyyy-MM-dd HH:mm"));
    }
    return lines;
}

Notifications::PlannedEvent Event(std::string name, DateTime start, TimeSpan length, bool hasWonLevel = false) {
    // Indexed by the numeric value of Priority, so the names must stay in the order of its
    // enumerators. A reordered one would be mislabelled, and one past the fifth would read beyond
    // the array.
    static constexpr const char* kKinds[] = {"start", "last", "day2", "left3", "left5"};
    return {.start = start,
            .finish = start + length,
            .hasWonLevel = hasWonLevel,
            .make = [name](Priority priority, DateTime time) {
                // The name is captured by copy because the planner calls this after Event has
                // returned and its parameter is gone.
                events::EventNotificationData notification;
                notification.notificationId = name + " " + kKinds[static_cast<size_t>(priority)];
                notification.timeUnixSec = core::ToUnixTimestamp(time);
                return notification;
            }};
}

const DateTime kStart = DateTime::From(2026, 3, 2);

TEST(PostcardNotificationsTest, TheStartReminderComesAnHourOnWithinTheDaysWindow) {
    struct Case {
        int hour, minute;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {7, 10, {"a start 2026-03-02 08:30"}},
        {19, 58, {"a start 2026-03-02 20:58"}},
        {20, 0, {}},
        {23, 30, {}},
    };
    // An hour after 7:10 is 8:10, which is moved up to 8:30; 19:58 gives 20:58, still inside the
    // window. From 20:00 the hour leads to 21:00, which is too late, and nothing is planned for
    // the next morning instead.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        EXPECT_EQ(Plan(kStart + TimeSpan::FromHours(c.hour) + TimeSpan::FromMinutes(c.minute),
                       {Event("a", kStart, TimeSpan::FromDays(2))}),
                  c.expected);
    }
    // At 9:00 the reminder would be due at 10:00; having seen the screen is the only thing that
    // removes it.
    Notifications::PlannedEvent seen = Event("a", kStart, TimeSpan::FromDays(2));
    seen.isScreenShown = true;
    EXPECT_THAT(Plan(kStart + TimeSpan::FromHours(9), {seen}), IsEmpty());
}

TEST(PostcardNotificationsTest, AnUnopenedWeekSeenAtTenPastSevenPlansTheStartAndTheDaysAfter) {
    // The week ends at midnight on March 9, so three days left falls on March 6 and five on March
    // 4. No last-day reminder appears, as no level is won.
    EXPECT_THAT(
        Plan(kStart + TimeSpan::FromHours(7) + TimeSpan::FromMinutes(10), {Event("a", kStart, TimeSpan::FromDays(7))}),
        ElementsAre("a start 2026-03-02 08:30", "a day2 2026-03-03 18:58", "a left3 2026-03-06 18:58",
                    "a left5 2026-03-04 18:58"));
    // Six days are too short for the day reminders.
    EXPECT_THAT(Plan(kStart - TimeSpan::FromDays(1), {Event("a", kStart, TimeSpan::FromDays(6))}), IsEmpty());
}

TEST(PostcardNotificationsTest, TheLastDayNeedsAWonLevelAndMoreThanADayAndAHalf) {
    const DateTime before = kStart - TimeSpan::FromDays(1);
    // Each of these two breaks one condition only: exactly 36 hours with a won level is not long
    // enough, and 37 hours is long enough but has no won level.
    EXPECT_THAT(Plan(before, {Event("a", kStart, TimeSpan::FromHours(36), true)}), IsEmpty());
    EXPECT_THAT(Plan(before, {Event("a", kStart, TimeSpan::FromHours(37))}), IsEmpty());
    // A finish at noon puts it at 18:58 of the day before.
    EXPECT_THAT(Plan(before, {Event("a", kStart, TimeSpan::FromHours(60), true)}),
                ElementsAre("a last 2026-03-03 18:58"));
    // Due exactly now it is dropped.
    EXPECT_THAT(Plan(DateTime::From(2026, 3, 3, 18, 58), {Event("a", kStart, TimeSpan::FromHours(60), true)}),
                IsEmpty());
}

TEST(PostcardNotificationsTest, ADayGoesToTheReminderOfTheSmallerPriority) {
    const DateTime now = kStart + TimeSpan::FromHours(9);
    // Two events starting on one day: one start reminder, the first event's.
    EXPECT_THAT(Plan(now, {Event("a", kStart, TimeSpan::FromDays(2)), Event("b", kStart, TimeSpan::FromDays(2))}),
                ElementsAre("a start 2026-03-02 10:00"));
    // Another event's five-days-left on the start day gives way to the start, in either order.
    const Notifications::PlannedEvent ending = Event("b", kStart - TimeSpan::FromDays(5), TimeSpan::FromDays(10));
    // The other event ends on March 7, so its five-days-left would fall on March 2 at 18:58, the
    // day this one starts.
    const Notifications::PlannedEvent starting = Event("a", kStart, TimeSpan::FromDays(2));
    // Both orders are tried because between equal priorities the first event listed wins; between
    // different ones the position must not matter. Contains is used since the ending event may
    // have reminders on other days.
    for (const auto& order : {std::vector{ending, starting}, std::vector{starting, ending}}) {
        const std::vector<std::string> lines = Plan(now, order);
        EXPECT_THAT(lines, testing::Contains("a start 2026-03-02 10:00"));
        EXPECT_THAT(lines, testing::Not(testing::Contains("b left5 2026-03-02 18:58")));
    }
}

}  // namespace
}  // namespace veltrix::postcard
