#pragma once

#include <vector>

#include "levels/model/ArrowMechanic.h"

namespace veltrix::game_data {

/// The level at which mechanics first appear.
struct MechanicMilestone {
    /// The level's place in the sequence, from 0.
    int32_t sequenceIndex = 0;
    int32_t levelId = 0;
    std::vector<levels::ArrowMechanic> mechanics;

    bool operator==(const MechanicMilestone&) const = default;
};

/// The core level supply, as far as this layer needs it.
class IMechanicMilestones {
public:
    virtual ~IMechanicMilestones() = default;

    /// In the order of the sequence.
    virtual const std::vector<MechanicMilestone>& Milestones() const = 0;
};

}  // namespace veltrix::game_data
