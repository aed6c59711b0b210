#pragma once

#include <optional>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Namespace.h"

namespace veltrix::localization {

/// A day as a calendar numbers it; months and days count from 1.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const CalendarDate&) const = default;
};

/// The Hijri date of a day, by the tabular civil reckoning (a 30-year cycle of 11 leap years, from 16 July 622). The
/// date is taken as it reads, with no zone applied. Nothing before the Hijri epoch has one.
std::optional<CalendarDate> ToHijri(DateTime date);

/// Day, month and year as a player of the language reads them: Hijri when the language file set asks for it
/// (`UseHijriCalendar`), else Gregorian.
CalendarDate DateInCalendar(DateTime date, bool useHijri);

/// The first day of the week where the locale is used, such as "en_US", "en-GB" or "fr" (whose region is the likely
/// one). Nothing when the locale is not well formed or has no known week.
std::optional<DayOfWeek> FirstDayOfWeek(std::string_view locale);

}  // namespace veltrix::localization
