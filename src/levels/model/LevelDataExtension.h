#pragma once

#include <vector>

#include "levels/model/ArrowMechanic.h"
#include "levels/model/LevelData.h"

namespace veltrix::levels {

/// Each takes a level that is there: a caller that may hold none has nothing to ask, and answers false itself.
bool HasPortals(const LevelData& level);
bool HasStopPoints(const LevelData& level);
bool HasRedirectZones(const LevelData& level);
bool HasLockedZones(const LevelData& level);
bool HasTwoSidedArrows(const LevelData& level);
bool HasBindedArrows(const LevelData& level);

bool HasMechanic(const LevelData& level, ArrowMechanic mechanic);
bool HasAnyMechanic(const LevelData& level);
/// In the order of their values.
std::vector<ArrowMechanic> GetMechanics(const LevelData& level);

/// The level as it plays where a mechanic is not available.
LevelData WithoutMechanic(LevelData level, ArrowMechanic mechanic);
LevelData WithoutMechanics(LevelData level);

}  // namespace veltrix::levels
