#pragma once

#include <optional>
#include <string>

#include "core/diagnostics/FallbackData.h"
#include "engine/base/Callback.h"

namespace veltrix::widgets {

enum class RewardedState : int32_t {
    SceneLoaded,
    PopupShown,
    ShownAd,
    CompletedAd,
    ClosedAd,
    ClosedPopup,
    SceneUnloaded,
    FinallyDone,
    Error,
};

/// A request reports one of these last, unless it is aborted.
constexpr bool IsFinal(RewardedState state) {
    return state == RewardedState::FinallyDone || state == RewardedState::Error;
}

/// Why a reward came without a video.
struct RewardedAdditionalData {
    bool isFreeKey = false;
    /// No video could be had in the allowed number of tries.
    bool isFreeAfter = false;
};

/// One step of a request.
struct RewardReport {
    RewardedState state{};
    /// These two come with `CompletedAd`.
    int32_t count = 0;
    std::optional<RewardedAdditionalData> additionalData;
    /// Comes with `Error`.
    core::FallbackDataPtr fallbackData;
};

using RewardCallback = Callback<const RewardReport&>;

struct RewardOptions {
    /// Below 1, the reward's own.
    int32_t count = 0;
    /// What the popup shows in place of the count.
    std::string countText;
    /// Of the popup.
    bool overrideSorting = false;
    int32_t sortingOrder = 0;
};

/// Videos for rewards, as widgets and events see them.
class IRewardedManager {
public:
    virtual ~IRewardedManager() = default;

    /// Takes the place of an unfinished request.
    virtual void GetReward(const std::string& key, RewardCallback callback, const RewardOptions& options = {}) = 0;
};

}  // namespace veltrix::widgets
