#pragma once

#include <cstdint>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "liveops/events/EventConditionType.h"

namespace veltrix::events {

/// The clock that an event's stored dates (its start, finish and termination, as unix seconds) are counted on. An
/// event on local dates (a `DateLocal` condition) opens at the same wall-clock time in every zone, so its dates follow
/// the device's zone; every other event is on UTC, so that moving the device to another zone moves neither its start
/// nor its end.
class EventClock {
public:
    static constexpr EventClock Local() { return EventClock(false); }
    static constexpr EventClock Utc() { return EventClock(true); }
    /// By an event's configured start conditions.
    static EventClock For(const OrderedMap<uint32_t, uint32_t>& conditions) {
        return EventClock(!conditions.contains(static_cast<uint32_t>(EventConditionType::DateLocal)));
    }

    bool IsUtc() const { return _utc; }
    DateTime Now() const { return _utc ? core::KTime::UtcNow() : core::KTime::Now(); }
    uint32_t NowUnix() const { return core::ToUnixTimestamp(Now()); }
    /// Unix seconds of this clock as a date-time of the device's local clock, in the zone in force now; what shows a
    /// countdown or schedules a notification reads it so.
    DateTime ToLocal(uint32_t unix) const {
        const DateTime date = core::FromUnixTimestamp(unix);
        return _utc ? date.ToLocalTime() : date;
    }
    /// A local date-time as this clock counts it.
    DateTime FromLocal(DateTime local) const { return _utc ? local.ToUniversalTime() : local; }
    /// The real time left until those unix seconds of this clock; negative once past.
    TimeSpan Until(uint32_t unix) const { return core::KTime::Until(core::FromUnixTimestamp(unix), _utc); }

    bool operator==(const EventClock&) const = default;

private:
    explicit constexpr EventClock(bool utc) : _utc(utc) {}

    bool _utc;
};

}  // namespace veltrix::events
