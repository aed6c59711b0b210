#pragma once

#include <cstdint>

namespace veltrix::game_data {

enum class BoosterType : int32_t { None, Hint, Eraser, MagicStick, Grid };

/// Which boosters the game offers; see `BoostersComposition`.
enum class Booster2Type : int32_t { Default, Grid, Magic, Eraser };

}  // namespace veltrix::game_data
