#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace veltrix::awards {

/// Award times: whole seconds since 1970-01-01 00:00 of a local date-time, with no time-zone conversion.
uint64_t ToUnixTime(const DateTime& dateTime);
/// 1970-01-01 00:00 for a value out of range.
DateTime ToDateTimeFromUnix(uint64_t seconds);
/// Now on the device's clock, as an award time.
uint64_t NowUnixTime();
/// Whole seconds from `start` to now on the device's clock.
int32_t GetTime1s(const DateTime& start);

}  // namespace veltrix::awards
