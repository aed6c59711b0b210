#pragma once

#include "engine/base/Random.h"
#include "level_generator/recipe/Blueprint.h"

namespace veltrix::level_generator {

/// Colours each arrow as its part of the shape asks, and neighbours apart where the part has several colours.
void ColorArrows(levels::LevelData& level, const Blueprint& blueprint, Random& random);

}  // namespace veltrix::level_generator
