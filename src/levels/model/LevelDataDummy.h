#pragma once

#include "levels/model/LevelData.h"

namespace veltrix::levels {

/// The placeholder level, played when no real one is at hand.
LevelData LevelDataDummy(LevelDifficulty difficulty);

}  // namespace veltrix::levels
