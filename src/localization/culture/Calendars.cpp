#include "localization/culture/Calendars.h"

#include <algorithm>
#include <memory>
#include <string>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/ures.h>

namespace veltrix::localization {
namespace {

/// Calendars read a moment; a zone of offset 0 makes them read the date as it stands.
std::unique_ptr<icu::Calendar> MakeCalendar(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::createTimeZone("Etc/GMT"), locale, status));
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

using ResourcePtr = std::unique_ptr<UResourceBundle, decltype(&ures_close)>;

/// The week's first day from the region's week data alone: a calendar made to ask it reads the locale's data and a
/// zone's as well, 1.5 MB of the program's own copy of ICU's data brought into memory for one number. Nothing where
/// a calendar has more to go by: a keyword, no region, or a region that the week data leaves out.
std::optional<DayOfWeek> FirstDayOfRegion(const icu::Locale& locale) {
    if (std::string_view(locale.getName()).find('@') != std::string_view::npos) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale likely = locale;
    if (*locale.getCountry() == '\0') likely.addLikelySubtags(status);
    if (U_FAILURE(status) || *likely.getCountry() == '\0') return std::nullopt;
    const ResourcePtr data(ures_openDirect(nullptr, "supplementalData", &status), ures_close);
    const ResourcePtr weeks(ures_getByKey(data.get(), "weekData", nullptr, &status), ures_close);
    const ResourcePtr week(ures_getByKey(weeks.get(), likely.getCountry(), nullptr, &status), ures_close);
    int32_t length = 0;
    const int32_t* values = ures_getIntVector(week.get(), &length, &status);
    // Week data of any other shape is for a calendar to make sense of.
    if (U_FAILURE(status) || length != 6) return std::nullopt;
    for (const int index : {0, 1, 2, 4}) {
        if (values[index] < UCAL_SUNDAY || values[index] > UCAL_SATURDAY) return std::nullopt;
    }
    return static_cast<DayOfWeek>(values[0] - UCAL_SUNDAY);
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
    if (const std::optional<DayOfWeek> first = FirstDayOfRegion(parsed)) return first;
    const auto calendar = MakeCalendar(parsed);
    if (!calendar) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
    if (U_FAILURE(status)) return std::nullopt;
    return static_cast<DayOfWeek>(first - UCAL_SUNDAY);
}

}  // namespace veltrix::localization
