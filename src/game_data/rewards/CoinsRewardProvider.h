#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Ref.h"

namespace veltrix::game_data {

class ConfigGroups;
class GameProfileManager;

/// The numbers of the fixed reward rule, by which every N-th core level pays for all N.
/// They describe the level just won, so read them after the completed count was raised. A win in another mode
/// leaves the core count where it was, and pays nothing.
class CoinsRewardProvider final : public core::KInitializeBase {
public:
    explicit CoinsRewardProvider(ConfigGroups& configGroups);

    int32_t LevelsCountForReward() const;
    /// Whether this level pays.
    bool RewardEnabled() const;
    int32_t RewardAmount() const;
    /// The position in the cycle before this level.
    int32_t LevelFrom() const;
    float WidgetProgressFrom() const;
    float WidgetProgressTo() const;

private:
    void OnInitialize() override;
    void OnLevelsCompletedChanged(uint32_t total);
    int64_t LevelsCompleted() const;

    Ref<ConfigGroups> _configGroups;
    Ref<GameProfileManager> _gameProfileManager;
    int64_t _lastCoreCount = 0;
    /// Whether the last change of the completed counts was the core one's.
    bool _isCoreLevelWon = false;
};

}  // namespace veltrix::game_data
