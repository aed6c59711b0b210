#pragma once

#include <vector>

#include "liveops/events/EventsRecords.h"

namespace veltrix::soak {

/// The copies of an event's configured awards in the player's collection: all of them, and the most of any one.
struct HeldAwards {
    int total = 0;
    int mostCopies = 0;

    static HeldAwards Of(const std::vector<events::MasterConfigEventAward>& awards);
};

}  // namespace veltrix::soak
