/*
 * Turns a count of ticks since the start of year 1 into calendar fields and text, and back. Year,
 * month, day and weekday are derived from the ticks through `Calendar`, with nothing cached.
 * Arithmetic saturates at the ends of the supported range, whereas `From` throws on fields that
 * name no date, so `Parse` and `AddMonths` settle their fields before calling it. Local time takes
 * its offset from `Clock`, and so follows a zone fixed there.
 */
#include "engine/base/DateTime.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace veltrix::engine {

namespace {

namespace chrono = std::chrono;

constexpr int64_t kMaxTicks = DateTime::MaxValue().ticks;
// Days from 1 January of year 1 to 1 January 1970, which is 719162. It converts between the day
// count here and that of `std::chrono`, which starts in 1970.
constexpr int64_t kUnixEpochDay = DateTime::UnixEpoch().ticks / TimeSpan::kTicksPerDay;
constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    // `llround` has no defined result for NaN, so NaN becomes an empty span. Infinities and huge
    // values are clamped before rounding, which keeps them within 64 bits.
    if (std::isnan(value)) return {};
    return {std::llround(Clamp(value * ticksPerUnit, -kMaxTicks, kMaxTicks))};
}

int64_t InRange(int64_t ticks) {
    return Clamp(ticks, 0, kMaxTicks);
}

chrono::year_month_day Calendar(DateTime date) {
    // Ticks out of range are read as the nearest valid date. Tick 0 gives day -719162 for
    // `std::chrono`, which is 1 January of year 1.
    return chrono::sys_days(chrono::days(InRange(date.ticks) / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

bool IsValid(int year, int month, int day, int hour, int minute, int second) {
    // The year and month are checked before `DaysInMonth` is asked, as it needs a real month.
    // Second 60, a leap second, is refused.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

/// The text of one run of a pattern letter, or nothing if the letter stands for itself.
std::optional<std::string> PatternField(DateTime date, char letter, size_t count) {
    // The length of the run is the least width, padded with zeros: "MM" gives "03" for March, and
    // "M" gives "3".
    const auto number = [count](int64_t value) { return fmt::format("{:0{}}", value, count); };
    // Three letters give the short name, as in "Mar"; four or more give the whole name.
    const auto name = [count](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    switch (letter) {
        case 'y': return number(count <= 2 ? date.Year() % 100 : date.Year());
        case 'M': return count <= 2 ? number(date.Month()) : name(kMonthNames[date.Month() - 1]);
        case 'd': return count <= 2 ? number(date.Day()) : name(kDayNames[static_cast<int>(date.Weekday())]);
        case 'H': return number(date.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1, since (13 + 11) % 12 + 1 is 1.
        case 'h': return number((date.Hour() + 11) % 12 + 1);
        case 'm': return number(date.Minute());
        case 's': return number(date.Second());
        // The fraction is padded to its full seven digits and then cut, not rounded: 0.129 seconds
        // with "ff" gives "12". A longer run still gives seven digits.
        case 'f': return fmt::format("{:07}", date.ticks % TimeSpan::kTicksPerSecond).substr(0, count);
        case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, count);
        default: return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, kTicksPerDay);
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day, hour, minute, second)) {
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count() + kUnixEpochDay;
    return {(((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerSecond;
    // Clamped before the multiplication, which could otherwise overflow; the addition then holds
    // the sum to the valid range.
    return UnixEpoch() + TimeSpan{Clamp(seconds, -kLimit, kLimit) * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerMillisecond;
    return UnixEpoch() + TimeSpan{Clamp(milliseconds, -kLimit, kLimit) * TimeSpan::kTicksPerMillisecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // `sscanf` needs a terminated string, and `rest` points into this copy until the end of the
    // method.
    const std::string whole(Trim(text));
    const char* rest = whole.c_str();
    // `%n` stores the length matched only if all before it matched. On a mismatch `used` stays 0
    // and `rest` does not move, so the next format can try the same place.
    const auto read = [&rest](const char* format, auto*... fields) {
        int used = 0;
        std::sscanf(rest, format, fields..., &used);
        rest += used;
        return used > 0;
    };

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    double fraction = 0;
    if (!read("%4d-%2d-%2d%n", &year, &month, &day)) return std::nullopt;
    // The time is optional, and so are its seconds, but a fraction is looked for only after
    // seconds.
    if (read("%*1[T ]%2d:%2d%n", &hour, &minute) && read(":%2d%n", &second) && *rest == '.') {
        const char* start = rest;
        // The text is taken with its point, so ".25" is read as 0.25 whatever the number of
        // digits.
        if (read(".%*[0-9]%n")) fraction = ParseDouble({start, rest}).value_or(0);
    }

    // Kept before the zone is read, because the format below skips the sign.
    const char sign = *rest;
    int zoneHours = 0, zoneMinutes = 0;
    if (!read("Z%n")) read("%*1[+-]%2d:%2d%n", &zoneHours, &zoneMinutes);
    // Text left over fails the whole parse, as with a zone written "+0200" without its colon.
    // Checking the fields here keeps `From` from throwing.
    if (*rest || !IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    // The zone is taken off to reach UTC: 12:00+02:00 adds -120 minutes and gives 10:00. Without a
    // zone the time stays as written.
    return From(year, month, day, hour, minute, second)
        .AddSeconds(fraction)
        .AddMinutes((zoneHours * 60 + zoneMinutes) * (sign == '-' ? 1 : -1));
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}

DateTime DateTime::ToLocalTime() const {
    return *this + Clock::ZoneOffset(*this);
}

DateTime DateTime::ToUniversalTime() const {
    // The offset depends on the answer; a second look settles it around a change of summer time.
    return *this - Clock::ZoneOffset(*this - Clock::ZoneOffset(*this));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(Calendar(*this).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(Calendar(*this).day());
}

int DateTime::DayOfYear() const {
    return (*this - From(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::Weekday() const {
    // `c_encoding` counts from Sunday as 0, the order in which `kDayNames` is indexed.
    return static_cast<DayOfWeek>(chrono::weekday(Calendar(*this)).c_encoding());
}

int64_t DateTime::ToUnixSeconds() const {
    // Each side is divided separately so that times before 1970 round down: half a second before
    // the epoch gives -1, where dividing the difference would give 0.
    return ticks / TimeSpan::kTicksPerSecond - UnixEpoch().ticks / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ticks / TimeSpan::kTicksPerMillisecond - UnixEpoch().ticks / TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, clamped to January of year 1 and December of 9999. The sum is
    // made in 64 bits, so no `months` can overflow it.
    const int index = Clamp(int64_t{months} + Year() * 12 + Month() - 1, 12, 9999 * 12 + 11);
    const int year = index / 12;
    const int month = index % 12 + 1;
    // The day is cut to the length of the new month: 31 January 2024 plus one month has index
    // 24289, which is February 2024, and gives the 29th.
    return From(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string result;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // The length of the run of equal letters, which for a pattern letter selects the form of
        // the field.
        size_t used = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\\') {
            // The character after a backslash is copied as it is; a backslash at the end adds
            // nothing.
            result += pattern.substr(1, 1);
            used = 2;
        } else if (letter == '\'' || letter == '"') {
            // A quote that is never closed runs to the end of the pattern.
            const size_t close = std::min(pattern.find(letter, 1), pattern.size());
            result += pattern.substr(1, close - 1);
            used = close + 1;
        } else {
            result += PatternField(*this, letter, used).value_or(std::string(used, letter));
        }
        // `used` can pass the end after a final backslash or an open quote, and `remove_prefix`
        // must not.
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return result;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Both operands are clamped first, so their sum stays below 6.4e18 and fits in 64 bits before
    // the result is clamped too.
    return {InRange(InRange(ticks) + Clamp(span.ticks, -kMaxTicks, kMaxTicks))};
}

TimeSpan DateTime::operator-(DateTime other) const {
    return {InRange(ticks) - InRange(other.ticks)};
}

}  // namespace veltrix::engine
