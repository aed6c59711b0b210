#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"

namespace veltrix::awards {

/// Stored and sent as numbers.
enum class AwardType : int32_t { None = 0, Challenge = 1, Event = 2 };

/// A cup is Locked while its month runs and Accepted once complete; an event's trophy is born Accepted.
enum class AwardState : int32_t { None = 0, Hidden = 1, Locked = 2, Wait = 3, Accepted = 4 };

/// The two pictures of an award.
enum class AwardResourceType : uint32_t { Thumbnail = 0, Fullscreen = 1 };

/// The catalog's `type` of an award, by name.
enum class AwardBackendType : int32_t { liveops = 0, tournaments = 1, dc = 2 };

enum class AwardsTabType : int32_t { None = 0, Challenges = 1, Events = 2 };

/// Numbers that an event's award carries, by key: key 2 is a finishing place.
using AwardParams = OrderedMap<uint16_t, uint32_t>;

std::string ToString(AwardBackendType type);
std::string ToString(AwardsTabType tab);

/// Whole seconds since 1970-01-01 00:00 on the device's local clock, which award times count.
using AwardSeconds = uint64_t;

}  // namespace veltrix::awards
