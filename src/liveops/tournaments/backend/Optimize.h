#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace veltrix::tournaments {

enum class DateTimeKind { Local, Utc };

/// Conversions between date-times and unix seconds.
struct Optimize {
    /// A date-time as unix seconds: a UTC one unchanged, a local one through the device's zone. A `DateTime` carries
    /// no zone, so the caller says which it holds.
    static int64_t FromLocalTimeToUnixTimeStamp(DateTime time, DateTimeKind kind = DateTimeKind::Local);
    /// The moment as the device's wall clock shows it now.
    static DateTime ConvertFromUnixTimestamp(int64_t seconds);
    /// The device's current offset from UTC.
    static TimeSpan GetTimeZoneOffset();
};

/// The tournaments server's clock as the device sees it, and when the next "/2.0" request is due.
class TimeStampController {
public:
    /// Device unix time minus the last known offset; the device's own time before any server time.
    int64_t ServerTimeStamp() const;
    bool HasServerTimeStamp = false;

    void UpdateTimeStamp(int64_t serverUnixTime);
    /// The due time, on the server clock.
    void UpdateNextUpdateTimeStamp(int64_t unixTime);
    /// Seconds from the moment the due time was set to the due time.
    int64_t GetNextRequestDelay() const { return _nextUpdateOffset; }
    int64_t ApplyServerTimeStamp(int64_t deviceUnixTime) const { return deviceUnixTime - _localOffset; }
    void ResetTimeStamp() { HasServerTimeStamp = false; }
    int64_t LocalOffset() const { return _localOffset; }

    static int64_t DeviceUnixTime() { return DateTime::UtcNow().ToUnixSeconds(); }

    Event<> OnTimestamp;

private:
    int64_t _localOffset = 0;
    int64_t _nextUpdateOffset = 0;
};

}  // namespace veltrix::tournaments
