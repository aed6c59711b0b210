#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace veltrix::game_services {

/// How a request for a reward ended.
struct RewardOutcome {
    bool adCompleted = false;
    int32_t rewardsCount = 0;
    /// No advertisement came in time, and the reward is given without one.
    bool isFreeAfter = false;
};

/// Rewards for watching an advertisement, as the layers below its popup see them.
class IRewardedFacade {
public:
    virtual ~IRewardedFacade() = default;

    virtual bool IsProcessingRequest() const = 0;
    virtual void Abort() = 0;
    /// Ignored, without a call, while another request is being processed. `onEarned` comes while the video may still
    /// be on screen, and is the place to grant: the player may never come back from the video.
    virtual void RequestReward(const std::string& key, Callback<RewardOutcome> onEarned,
                               Callback<RewardOutcome> onRequestCompleted) = 0;
};

}  // namespace veltrix::game_services
