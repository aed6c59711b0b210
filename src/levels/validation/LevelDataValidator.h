#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "levels/model/LevelData.h"

namespace veltrix::levels {

/// Checks a level's plain geometry, mechanics ignored, for whoever makes levels. Points here are 1-based.
/// An empty list counts as null, as it does in a stored level.
class LevelDataValidator {
public:
    using Errors = std::vector<std::string>;

    /// Nothing for a level that is well formed and can be solved by straight flights.
    static Errors Validate(const LevelData* level);
    /// What keeps a level that came from outside from being played: all of the above, less the straight-flight
    /// solver's verdict on a level with mechanics, which turn and stop flights that it cannot follow.
    static Errors ValidatePlayable(const LevelData& level);

    static void ValidateNoIntersections(const LevelData& level, Errors& errors);
    static void ValidateNoSelfBlockingHeads(const LevelData& level, Errors& errors);
    static bool IsLevelPassable(const LevelData& level, std::string* error = nullptr);

    /// The cells of each run in rising order; a diagonal run has none.
    static std::vector<Vec2Int> ExpandAxisAlignedPath(std::span<const Vec2Int> joints,
                                                      bool skipSegmentStartsAfterFirst);

private:
    /// Every check but the solver.
    static Errors ValidateGeometry(const LevelData& level);
};

}  // namespace veltrix::levels
