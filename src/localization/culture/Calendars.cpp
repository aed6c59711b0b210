#include "localization/culture/Calendars.h"

#include <algorithm>
#include <memory>
#include <string>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace veltrix::localization {
namespace {

/// Calendars read a moment; a zone of offset 0 makes them read the date as it stands.
std::unique_ptr<icu::Calendar> MakeCalendar(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::createTimeZone("Etc/GMT"), locale, status));
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

}  // namespace

std::optional<CalendarDate> ToHijri(DateTime date) {
    const auto calendar = MakeCalendar(icu::Locale("ar@calendar=islamic-civil"));
    if (!calendar) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(static_cast<UDate>(date.ToUnixMilliseconds()), status);
    const CalendarDate result{calendar->get(UCAL_EXTENDED_YEAR, status), calendar->get(UCAL_MONTH, status) + 1,
                              calendar->get(UCAL_DATE, status)};
    if (U_FAILURE(status) || result.year < 1) return std::nullopt;
    return result;
}

CalendarDate DateInCalendar(DateTime date, bool useHijri) {
    if (useHijri) {
        if (const std::optional<CalendarDate> hijri = ToHijri(date)) return *hijri;
    }
    return {date.Year(), date.Month(), date.Day()};
}

std::optional<DayOfWeek> FirstDayOfWeek(std::string_view locale) {
    std::string code(locale);
    std::ranges::replace(code, '-', '_');
    const icu::Locale parsed(code.c_str());
    if (code.empty() || parsed.isBogus()) return std::nullopt;
    const auto calendar = MakeCalendar(parsed);
    if (!calendar) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
    if (U_FAILURE(status)) return std::nullopt;
    return static_cast<DayOfWeek>(first - UCAL_SUNDAY);
}

}  // namespace veltrix::localization
