#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/kvr/QuickKvrPackageParser.h"

namespace veltrix::game_services {

struct SequenceCandidate {
    std::string path;
    int32_t versionInt = 0;
    std::vector<int32_t> ids;
};

struct LevelsPackCandidate {
    std::string path;
    int32_t versionInt = 0;
    net::QuickKvrPackageParser parser;

    /// Without reading the level.
    bool Contains(int32_t levelId) const;
};

using SequencePtr = std::shared_ptr<const SequenceCandidate>;
using PackPtr = std::shared_ptr<const LevelsPackCandidate>;

/// A sequence and a pack; either may be null.
struct LevelsPair {
    SequencePtr sequence;
    PackPtr pack;
};

struct LevelsPairChoice : LevelsPair {
    bool isConsistent = false;
};

/// Keeps a new sequence from being played against a pack that lacks its levels, while any pair does fit.
class LevelsPairSelector {
public:
    /// The newest pair that fits, else the newest halves; nothing while either kind is missing altogether.
    static std::optional<LevelsPairChoice> Select(const LevelsPair& latest, const LevelsPair& committed);
    static bool Covers(const SequenceCandidate& sequence, const LevelsPackCandidate& pack);
};

}  // namespace veltrix::game_services
