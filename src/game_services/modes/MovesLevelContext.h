#pragma once

#include <cstdint>
#include <string>

namespace veltrix::game_services {

enum class MovesGameMode : int32_t { Default, DailyChallenge };

/// Describes a level that is limited by moves instead of lives.
struct MovesLevelContext {
    MovesGameMode gameMode = MovesGameMode::Default;
    /// The value of its `LevelDifficulty`.
    int32_t difficulty = 0;
    /// 0 for a daily level.
    int32_t levelNumber = 0;

    std::string ToString() const;
    bool operator==(const MovesLevelContext&) const = default;
};

}  // namespace veltrix::game_services
