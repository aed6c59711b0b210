#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "ui/widgets/wallet/IRewardedManager.h"

namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;

/// The rewarded videos that grant keys, where the game offers them.
class IPostcardRewardedAds : public widgets::IRewardedManager {};

/// Keys for a watched video, or for free in the no-ads mode. Without the game's rewarded videos it does nothing.
class SubControllerRewarded final : public Object {
public:
    static constexpr std::string_view kTag = "[rewarded]";

    SubControllerRewarded(PostcardController& controller, IPostcardRewardedAds* rewardedManager)
        : _controller(controller), _rewardedManager(rewardedManager) {}

    bool IsEnabled() const { return _rewardedManager != nullptr; }
    bool IsNoAds() const { return _isNoAds; }
    void SetNoAds(bool noAds) { _isNoAds = noAds; }

    /// `adsComplete` hears of the granted keys as the video completes, `onGotReward` once the flow is done.
    void GetReward(PostcardEvent& event, bool isAdsEnabled, bool needPopup, Callback<uint32_t> adsComplete,
                   Callback<uint32_t> onGotReward);
    /// The same dispatch for a report that comes by another way.
    void OnCallback(const std::string& key, const widgets::RewardReport& report, const Action& onCompleted,
                    const Action& onFinallyDone) const;

private:
    PostcardController& _controller;
    IPostcardRewardedAds* _rewardedManager;
    bool _isNoAds = false;
};

}  // namespace veltrix::postcard
