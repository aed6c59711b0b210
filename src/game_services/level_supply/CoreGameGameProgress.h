#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "game_services/level_supply/IGameProgress.h"

namespace veltrix::game_data {
class GameProfileManager;
}

namespace veltrix::game_services {

/// The ids of the core levels that the player has won, kept in "progress.dat".
class CoreGameGameProgress final : public Object, public IGameProgress<int32_t> {
public:
    /// Levels that the profile counts and the file lacks are taken to be the first ones.
    explicit CoreGameGameProgress(const game_data::GameProfileManager& profile);

    /// The most recently won comes last.
    const std::vector<int32_t>& CompletedLevelsIds() const override { return _completedLevelsIds; }
    void SetCompletedLevelsIds(std::vector<int32_t> ids) override;
    void AddCompletedLevel(int32_t levelId) override;

private:
    void MigrateProgress(int32_t levelsCompleted);
    void LoadLevelsProgress();
    void SaveLevelsProgress() const;

    std::string _filePath;
    std::vector<int32_t> _completedLevelsIds;
};

}  // namespace veltrix::game_services
