#pragma once

#include <optional>
#include <string_view>

#include "level_generator/recipe/Blueprint.h"

namespace veltrix::level_generator {

/// Why a level is not good enough for its blueprint. Only the finished level is looked at, by the game's own rules.
std::optional<std::string_view> FindFlaw(const levels::LevelData& level, const Blueprint& blueprint);

}  // namespace veltrix::level_generator
