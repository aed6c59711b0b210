#pragma once

#include "level_generator/recipe/Blueprint.h"

namespace veltrix::level_generator {

/// Draws the level again and again until one passes review. The same blueprint always gives the same level.
/// Throws `std::runtime_error` if none does.
levels::LevelData GenerateLevel(const Blueprint& blueprint);

/// The levels of a series, with ids from 1.
std::vector<levels::LevelData> GenerateSeries(const Recipes& recipes, const Series& series);

}  // namespace veltrix::level_generator
