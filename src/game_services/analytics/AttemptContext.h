#pragma once

#include "game_data/IGameData.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::game_data {
class ConfigGroups;
class GameProfileManager;
class GameSaveDataManager;
class GameTimeDataManager;
}  // namespace veltrix::game_data

namespace veltrix::game_services {

/// An attempt at a level at the moment of one event, and the groups of parameters that level events share.
struct AttemptContext {
    /// May be null.
    const game_data::IGameData* gameData;
    game_data::GameMode mode;
    const game_data::GameSaveDataManager& save;
    const game_data::GameTimeDataManager& time;
    const game_data::GameProfileManager& profile;
    const game_data::ConfigGroups& config;

    platform::AnalyticsParams Identity() const;
    /// Begins with the identity.
    platform::AnalyticsParams Common() const;
    platform::AnalyticsParams Progress() const;
    /// Ends with the moves.
    platform::AnalyticsParams Statistics() const;
    platform::AnalyticsParams Moves() const;

    int ProgressTotal() const;
    int Lives() const;
    /// The level before any arrow moved; an empty one when there is none.
    std::shared_ptr<const levels::LevelData> OriginalLevel() const;
};

/// The player's coins; 0 while there is no inventory.
int32_t CoinsVolume();
/// The difficulty's name; the easiest without game data.
const char* DifficultyParam(const game_data::IGameData* gameData);

}  // namespace veltrix::game_services
