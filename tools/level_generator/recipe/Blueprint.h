#pragma once

#include "level_generator/recipe/Recipes.h"

namespace veltrix::level_generator {

/// All that is decided about a level before its first arrow is drawn.
struct Blueprint {
    int number = 0;
    uint64_t seed = 0;
    levels::LevelDifficulty difficulty = levels::LevelDifficulty::Basic;
    Tier tier;
    const Shape* shape = nullptr;
    Stencil stencil;
    /// Above 1 where the field could not grow as large as the plan asks; shorter arrows make up for it.
    float crowding = 1;
    /// Empty for a level in ink.
    Colors scheme;
    std::vector<levels::ArrowMechanic> mechanics;
    std::optional<levels::LevelData> drawn;

    bool Uses(levels::ArrowMechanic mechanic) const { return std::ranges::count(mechanics, mechanic) > 0; }
};

/// The blueprints of a series, in order. They point into the recipes.
std::vector<Blueprint> PlanSeries(const Recipes& recipes, const Series& series);

}  // namespace veltrix::level_generator
