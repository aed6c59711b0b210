#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>

#include "level_generator/recipe/Shape.h"
#include "levels/model/ArrowMechanic.h"
#include "levels/model/LevelData.h"

namespace veltrix::level_generator {

/// What a difficulty label asks of a level.
struct Tier {
    /// Multiplies the area that the growth curve gives.
    float size = 1;
    /// How many arrows should come free at each step of the solution, on a board of a hundred.
    float choices = 1;
    /// The largest share of the arrows that may be free at the start.
    float maxFree = 1;
    /// How long the longest chain of arrows waiting on each other must be, on a board of a hundred.
    float minChain = 0;
};

/// A level that the recipe settles itself, wholly or in part.
struct FixedLevel {
    /// Drawn by hand; nothing else applies then.
    std::optional<levels::LevelData> drawn;
    levels::LevelDifficulty difficulty = levels::LevelDifficulty::Basic;
    std::string shape;
    Vec2Int size{};
    bool isColored = false;
    /// The mechanic that makes its first appearance here.
    std::optional<levels::ArrowMechanic> introduces;
};

/// A run of levels.
struct Series {
    std::string name;
    int count = 0;
    uint64_t seed = 0;
    /// Level numbers and the cells that a level has there; areas between them are interpolated.
    std::map<int, int> growth;
    /// The labels, repeated for as long as the series lasts.
    std::vector<levels::LevelDifficulty> wave;
    std::map<int, FixedLevel> fixed;
    /// Mechanics that the series may use from its first level, as a player who knows them all would meet them.
    std::vector<levels::ArrowMechanic> mechanics;
    /// For a series that players meet before the core has taught them its mechanics: levels up to this label take at
    /// most one, in the order listed, and harder levels none, so that no level asks to read two new rules at once.
    std::optional<levels::LevelDifficulty> oneMechanicUpTo;
    /// A smaller field than the recipes' own, for a series that players meet early.
    std::optional<Vec2Int> maxField;
};

/// Everything in the recipe folder.
struct Recipes {
    int32_t version = 0;
    Vec2Int maxField{};
    std::array<Tier, 5> tiers;
    std::vector<Shape> shapes;
    std::vector<Colors> schemes;
    Series core;
    /// Levels that the back end hands out as descriptions.
    std::vector<Series> extras;

    /// Throws for a missing or malformed file.
    static Recipes Load(const std::filesystem::path& folder);
    /// A live-ops module's series, {"name": {"count": ..., "seed": ..., "growth": ..., "wave": ...}}, by name. They
    /// take their tiers, shapes and schemes from the core recipes.
    static std::vector<Series> LoadSeries(const std::filesystem::path& file);

    const Tier& TierOf(levels::LevelDifficulty difficulty) const { return tiers[static_cast<int>(difficulty)]; }
    Vec2Int MaxFieldOf(const Series& series) const { return series.maxField.value_or(maxField); }
};

}  // namespace veltrix::level_generator
