/*
 * Grades a level; levels store the value, so the numbers must stay.
 */
#pragma once

#include <cstdint>

namespace veltrix::levels {

enum class LevelDifficulty : uint8_t { Basic = 0, Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

}  // namespace veltrix::levels
