#include "game_data/saves/GameSaveRegistry.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/files/SafePath.h"
#include "engine/base/Enum.h"

namespace veltrix::game_data {

namespace {

/// Ids come from downloads. One that does not name a file inside the folder is spelled in hexadecimal instead, so
/// that its level still gets a save of its own.
std::string Confine(const std::string& levelId) {
    if (core::SafePath::IsSafeRelative(levelId) && !levelId.ends_with('/')) return levelId;
    return fmt::format("%{:02x}", fmt::join(AsBytes(levelId), ""));
}

}  // namespace

GameSaveRegistry::GameSaveRegistry(storage::LocalStorage& storage) : _storage(storage) {}

std::string GameSaveRegistry::GetLevelSaveKey(GameMode mode, const std::string& levelId) {
    switch (mode) {
        case GameMode::Default: return "gamesave/default";
        case GameMode::DailyChallenge: return "gamesave/dailychallenge/" + Confine(levelId);
        case GameMode::CorePreparation: return "gamesave/corepreparation/" + Confine(levelId);
        case GameMode::CorePostcards: return "gamesave/corepostcards/" + Confine(levelId);
        // Map event levels are resumed like those of the other per-level modes.
        case GameMode::CoreMapsSimple: return "gamesave/coremapssimple/" + Confine(levelId);
        default: throw std::invalid_argument("Unknown or unsupported GameMode value: " + EnumName(mode));
    }
}

std::string GameSaveRegistry::GetTimeSaveKey(GameMode mode, const std::string& levelId) {
    return GetLevelSaveKey(mode, levelId) + ".time";
}

GameSaveDataManager& GameSaveRegistry::GetManager(GameMode mode, const std::string& levelId) {
    const std::string key = GetLevelSaveKey(mode, levelId);
    return _managers.try_emplace(key, *_storage, key).first->second;
}

GameTimeDataManager& GameSaveRegistry::GetTimeManager(GameMode mode, const std::string& levelId) {
    const std::string key = GetTimeSaveKey(mode, levelId);
    return _timeManagers.try_emplace(key, *_storage, key).first->second;
}

void GameSaveRegistry::Clear(GameMode mode, const std::string& levelId) {
    GetManager(mode, levelId).Clear();
    GetTimeManager(mode, levelId).Clear();
}

}  // namespace veltrix::game_data
