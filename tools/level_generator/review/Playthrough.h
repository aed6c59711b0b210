#pragma once

#include <vector>

#include "levels/model/LevelData.h"

namespace veltrix::level_generator {

/// A level played by its full rules in rounds, each making every move that was correct when it began.
struct Playthrough {
    explicit Playthrough(const levels::LevelData& level);

    bool isWon = false;
    /// Arrows that can be tapped without a mistake before any other.
    int freeAtStart = 0;
    /// The length of the longest chain of moves that wait on each other.
    int rounds = 0;
    /// The round in which each arrow left, from 1.
    std::vector<int> leftInRound;
};

}  // namespace veltrix::level_generator
