/*
 * Converts date-times to and from file times, digit-coded calendar numbers and Unix seconds. The
 * file-time readers share `ParseFileTime`, which reports failure as an empty optional so that each
 * caller can apply its own default. Conversions between zones happen just in the two functions for
 * local file-time text. The Unix functions shift and scale ticks, with the 32-bit forms resting on
 * the 64-bit ones.
 */
#include "core/extensions/DateTimeExt.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace veltrix::core {

namespace {

/// 1601-01-01.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;
constexpr std::string_view kNotAFileTime = "Not a valid file time";

std::optional<DateTime> ParseFileTime(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Text that is no number becomes 0, which passes the range test and yields 1601-01-01, not the
    // caller's default.
    const int64_t fileTime = ParseInt64(text).value_or(0);
    // The epoch is subtracted from the maximum, not added to the input, because that sum could
    // overflow for a huge number.
    if (fileTime < 0 || fileTime > DateTime::MaxValue().ticks - kFileTimeEpochTicks) {
        Log::Error(fmt::format("DateTime parsing error! Value: {} Error: {}", text, kNotAFileTime));
        return std::nullopt;
    }
    return DateTime{kFileTimeEpochTicks + fileTime};
}

bool IsWithin(int value, int min, int max) {
    return value >= min && value <= max;
}

}  // namespace

std::string ToFileTimeUtcString(DateTime utc) {
    if (utc.ticks < kFileTimeEpochTicks) throw std::out_of_range(std::string(kNotAFileTime));
    return std::to_string(utc.ticks - kFileTimeEpochTicks);
}

int64_t ToFileTimeUtc(DateTime utc) {
    // Clamps where `ToFileTimeUtcString` throws, so 0 stands both for 1601-01-01 itself and for
    // any earlier date.
    return std::max<int64_t>(utc.ticks - kFileTimeEpochTicks, 0);
}

std::string ToFileTimeString(DateTime local) {
    return ToFileTimeUtcString(local.ToUniversalTime());
}

DateTime GetDateTimeFromFileUtc(std::string_view text, DateTime defaultValue) {
    return ParseFileTime(text).value_or(defaultValue);
}

DateTime FromFileTimeString(std::string_view text, DateTime defaultValue) {
    const std::optional<DateTime> utc = ParseFileTime(text);
    // The default is returned as given; just a parsed value is converted from UTC.
    return utc ? utc->ToLocalTime() : defaultValue;
}

int64_t ToSecondsPrecision(DateTime value) {
    int64_t number = value.Year();
    for (const int field : {value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second()}) {
        // Each step shifts two decimal places: 2024-03-05 07:08:09 grows from 2024 to 202403 and
        // ends as 20240305070809. Fractions of a second are lost, and later times give larger
        // numbers.
        number = number * 100 + field;
    }
    return number;
}

DateTime FromSecondsPrecision(int64_t number, DateTime defaultValue) {
    const auto twoDigitsAt = [number](int64_t place) { return static_cast<int>(number / place % 100); };
    // The quotient of any 64-bit number stays below a billion here, so the cast to int cannot
    // overflow.
    const auto year = static_cast<int>(number / 10'000'000'000);
    const int month = twoDigitsAt(100'000'000);
    const int day = twoDigitsAt(1'000'000);
    const int hour = twoDigitsAt(10'000);
    const int minute = twoDigitsAt(100);
    const int second = twoDigitsAt(1);

    // The order matters: `DaysInMonth` is asked only once the year and month are in range. A year
    // of at least 1 also means the number is positive, so the time fields need no lower bound. For
    // 20230229000000 the day 29 exceeds 28, and the default is returned.
    const bool isDate =
        IsWithin(year, 1, 9999) && IsWithin(month, 1, 12) && IsWithin(day, 1, DateTime::DaysInMonth(year, month));
    if (isDate && hour < 24 && minute < 60 && second < 60) {
        return DateTime::From(year, month, day, hour, minute, second);
    }
    Log::Info(fmt::format("[GE] Can't create DateTime from {}: {}", number, "the digits are not a date and time"));
    return defaultValue;
}

uint32_t ToUnixTimestamp(DateTime value) {
    // Wraps modulo 2^32, so one second before 1970 becomes 4294967295.
    return static_cast<uint32_t>(ToUnixTimestamp64(value));
}

int64_t ToUnixTimestamp64(DateTime value) {
    // Integer division drops the fraction towards zero: 1.5 seconds before the epoch gives -1.
    return (value.ticks - kUnixEpochTicks) / kTicksPerSecond;
}

DateTime FromUnixTimestamp(uint32_t seconds) {
    return FromUnixTimestamp64(seconds);
}

DateTime FromUnixTimestamp64(int64_t seconds) {
    // Checked in seconds, before the multiplication below, which could overflow for a large input.
    if (seconds < ToUnixTimestamp64(DateTime::MinValue()) || seconds > ToUnixTimestamp64(DateTime::MaxValue())) {
        throw std::out_of_range("seconds");
    }
    return {kUnixEpochTicks + seconds * kTicksPerSecond};
}

}  // namespace veltrix::core
