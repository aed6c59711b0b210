#pragma once

#include <cstdint>
#include <string>

namespace veltrix::game_services {

enum class MovesGameMode : int32_t { Default, DailyChallenge };

/// Describes a level that is limited by moves instead of lives. Set once, by the game mode that chose it.
class MovesLevelContext {
public:
    MovesLevelContext(MovesGameMode gameMode, int32_t difficulty, int32_t levelNumber)
        : _gameMode(gameMode), _difficulty(difficulty), _levelNumber(levelNumber) {}

    MovesGameMode GameMode() const { return _gameMode; }
    /// The value of its `LevelDifficulty`.
    int32_t Difficulty() const { return _difficulty; }
    /// The number of the core level, levels completed + 1; 0 for a daily level.
    int32_t LevelNumber() const { return _levelNumber; }

    /// "{mode}, difficulty {n}, level {n}".
    std::string ToString() const;
    bool operator==(const MovesLevelContext&) const = default;

private:
    MovesGameMode _gameMode;
    int32_t _difficulty;
    int32_t _levelNumber;
};

}  // namespace veltrix::game_services
