/*
 * Judges a finished level in stages and returns the reason for the first check that fails, or
 * nothing when all pass. Coverage and the number of mechanics are read off the level data. One
 * full playthrough then serves the checks on winning, free arrows and chains, and is the yardstick
 * for a replay without each mechanic in turn.
 */
#include "level_generator/review/Review.h"

#include "level_generator/review/DeadEndProof.h"
#include "level_generator/review/Playthrough.h"
#include "levels/model/LevelDataExtension.h"

namespace veltrix::level_generator {
namespace {

using namespace levels;

constexpr float kMinFill = 0.94f;

int CoveredCells(const LevelData& level) {
    // Positions hold only the ends and corners of an arrow as x, y pairs, so the cells between are
    // counted by distance. Corners 1,1 then 4,1 then 4,3 give 1 + 3 + 2 = 6 cells.
    int cells = 0;
    for (const ArrowData& arrow : level.arrows) {
        const auto& xy = arrow.positions;
        ++cells;
        for (size_t i = 2; i < xy.size(); i += 2) cells += CellDistance({xy[i - 2], xy[i - 1]}, {xy[i], xy[i + 1]});
    }
    return cells;
}

/// A mechanic that holds arrows back must change the solution; without any other there must be none.
bool Matters(const LevelData& level, ArrowMechanic mechanic, const Playthrough& played) {
    const Playthrough without(WithoutMechanic(level, mechanic));
    const bool holdsBack = mechanic == ArrowMechanic::LockedZone || mechanic == ArrowMechanic::BindedArrows;
    return holdsBack ? without.leftInRound != played.leftInRound : !without.isWon;
}

}  // namespace

std::optional<std::string_view> FindFlaw(const LevelData& level, const Blueprint& blueprint) {
    if (CoveredCells(level) < kMinFill * blueprint.stencil.Area()) return "too many blank cells";
    if (GetMechanics(level).size() != blueprint.mechanics.size()) return "a mechanic found no place";

    const Playthrough played(level);
    const auto arrows = static_cast<float>(level.arrows.size());
    if (!played.isWon) return "it cannot be won";
    if (played.freeAtStart > blueprint.tier.maxFree * arrows) return "too many arrows start free";
    // The wanted chain grows with the square root of the arrow count: 100 arrows need `minChain`
    // rounds, 400 need twice that.
    if (played.rounds < blueprint.tier.minChain * std::sqrt(arrows / 100)) return "its chains are too short";
    for (const ArrowMechanic mechanic : blueprint.mechanics) {
        if (!Matters(level, mechanic, played)) return "a mechanic does not matter";
    }
    if (!ProveNoDeadEnd(level)) return "it may have a dead end";
    return std::nullopt;
}

}  // namespace veltrix::level_generator
