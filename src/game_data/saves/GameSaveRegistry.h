#pragma once

#include <map>

#include "game_data/GameMode.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_data/saves/GameTimeDataManager.h"

namespace veltrix::game_data {

/// Hands out the one save and the one play-time record of each level. The managers live as long as the registry.
/// `levelId` is the game data's save key. A mode without saves, such as `Tutorial`, throws `std::invalid_argument`.
class GameSaveRegistry final : public Object {
public:
    explicit GameSaveRegistry(storage::LocalStorage& storage);

    /// The file name under the save folder. It lies inside the mode's own folder, whatever the id.
    static std::string GetLevelSaveKey(GameMode mode, const std::string& levelId);
    static std::string GetTimeSaveKey(GameMode mode, const std::string& levelId);

    GameSaveDataManager& GetManager(GameMode mode, const std::string& levelId);
    GameTimeDataManager& GetTimeManager(GameMode mode, const std::string& levelId);

    /// Deletes both files; their managers start again from default records.
    void Clear(GameMode mode, const std::string& levelId);

private:
    Ref<storage::LocalStorage> _storage;
    std::map<std::string, GameSaveDataManager> _managers;
    std::map<std::string, GameTimeDataManager> _timeManagers;
};

}  // namespace veltrix::game_data
