/*
 * Answers questions about the level being played from a shared level model, with a fixed fallback
 * for each when there is no model.
 */
#include "game_data/CoreGameData.h"

#include "levels/model/LevelDataDummy.h"

namespace veltrix::game_data {

CoreGameData::CoreGameData(std::shared_ptr<levels::LevelData> level, game_data::GameMode mode)
    : _level(std::move(level)), _mode(mode) {}

// Each call makes its own model and its own game data object.
std::shared_ptr<CoreGameData> CoreGameData::Default(levels::LevelDifficulty difficulty) {
    return std::make_shared<CoreGameData>(std::make_shared<levels::LevelData>(levels::LevelDataDummy(difficulty)),
                                          GameMode::Default);
}

std::string CoreGameData::LevelId() const {
    return _level ? std::to_string(_level->id) : "";
}

std::string CoreGameData::LevelName() const {
    return _level ? _level->name : "";
}

// Without a level the answer is Easy, which a caller cannot tell from a level that really is easy.
levels::LevelDifficulty CoreGameData::Difficulty() const {
    return _level ? _level->difficulty : levels::LevelDifficulty::Easy;
}

}  // namespace veltrix::game_data
