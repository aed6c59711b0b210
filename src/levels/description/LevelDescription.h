#pragma once

#include <string>

#include "levels/model/LevelData.h"

namespace veltrix::levels {

/// The level as a JSON description on one line. Descriptions carry no progress.
std::string DescribeLevel(const LevelData& level);

}  // namespace veltrix::levels
