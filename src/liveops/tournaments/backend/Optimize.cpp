/*
 * Keeps the server's clock as an offset from the device's, and converts local date-times through
 * the zone's offset. A server time should reach `UpdateTimeStamp` before a due time is set, since
 * the delay is measured on that clock.
 */
#include "liveops/tournaments/backend/Optimize.h"

namespace veltrix::tournaments {

namespace {

TimeSpan LocalMinusUtc() {
    // Both read the same clock, so the difference is the zone's offset to the minute.
    const int64_t ticks = (DateTime::Now() - DateTime::UtcNow()).ticks;
    const int64_t minute = TimeSpan::kTicksPerMinute;
    // Rounds to the nearest minute, as the two readings differ slightly: just under 120 minutes
    // would otherwise be cut to 119.
    return TimeSpan{(ticks + (ticks >= 0 ? minute / 2 : -minute / 2)) / minute * minute};
}

}  // namespace

int64_t Optimize::FromLocalTimeToUnixTimeStamp(DateTime time, DateTimeKind kind) {
    return (kind == DateTimeKind::Utc ? time : time - LocalMinusUtc()).ToUnixSeconds();
}

DateTime Optimize::ConvertFromUnixTimestamp(int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds) + LocalMinusUtc();
}

TimeSpan Optimize::GetTimeZoneOffset() {
    return LocalMinusUtc();
}

int64_t TimeStampController::ServerTimeStamp() const {
    return DeviceUnixTime() - _localOffset;
}

void TimeStampController::UpdateTimeStamp(int64_t serverUnixTime) {
    // Device 1000 and server 940 give 60, so at device time 1010 the server clock reads 950.
    _localOffset = DeviceUnixTime() - serverUnixTime;
    HasServerTimeStamp = true;
    OnTimestamp.Raise();
}

void TimeStampController::UpdateNextUpdateTimeStamp(int64_t unixTime) {
    _nextUpdateOffset = unixTime - ServerTimeStamp();
}

}  // namespace veltrix::tournaments
