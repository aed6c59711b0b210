#include "screens/store/items/AdsCoinsStoreFrontItem.h"

#include "core/container/ProjectContext.h"
#include "engine/base/Log.h"
#include "game_services/Constants.h"
#include "screens/store/purchases/ConfirmGrant.h"
#include "screens/store/rewarded/RewardedFacade.h"

namespace veltrix::screens {

void AdsCoinsStoreFrontItem::OnClick() {
    auto* rewarded = core::ProjectContext::GetInstance<RewardedFacade>();
    if (!rewarded || !IsReady()) return;
    rewarded->GetReward(game_services::constants::ads_placements::kInAppShopCoins,
                        {this, [this](int32_t, RewardedAdditionalData) { OnAdCompleted(); }},
                        {this, &AdsCoinsStoreFrontItem::OnRequestCompleted},
                        // The facade reports a closed popup apart from the final states.
                        {this, &AdsCoinsStoreFrontItem::OnRequestCompleted});
}

void AdsCoinsStoreFrontItem::OnRequestCompleted(const RewardRequestCompletionData& result) {
    if (result.finishState == RewardedState::ClosedPopup) {
        Log::Info("[AdsCoins] Reward request closed");
    } else if (result.finishState == RewardedState::Error) {
        Log::Error("[AdsCoins] Reward request failed: " + (result.fallbackData ? result.fallbackData->ToString() : ""));
    } else if (result.finishState == RewardedState::FinallyDone && result.IsFreeAfter()) {
        // The rewarded popup covered the store, which therefore did not hear of the grant.
        ConfirmGrant(_settings, {});
    }
}

void AdsCoinsStoreFrontItem::OnAdCompleted() {
    if (!IsReady()) return;
    Log::Info("[AdsCoins] Ad watched, giving reward!");
    // The coins are saved before the wait: a kill between the two leaves the player the coins that the video earned,
    // and the offer of another video.
    StoreFrontItem::OnClick();
    StartWait();
}

}  // namespace veltrix::screens
