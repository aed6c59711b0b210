#pragma once

#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyBase.h"
#include "ui/widgets/wallet/IRewardedManager.h"

namespace veltrix::widgets {

/// What the modes with a boost share: asking for the video, and granting what it earns.
class BoostStrategy : public QuilWalletsCollectScreenRewardedStrategyBase {
protected:
    static constexpr float kDouble = 2;

    explicit BoostStrategy(const CollectStrategyContext& context);

    bool CanRequest() const { return _isAdsEnable && !_isRewardedRequested; }
    /// `onFinished` comes however the request ends, also with an error: Collect waits for it.
    void RequestBoost(Action onEarned, Action onFinished);
    void Grant(QuilRewardBadgeBehaviour& badge);
    /// Replaces `_sequence` by one that a tap may cut short. `onEnd` comes once, either way.
    Sequence StartRewardedSequence(Action onEnd);
};

}  // namespace veltrix::widgets
