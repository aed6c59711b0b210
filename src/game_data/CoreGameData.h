/*
 * Keeps the state of one play of a level: the shared model, the mode, the progress and the time.
 * Identity and difficulty are read from the model on demand, while the rest is stored here.
 */
#pragma once

#include "engine/base/Object.h"
#include "game_data/IGameData.h"

namespace veltrix::game_data {

/// A level of the core sequence.
class CoreGameData final : public Object, public IGameData {
public:
    CoreGameData(std::shared_ptr<levels::LevelData> level, game_data::GameMode mode);

    /// The placeholder level, in the default mode.
    static std::shared_ptr<CoreGameData> Default(levels::LevelDifficulty difficulty);

    std::string LevelId() const override;
    std::string LevelName() const override;
    // Saves are keyed by name, not by id, so levels with the same name share a slot.
    std::string SaveKey() const override { return LevelName(); }
    levels::LevelDifficulty Difficulty() const override;
    float LevelProgress() const override { return _levelProgress; }
    void SetLevelProgress(float progress) override { _levelProgress = progress; }
    float LevelTime1S() const override { return _levelTime; }
    void SetLevelTime1S(float seconds) override { _levelTime = seconds; }
    game_data::GameMode GameMode() const override { return _mode; }
    void SetGameMode(game_data::GameMode mode) { _mode = mode; }
    std::shared_ptr<levels::LevelData> LevelData() const override { return _level; }
    // Swaps only the model: progress, time and mode keep their values.
    void SetLevelData(std::shared_ptr<levels::LevelData> level) { _level = std::move(level); }

private:
    // May be null, so every read through it is tested first.
    std::shared_ptr<levels::LevelData> _level;
    game_data::GameMode _mode;
    float _levelProgress = 0;
    float _levelTime = 0;
};

}  // namespace veltrix::game_data
