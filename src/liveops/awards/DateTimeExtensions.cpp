#include "liveops/awards/DateTimeExtensions.h"

#include "core/time/KTime.h"

namespace veltrix::awards {

uint64_t ToUnixTime(const DateTime& dateTime) {
    // A date before 1970 would wrap to a time far in the future; no award is older than that, so 0.
    return static_cast<uint64_t>(std::max<int64_t>(0, dateTime.ToUnixSeconds()));
}

DateTime ToDateTimeFromUnix(uint64_t seconds) {
    const DateTime epoch = DateTime::UnixEpoch();
    const int64_t limit = (DateTime::MaxValue().ticks - epoch.ticks) / TimeSpan::kTicksPerSecond;
    if (seconds > static_cast<uint64_t>(limit)) return epoch;
    return DateTime::FromUnixSeconds(static_cast<int64_t>(seconds));
}

uint64_t NowUnixTime() {
    return ToUnixTime(core::KTime::Now());
}

int32_t GetTime1s(const DateTime& start) {
    return static_cast<int32_t>((core::KTime::Now() - start).TotalSeconds());
}

}  // namespace veltrix::awards
