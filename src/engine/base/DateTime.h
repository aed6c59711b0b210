#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// A duration in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    /// These saturate at some ten thousand years, so sums with dates never overflow.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    int Days() const { return ticks / kTicksPerDay; }
    int Hours() const { return ticks / kTicksPerHour % 24; }
    int Minutes() const { return ticks / kTicksPerMinute % 60; }
    int Seconds() const { return ticks / kTicksPerSecond % 60; }
    int Milliseconds() const { return ticks / kTicksPerMillisecond % 1000; }
    double TotalDays() const { return double(ticks) / kTicksPerDay; }
    double TotalHours() const { return double(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return double(ticks) / kTicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time as ticks since 0001-01-01. It carries no zone: the holder knows whether it is local or UTC.
struct DateTime {
    int64_t ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime MinValue() { return {0}; }
    static constexpr DateTime MaxValue() { return {3'155'378'975'999'999'999}; }
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000}; }
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    /// Reads "2026-03-14" with an optional "T12:00[:00[.fff]]" (or a space) and "Z" or "+01:00", which give UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    /// By `Clock`.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// In English, by a pattern of y, M, d, H, h, m, s, f and tt; quotes and backslashes escape.
    std::string ToString(std::string_view pattern = "yyyy-MM-ddTHH:mm:ss") const;

    /// Sums stay between `MinValue` and `MaxValue`, whatever a stored file held.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const;
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace veltrix::engine
