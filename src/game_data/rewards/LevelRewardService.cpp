/*
 * Grants the rewards of a win by running each processor in the order the constructor received
 * them.
 */
#include "game_data/rewards/LevelRewardService.h"

namespace veltrix::game_data {

LevelRewardService::LevelRewardService(std::vector<std::shared_ptr<ILevelRewardProcessor>> processors)
    : _processors(std::move(processors)) {}

void LevelRewardService::GrantWinReward() {
    for (const auto& processor : _processors) processor->ProcessReward();
}

}  // namespace veltrix::game_data
