#include "liveops/daily_challenge/model/DateTimeExtensions.h"

#include <algorithm>

#include "core/time/KTime.h"

namespace veltrix::daily_challenge {

uint32_t DateTimeExtensions::ToUnixTimestamp(DateTime date) {
    const int64_t seconds = (date - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
    return static_cast<uint32_t>(static_cast<int32_t>(seconds));
}

DateTime DateTimeExtensions::FromUnixTimestamp(uint32_t seconds) {
    return DateTime::UnixEpoch() + TimeSpan{static_cast<int64_t>(seconds) * TimeSpan::kTicksPerSecond};
}

DateTime DateTimeExtensions::FromUnixTimestampNear(uint32_t seconds, DateTime near) {
    constexpr int64_t kWrap = (int64_t{1} << 32) * TimeSpan::kTicksPerSecond;
    const DateTime date = FromUnixTimestamp(seconds);
    const int64_t distance = near.ticks - date.ticks;
    // Whole wraps towards `near`, rounded to the nearest, within the dates there are.
    int64_t wraps = (distance + (distance < 0 ? -kWrap : kWrap) / 2) / kWrap;
    while (date.ticks + wraps * kWrap > DateTime::MaxValue().ticks) --wraps;
    while (date.ticks + wraps * kWrap < DateTime::MinValue().ticks) ++wraps;
    return DateTime{date.ticks + wraps * kWrap};
}

DateTime DateTimeExtensions::GetMonthDate(DateTime date) {
    // A moment on the 1st kept whole would key a month record apart from its month's own, and the day's progress
    // would be stored where the calendar never reads it.
    return DateTime::From(date.Year(), date.Month(), 1);
}

DateTime DailyChallengeTimeManager::Now() {
    return core::KTime::Now();
}

int DailyChallengeTimeManager::MonthDifference(DateTime a, DateTime b) {
    return 12 * (a.Year() - b.Year()) + (a.Month() - b.Month());
}

int DailyChallengeTimeManager::GetTime1S(DateTime start) {
    // The clock may have moved back since the start, or far on.
    return static_cast<int>(std::clamp((Now() - start).TotalSeconds(), 0.0, double(INT32_MAX)));
}

}  // namespace veltrix::daily_challenge
