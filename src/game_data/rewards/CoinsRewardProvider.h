#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Ref.h"

namespace veltrix::game_data {

class ConfigGroups;
class GameProfileManager;

/// The numbers of the fixed reward rule, by which every N-th core level pays for all N.
/// They describe the level just won, so read them after the completed count was raised.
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
    int64_t LevelsCompleted() const;

    Ref<ConfigGroups> _configGroups;
    Ref<GameProfileManager> _gameProfileManager;
};

}  // namespace veltrix::game_data
