/*
 * Tells the time from a few atomics shared by all threads. `sTicks` has two meanings, chosen by
 * `sManual`: the whole time on a manual clock, or an offset added to the system's time. Zone
 * changes and skips also raise `sJumps`, which a waiting caller can compare with an earlier count.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace veltrix::engine {

namespace {

std::atomic<bool> sManual = false;
// The time itself while manual; otherwise what has been skipped.
std::atomic<int64_t> sTicks = 0;
std::atomic<bool> sZoneFixed = false;
std::atomic<int64_t> sZoneTicks = 0;
std::atomic<uint64_t> sJumps = 0;

}  // namespace

DateTime Clock::UtcNow() {
    if (sManual) return DateTime() + TimeSpan{sTicks};
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from the Unix epoch in nanoseconds, and a tick is 100 of them.
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count() / 100 + sTicks};
}

TimeSpan Clock::ZoneOffset(DateTime utc) {
    if (sZoneFixed) return {sZoneTicks};
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

void Clock::SetManual(DateTime utc, TimeSpan zoneOffset) {
    sTicks = utc.ticks;
    SetZone(zoneOffset);
    sManual = true;
}

void Clock::Skip(TimeSpan span) {
    sTicks += span.ticks;
    ++sJumps;
}

void Clock::Tick(TimeSpan span) {
    // The system clock moves by itself, so adding frames to it would count that time twice.
    if (sManual) sTicks += span.ticks;
}

void Clock::UseSystem() {
    sManual = false;
    sTicks = 0;
    SetZone(std::nullopt);
}

void Clock::SetZone(std::optional<TimeSpan> offset) {
    sZoneTicks = offset.value_or(TimeSpan{}).ticks;
    sZoneFixed = offset.has_value();
    ++sJumps;
}

uint64_t Clock::Jumps() {
    return sJumps;
}

}  // namespace veltrix::engine
