#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/DateTime.h"

namespace veltrix::daily_challenge {

/// Dates as the module's keys: whole seconds from 1970-01-01 00:00 on the date's own clock, with no zone applied.
struct DateTimeExtensions {
    /// A date before 1970 wraps into the unsigned range.
    static uint32_t ToUnixTimestamp(DateTime date);
    static DateTime FromUnixTimestamp(uint32_t seconds);
    /// The date of those seconds nearest to `near`: a key wraps every 2^32 seconds (about 136 years), so a key made by
    /// a clock past 2106 reads back one wrap or more too early.
    static DateTime FromUnixTimestampNear(uint32_t seconds, DateTime near);
    /// 00:00 of the first day of the date's month. The time of day is always dropped, so that a moment late on the
    /// first and the month's key agree.
    static DateTime GetMonthDate(DateTime date);
    static uint32_t GetMonthUnixDate(DateTime date) { return ToUnixTimestamp(GetMonthDate(date)); }
};

/// The module's clock: the device's local time.
struct DailyChallengeTimeManager {
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    /// 12 × (year of a − year of b) + (month of a − month of b).
    static int MonthDifference(DateTime a, DateTime b);
    /// Whole seconds from `start` to now.
    static int GetTime1S(DateTime start);
};

}  // namespace veltrix::daily_challenge
