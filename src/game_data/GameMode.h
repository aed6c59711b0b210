#pragma once

#include <cstdint>

namespace veltrix::game_data {

/// Where the level being played comes from. The values are stored in profiles.
enum class GameMode : int32_t { Default, Tutorial, DailyChallenge, CorePreparation, CorePostcards, CoreMapsSimple };

}  // namespace veltrix::game_data
