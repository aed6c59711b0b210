#pragma once

#include <string>
#include <vector>

#include "levels/model/LevelData.h"

namespace veltrix::test {

/// A level of plain arrows, each given as 1-based x, y pairs from its tail to its head.
levels::LevelData MakeLevel(int width, int height, const std::vector<std::vector<int32_t>>& arrows);

/// The text and the level of tests/data/levels/<name>.json.
std::string ReadTestDescription(const std::string& name);
levels::LevelData LoadTestLevel(const std::string& name);

/// The levels that ship with the game, in playing order and with their ids.
std::vector<levels::LevelData> LoadBuiltInLevels();

}  // namespace veltrix::test
