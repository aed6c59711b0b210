#include <gmock/gmock.h>

#include "localization/culture/Calendars.h"

namespace veltrix::localization {
namespace {

TEST(CalendarsTest, HijriDatesFollowTheTabularCycleFromItsEpoch) {
    const struct {
        DateTime gregorian;
        std::optional<CalendarDate> hijri;
    } kCases[] = {
        {DateTime::From(2025, 3, 5, 23, 59), CalendarDate{1446, 9, 5}},
        // 1445 is a leap year, whose last month has 30 days.
        {DateTime::From(2024, 7, 7), CalendarDate{1445, 12, 30}},
        {DateTime::From(2024, 7, 8), CalendarDate{1446, 1, 1}},
        {DateTime::From(622, 7, 19), CalendarDate{1, 1, 1}},
        {DateTime::From(622, 7, 18), std::nullopt},
    };
    for (const auto& [gregorian, hijri] : kCases) EXPECT_EQ(ToHijri(gregorian), hijri) << gregorian.ToString();
    EXPECT_EQ(DateInCalendar(DateTime::From(2025, 3, 5), true), (CalendarDate{1446, 9, 5}));
    EXPECT_EQ(DateInCalendar(DateTime::From(2025, 3, 5), false), (CalendarDate{2025, 3, 5}));
}

TEST(CalendarsTest, TheFirstWeekdayIsTheLocaleRegionsAndNothingWithoutALocale) {
    const struct {
        std::string_view locale;
        std::optional<DayOfWeek> first;
    } kCases[] = {
        {"en_US", DayOfWeek::Sunday}, {"en-GB", DayOfWeek::Monday},   {"fr", DayOfWeek::Monday},
        {"en", DayOfWeek::Sunday},    {"ar_EG", DayOfWeek::Saturday}, {"", std::nullopt},
    };
    for (const auto& [locale, first] : kCases) EXPECT_EQ(FirstDayOfWeek(locale), first) << locale;
}

}  // namespace
}  // namespace veltrix::localization
