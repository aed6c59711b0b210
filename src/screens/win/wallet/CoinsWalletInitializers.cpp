/*
 * Sets the amount the win screen's wallet starts from: the inventory's count less the level's
 * reward. The regular variant also locks input as it shows, while the soft one later counts the
 * wallet up to the full amount.
 */
#include "screens/win/wallet/CoinsWalletInitializers.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/rewards/CoinsRewardProvider.h"
#include "screens/win/wallet/CoinsWalletController.h"

namespace veltrix::screens {

using namespace game_data;
using core::ProjectContext;

namespace {

// Stops at 0: a count of 30 with a reward of 50 gives 0. A reward of 0 gives the full count, which
// serves as the goal of the soft animation.
int CoinsWithout(int reward) {
    return std::max(ProjectContext::Require<UserInventoryManager>().GetShownCount(StoreFrontCurrencies::Coins) - reward,
                    0);
}

}  // namespace

void RegularWinScreenCoinsWalletInitializer::Show(CoinsWalletController& wallet) {
    const auto& cycle = ProjectContext::Require<CoinsRewardProvider>();
    wallet.Show(CoinsWithout(cycle.RewardEnabled() ? cycle.RewardAmount() : 0));
    _lock = kit::InputLocker::Lock("coins_wallet");
}

void SoftWinScreenCoinsWalletInitializer::Show(CoinsWalletController& wallet) {
    wallet.Show(CoinsWithout(ProjectContext::Require<ConfigGroups>().InApps().WinReward()));
}

void SoftWinScreenCoinsWalletInitializer::PlayRewardAnimation(CoinsWalletController& wallet, float duration) {
    wallet.AnimateCoinToAmount(CoinsWithout(0), duration);
}

}  // namespace veltrix::screens
