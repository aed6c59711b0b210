#pragma once

#include <vector>

#include "levels/pack/LevelsMechanicsManifest.h"

namespace veltrix::game_data {

using levels::MechanicMilestone;

/// The core level supply, as far as this layer needs it.
class IMechanicMilestones {
public:
    virtual ~IMechanicMilestones() = default;

    /// In the order of the sequence.
    virtual const std::vector<MechanicMilestone>& Milestones() const = 0;
};

}  // namespace veltrix::game_data
