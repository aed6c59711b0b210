/*
 * Reduces the saved level model to solved and total arrows, and that pair to a fraction from 0 to
 * 1.
 */
#pragma once

#include <algorithm>

#include "game_data/saves/GameSaveDataManager.h"

namespace veltrix::screens {

/// How much of a level is solved.
struct ArrowTally {
    int solved = 0;
    int total = 0;

    float Progress() const { return total == 0 ? 0 : static_cast<float>(solved) / total; }
    // Integer division drops whatever is below a hundredth: 2 of 3 gives 200 / 3 = 66, so 0.66.
    float QuantisedProgress() const { return total == 0 ? 0 : static_cast<float>(solved * 100 / total) / 100; }
};

inline ArrowTally CountArrows(const game_data::GameSaveDataManager& save) {
    // With no model the tally is 0 of 0, which both fractions turn into 0.
    if (!save.Model()) return {};
    const auto& arrows = save.Model()->arrows;
    const auto solved = std::ranges::count(arrows, levels::ArrowState::Solved, &levels::ArrowData::state);
    return {static_cast<int>(solved), static_cast<int>(arrows.size())};
}

}  // namespace veltrix::screens
