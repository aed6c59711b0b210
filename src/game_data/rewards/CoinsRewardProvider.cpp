/*
 * Works out when the fixed rule pays, how much, and how far the progress bar moves. Each change
 * event compares the core count with the last one recorded, and RewardEnabled joins that result
 * with the current count and configuration.
 */
#include "game_data/rewards/CoinsRewardProvider.h"

#include <algorithm>
#include <utility>

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"

namespace veltrix::game_data {

CoinsRewardProvider::CoinsRewardProvider(ConfigGroups& configGroups) : _configGroups(configGroups) {
    DependsOn<GameProfileManager, ConfigGroups>();
}

void CoinsRewardProvider::OnInitialize() {
    _gameProfileManager = core::ProjectContext::GetInstance<GameProfileManager>();
    // Recorded before subscribing, so the first event is compared with the count at start-up.
    // Against the default 0, a first win in another mode would pass for a core one.
    _lastCoreCount = LevelsCompleted();
    _gameProfileManager->LevelsCompletedCountChanged.Subscribe(this, &CoinsRewardProvider::OnLevelsCompletedChanged);
    SetInitialized();
}

void CoinsRewardProvider::OnLevelsCompletedChanged(uint32_t) {
    // Otherwise every daily or event win would pay again while the core count stands at a multiple of N.
    const int64_t count = LevelsCompleted();
    _isCoreLevelWon = count != std::exchange(_lastCoreCount, count);
}

int64_t CoinsRewardProvider::LevelsCompleted() const {
    return _gameProfileManager->GetLevelsCompleted(GameMode::Default);
}

int32_t CoinsRewardProvider::LevelsCountForReward() const {
    // At least 1, because the callers divide by it.
    return std::max(1, _configGroups->InApps().LevelsForReward());
}

bool CoinsRewardProvider::RewardEnabled() const {
    return _isCoreLevelWon && !_configGroups->InApps().IsAbSoftEnable() &&
           LevelsCompleted() % LevelsCountForReward() == 0;
}

int32_t CoinsRewardProvider::RewardAmount() const {
    // Multiplied in 64 bits, then clamped: 100000 coins for 30000 levels make 3000000000, which is
    // paid as 2147483647.
    const int64_t amount = int64_t{_configGroups->InApps().WinReward()} * LevelsCountForReward();
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, INT32_MAX));
}

int32_t CoinsRewardProvider::LevelFrom() const {
    // With no core level won yet the bar starts empty rather than below it.
    return static_cast<int32_t>(std::max<int64_t>(LevelsCompleted() - 1, 0) % LevelsCountForReward());
}

float CoinsRewardProvider::WidgetProgressFrom() const {
    return static_cast<float>(LevelFrom()) / LevelsCountForReward();
}

float CoinsRewardProvider::WidgetProgressTo() const {
    // A paying level fills the bar. With 10 levels completed and a cycle of 5 the remainder is 0,
    // which would show it empty just after it started from 4/5.
    return RewardEnabled() ? 1
                           : static_cast<float>(LevelsCompleted() % LevelsCountForReward()) / LevelsCountForReward();
}

}  // namespace veltrix::game_data
