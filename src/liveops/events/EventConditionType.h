#pragma once

#include <cstdint>

namespace veltrix::events {

/// The kinds of start condition, the keys of an event's `startConditions`.
enum class EventConditionType : uint32_t {
    DateLocal = 1,
    DateUtc = 2,
    Levels = 3,
    Sessions = 4,
    Tutorial = 5,
    Days = 6,
    /// Set by the framework to hold back the events of a type whose new events are off.
    ImpossibleToLaunch = 100,
};

}  // namespace veltrix::events
