#pragma once

#include <span>
#include <string>

#include "levels/model/LevelData.h"

namespace veltrix::level_generator {

/// An SVG picture of the levels side by side, each captioned with its figures.
std::string DrawContactSheet(std::span<const levels::LevelData> levels);

}  // namespace veltrix::level_generator
