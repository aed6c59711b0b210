#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/DateTime.h"

namespace veltrix::engine {

/// The wall clock and time zone: the system's, until a test or the driver takes them over. Any thread may read it.
/// Local time everywhere comes from `ZoneOffset`, so fixing the zone moves every module's local time together.
class Clock {
public:
    static DateTime UtcNow();
    /// Local time minus UTC at the given moment.
    static TimeSpan ZoneOffset(DateTime utc);

    /// From now on the clock moves only with the frames and with `Skip`, and the zone is fixed.
    static void SetManual(DateTime utc, TimeSpan zoneOffset = {});
    /// Jumps forwards or backwards, as a user changing the device's time would.
    static void Skip(TimeSpan span);
    /// Moves a manual clock along with a frame.
    static void Tick(TimeSpan span);
    /// The system's clock and zone again.
    static void UseSystem();
    /// Counts the jumps of the clock and the changes of zone made here, so that whoever waits in real seconds for a
    /// time of day can look again. The system's own jumps go uncounted.
    static uint64_t Jumps();

    /// Fixes the zone at this offset from UTC, whether the clock is manual or not, as a user moving the device to
    /// another zone would; nothing gives the system's zone.
    static void SetZone(std::optional<TimeSpan> offset);
};

}  // namespace veltrix::engine
