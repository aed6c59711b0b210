/*
 * Declares the store item whose click requests a rewarded video; the watched video then grants the
 * coins and starts the wait, and the request's end is handled separately.
 */
#pragma once

#include "screens/store/items/GiftStoreFrontItem.h"

namespace veltrix::screens {

struct RewardRequestCompletionData;

/// Coins for a watched video.
class AdsCoinsStoreFrontItem final : public GiftStoreFrontItem {
public:
    static constexpr int kDefaultIntervalMinutes = 30;

    AdsCoinsStoreFrontItem()
        : GiftStoreFrontItem(MainMenuFreeGiftController::kAdsCoinsTimerKey, kDefaultIntervalMinutes) {}

private:
    void OnClick() override;
    void OnAdCompleted();
    void OnRequestCompleted(const RewardRequestCompletionData& result);
};

}  // namespace veltrix::screens
