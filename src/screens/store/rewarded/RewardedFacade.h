#pragma once

#include "core/container/KInitializeBase.h"
#include "game_services/features/IRewardedFacade.h"
#include "screens/store/rewarded/RewardedManager.h"
#include "screens/store/rewarded/RewardedSettingsConfig.h"

namespace veltrix::screens {

/// What a request has earned by the time that its popup closes, or that it ends.
struct RewardRequestCompletionData {
    /// Also when the reward came without a video.
    bool adCompleted = false;
    RewardedState finishState{};
    int32_t rewardsCount = 0;
    std::optional<RewardedAdditionalData> additionalData;
    core::FallbackDataPtr fallbackData;

    bool IsFreeAfter() const { return additionalData && additionalData->isFreeAfter; }
};

/// Takes the count. Grant here: the player may never come back from the video.
using AdCompletedCallback = Callback<int32_t, RewardedAdditionalData>;
using RequestCompletedCallback = Callback<const RewardRequestCompletionData&>;

/// The game's one door to rewards for videos.
class RewardedFacade final : public core::KInitializeBase, public game_services::IRewardedFacade {
public:
    explicit RewardedFacade(RewardedSettingsConfig config);

    /// Ignored, without any call, while another request is being processed.
    void GetReward(const std::string& key, AdCompletedCallback onAdCompleted,
                   RequestCompletedCallback onRequestCompleted, RequestCompletedCallback onPopupClosed = {});
    void RequestReward(const std::string& key, Callback<game_services::RewardOutcome> onEarned,
                       Callback<game_services::RewardOutcome> onRequestCompleted) override;
    void Abort() override { _manager.Abort(); }
    bool IsProcessingRequest() const override { return _isProcessingRequest; }

    RewardedManager& Manager() { return _manager; }
    /// Of the present mode. Throws when it has none.
    RewardedManagerSettingsPtr Settings() const;

private:
    static constexpr char kLogTag[] = "[rewarded]";

    struct Request {
        AdCompletedCallback onAdCompleted;
        RequestCompletedCallback onRequestCompleted;
        RequestCompletedCallback onPopupClosed;
        RewardRequestCompletionData record;
    };

    void OnInitialize() override;
    void ApplyFreeStatuses(bool isAdsEnabled);
    void OnReport(const RewardReport& report);

    RewardedSettingsConfig _config;
    RewardedManager _manager;
    Request _request;
    bool _isProcessingRequest = false;
};

}  // namespace veltrix::screens
