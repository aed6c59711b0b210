/*
 * Picks which pack and sequence to play by testing whether the pack holds every level of the
 * sequence.
 */
#include "game_services/level_supply/LevelsPairSelector.h"

#include <algorithm>

#include "net/kvr/HashValue.h"

namespace veltrix::game_services {

bool LevelsPackCandidate::Contains(int32_t levelId) const {
    // Levels are stored under their decimal id, so level 42 is looked up by the hash of "42".
    return parser.ContainsHash(net::HashValue::Hash(std::to_string(levelId)));
}

std::optional<LevelsPairChoice> LevelsPairSelector::Select(const LevelsPair& latest, const LevelsPair& committed) {
    std::optional<LevelsPairChoice> newest;
    // The pack order outranks the sequence order. Say sequence S2 arrives needing a level that the
    // committed P1 lacks: S2 with P1 fails, S1 with P1 fits and is returned, and S2 waits. Once P2
    // arrives with that level, S2 with P2 is tried first and wins.
    for (const PackPtr& pack : {latest.pack, committed.pack}) {
        for (const SequencePtr& sequence : {latest.sequence, committed.sequence}) {
            if (!sequence || !pack) continue;
            if (Covers(*sequence, *pack)) return LevelsPairChoice{{sequence, pack}, true};
            if (!newest) newest = {{sequence, pack}, false};
        }
    }
    return newest;
}

bool LevelsPairSelector::Covers(const SequenceCandidate& sequence, const LevelsPackCandidate& pack) {
    // A sequence without ids is covered by any pack.
    return std::ranges::all_of(sequence.ids, [&](int32_t id) { return pack.Contains(id); });
}

}  // namespace veltrix::game_services
