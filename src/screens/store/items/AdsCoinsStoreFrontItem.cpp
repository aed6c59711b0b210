#include "screens/store/items/AdsCoinsStoreFrontItem.h"

#include "core/container/ProjectContext.h"
#include "engine/base/Log.h"
#include "game_services/Constants.h"
#include "game_services/features/IRewardedFacade.h"
#include "screens/store/purchases/ConfirmGrant.h"

namespace veltrix::screens {

void AdsCoinsStoreFrontItem::OnClick() {
    auto* rewarded = core::ProjectContext::GetInstance<game_services::IRewardedFacade>();
    if (!rewarded || !IsReady()) return;
    const auto onRequestCompleted = [this](game_services::RewardOutcome outcome) {
        if (outcome.adCompleted || outcome.isFreeAfter) OnAdCompleted();
        // The rewarded popup covered the store, which therefore did not hear of the grant.
        if (outcome.isFreeAfter) ConfirmGrant(_settings, {});
    };
    rewarded->RequestReward(game_services::constants::ads_placements::kInAppShopCoins, {this, onRequestCompleted});
}

void AdsCoinsStoreFrontItem::OnAdCompleted() {
    if (!IsReady()) return;
    Log::Info("[AdsCoins] Ad watched, giving reward!");
    Take();
}

}  // namespace veltrix::screens
