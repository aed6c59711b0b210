/*
 * Makes levels from blueprints, either by checking a ready-drawn one or by drawing at random until
 * FindFlaw has no objection. GenerateSeries plans the blueprints of a series and runs
 * GenerateLevel on each; one failure throws and ends the whole series.
 */
#include "level_generator/LevelGenerator.h"

#include <fmt/format.h>

#include "level_generator/review/DeadEndProof.h"
#include "level_generator/review/Review.h"
#include "level_generator/weave/Coloring.h"
#include "level_generator/weave/Fixtures.h"
#include "level_generator/weave/Weaver.h"

namespace veltrix::level_generator {
namespace {

constexpr int kMaxAttempts = 2000;

// Gives nothing when the weaver cannot finish. Fixtures go in before weaving, and second heads
// only after it succeeds.
std::optional<levels::LevelData> TryDraw(const Blueprint& blueprint, Random& random) {
    Draft draft(blueprint.stencil);
    PlaceFixtures(draft, blueprint, random);
    if (!Weaver(draft, blueprint, random).Weave()) return std::nullopt;
    if (blueprint.Uses(levels::ArrowMechanic::TwoSidedArrow)) AddSecondHeads(draft, random);
    return draft.ToLevel();
}

}  // namespace

levels::LevelData GenerateLevel(const Blueprint& blueprint) {
    // A drawn level is returned unchanged, without the attempts, difficulty or colouring below.
    if (blueprint.drawn) {
        if (!ProveNoDeadEnd(*blueprint.drawn)) {
            throw std::runtime_error(fmt::format("Level {} may have a dead end", blueprint.number));
        }
        return *blueprint.drawn;
    }
    // Seeded once, outside the loop: each attempt continues the sequence, while seeding inside
    // would repeat the same draw.
    Random random(blueprint.seed);
    std::optional<std::string_view> flaw;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        auto level = TryDraw(blueprint, random);
        flaw = level ? FindFlaw(*level, blueprint) : "it could not be finished";
        if (flaw) continue;
        level->difficulty = blueprint.difficulty;
        // Colours are drawn only for the accepted level, so rejected attempts spend no random
        // numbers on them.
        if (!blueprint.scheme.empty()) ColorArrows(*level, blueprint, random);
        return *level;
    }
    // The loop runs at least once, so `flaw` holds the reason the last attempt failed.
    throw std::runtime_error(fmt::format("Level {} ({}): {}", blueprint.number, blueprint.shape->name, *flaw));
}

std::vector<levels::LevelData> GenerateSeries(const Recipes& recipes, const Series& series) {
    std::vector<levels::LevelData> levels;
    for (const Blueprint& blueprint : PlanSeries(recipes, series)) {
        levels.push_back(GenerateLevel(blueprint));
        levels.back().id = blueprint.number;
    }
    return levels;
}

}  // namespace veltrix::level_generator
