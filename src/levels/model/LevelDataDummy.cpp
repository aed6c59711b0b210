/*
 * Builds a fixed 10 by 13 level without mechanics, in which only the difficulty is the caller's.
 */
#include "levels/model/LevelDataDummy.h"

namespace veltrix::levels {

LevelData LevelDataDummy(LevelDifficulty difficulty) {
    // Each row is one arrow, and its place here becomes the arrow's index. {1, 2, 1, 1} has its
    // tail at column 1, row 2 and its head one cell above.
    const std::vector<int32_t> paths[] = {
        {1, 2, 1, 1},
        {1, 3, 1, 13, 10, 13, 10, 7, 4, 7, 4, 8, 3, 8, 3, 6, 4, 6},
        {2, 6, 2, 11},
        {2, 12, 3, 12, 3, 9, 4, 9, 4, 12, 6, 12},
        {4, 1, 4, 2},
        {5, 4, 5, 6, 7, 6},
        {5, 11, 8, 11},
        {7, 12, 8, 12},
        {9, 8, 9, 9},
        {9, 11, 9, 12},
        {6, 5, 8, 5, 8, 6, 10, 6},
        {7, 2, 7, 3, 4, 3, 4, 5, 3, 5, 3, 1, 2, 1, 2, 5},
        {6, 2, 5, 2, 5, 1, 8, 1, 8, 3, 9, 3, 9, 4, 6, 4},
        {10, 5, 10, 1, 9, 1, 9, 2},
        {7, 9, 5, 9, 5, 10, 8, 10, 8, 8, 6, 8},
    };
    LevelData level{.id = 777, .name = "777", .fieldWidth = 10, .fieldHeight = 13, .difficulty = difficulty};
    for (const auto& path : paths) level.arrows.push_back({.positions = path});
    return level;
}

}  // namespace veltrix::levels
