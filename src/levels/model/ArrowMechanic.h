/*
 * Names the mechanics a level can have, so that code can ask for one by value.
 */
#pragma once

#include <cstdint>

namespace veltrix::levels {

enum class ArrowMechanic : int32_t {
    Portal = 0,
    StopPoint = 1,
    RedirectZone = 2,
    LockedZone = 3,
    TwoSidedArrow = 4,
    BindedArrows = 5,
};

}  // namespace veltrix::levels
