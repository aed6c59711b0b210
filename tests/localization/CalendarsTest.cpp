/*
 * Checks the conversion of Gregorian dates to Hijri ones and the first weekday of a locale. Dates
 * and common locales are compared with fixed tables. A wider set of locales is compared with what
 * an ICU calendar answers, so those expectations follow the ICU data in use.
 */
#include <memory>

#include <gmock/gmock.h>
#include <unicode/calendar.h>

#include "localization/culture/Calendars.h"

namespace veltrix::localization {
namespace {

TEST(CalendarsTest, HijriDatesFollowTheTabularCycleFromItsEpoch) {
    // The time of day plays no part, as 23:59 still falls on the 5th. A date before the first day
    // of year 1 gives no value.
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
    // The parentheses keep the macro from splitting the braces at their commas.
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
    // Both separators are accepted, and a bare language takes its likely region: en counts as the
    // United States, hence Sunday.
    for (const auto& [locale, first] : kCases) EXPECT_EQ(FirstDayOfWeek(locale), first) << locale;
}

TEST(CalendarsTest, TheFirstWeekdayIsTheOneThatACalendarOfTheLocaleGives) {
    // Regions given and likely, other calendars, scripts, keywords, and a region or language that no data names.
    for (const char* locale : {"en_US", "en_GB", "de", "pt_BR", "ar_SA", "ar_AE", "fa_IR", "he_IL", "th_TH", "zh_Hant",
                               "sr_Latn_RS", "ja_JP@calendar=japanese", "en_US@rg=gbzzzz", "en_ZZ", "xx", "und_MV"}) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::Locale(locale), status));
        // Stops the test here, since the calendar may be null after a failure and is used next.
        ASSERT_TRUE(U_SUCCESS(status)) << locale;
        const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
        // ICU numbers the days from Sunday as 1 and DayOfWeek starts at 0, so Monday is 2 - 1 = 1.
        EXPECT_EQ(FirstDayOfWeek(locale), static_cast<DayOfWeek>(first - UCAL_SUNDAY)) << locale;
    }
}

}  // namespace
}  // namespace veltrix::localization
