/*
 * Pays coins for a won level. The wrapper reads the configuration at each win and hands the call
 * to one of its two processors. Both end in PayCoins, which adds to the inventory and then reports
 * the income.
 */
#include "game_data/rewards/CoinsRewardProcessors.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/ICurrencyIncomeAnalytics.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/rewards/CoinsRewardProvider.h"

namespace veltrix::game_data {

namespace {

const InAppsConfigGroup& InApps() {
    return core::ProjectContext::Require<ConfigGroups>().InApps();
}

// A zero or negative amount neither touches the inventory nor is reported, so a configured reward
// of 0 pays nothing.
void PayCoins(int32_t amount) {
    if (amount <= 0) return;
    // Silently: the win screen's wallet shows the change with its own animation.
    core::ProjectContext::Require<UserInventoryManager>().AddItem(StoreFrontCurrencies::Coins, amount,
                                                                  /*withNotify=*/false);
    ReportCoinsIncome("game_finish", amount);
}

}  // namespace

FixedCoinsRewardProcessor::FixedCoinsRewardProcessor(CoinsRewardProvider& coinsRewardProvider)
    : _coinsRewardProvider(coinsRewardProvider) {}

void FixedCoinsRewardProcessor::ProcessReward() {
    if (_coinsRewardProvider->RewardEnabled()) PayCoins(_coinsRewardProvider->RewardAmount());
}

void PerLevelCoinsRewardProcessor::ProcessReward() {
    PayCoins(InApps().WinReward());
}

CoinsRewardProcessorWrapper::CoinsRewardProcessorWrapper(CoinsRewardProvider& coinsRewardProvider)
    : _fixedCoinsRewardProcessor(coinsRewardProvider) {}

void CoinsRewardProcessorWrapper::ProcessReward() {
    if (!InApps().IsInAppFeaturesActive()) return;
    // The branches exclude each other, so a win is not paid by both rules. RewardEnabled tests the
    // same flag and would refuse the fixed payment while it is set.
    if (InApps().IsAbSoftEnable()) {
        _perLevelCoinsRewardProcessor.ProcessReward();
    } else {
        _fixedCoinsRewardProcessor.ProcessReward();
    }
}

}  // namespace veltrix::game_data
