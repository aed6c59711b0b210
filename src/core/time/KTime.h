#pragma once

#include "engine/base/DateTime.h"

namespace veltrix::core {

/// The device's clock.
class KTime {
public:
    static DateTime UtcNow() { return DateTime::UtcNow(); }
    /// In local time.
    static DateTime Now() { return DateTime::Now(); }

    /// The real time left until `end`, a date of the local clock unless `endIsUtc`; negative once past. A local date
    /// is read at the zone's offset on that date, not today's, so that a change of summer time on the way neither
    /// adds nor takes an hour from what a countdown shows.
    static TimeSpan Until(DateTime end, bool endIsUtc) { return (endIsUtc ? end : end.ToUniversalTime()) - UtcNow(); }
};

}  // namespace veltrix::core
