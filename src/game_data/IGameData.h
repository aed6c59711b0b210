#pragma once

#include <memory>
#include <string>

#include "game_data/GameMode.h"
#include "levels/model/LevelData.h"

namespace veltrix::game_data {

/// The level to be played, wherever it comes from.
class IGameData {
public:
    virtual ~IGameData() = default;

    virtual std::string LevelId() const = 0;
    virtual std::string LevelName() const = 0;
    /// Names the level's slot in `GameSaveRegistry`.
    virtual std::string SaveKey() const = 0;
    virtual levels::LevelDifficulty Difficulty() const = 0;

    /// From 0 to 1.
    virtual float LevelProgress() const = 0;
    virtual void SetLevelProgress(float progress) = 0;

    /// Seconds played.
    virtual float LevelTime1S() const = 0;
    virtual void SetLevelTime1S(float seconds) = 0;

    virtual game_data::GameMode GameMode() const = 0;

    /// The one model that the level save and the game controller share; may be null.
    virtual std::shared_ptr<levels::LevelData> LevelData() const = 0;
};

}  // namespace veltrix::game_data
