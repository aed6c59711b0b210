#pragma once

#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyBase.h"
#include "ui/widgets/wallet/IRewardedManager.h"

namespace veltrix::widgets {

/// What the modes with a boost share: asking for the video, and granting what it earns.
class BoostStrategy : public QuilWalletsCollectScreenRewardedStrategyBase {
protected:
    static constexpr float kDouble = 2;

    explicit BoostStrategy(const CollectStrategyContext& context);

    /// The wallets a video is to boost, apart from the screen, which may be gone by the time the video ends.
    struct Promise {
        std::vector<WalletDataPtr> wallets;
        /// A lot: one of them wins.
        bool drawsOne = false;
    };

    bool CanRequest() const { return _isAdsEnable && !_isRewardedRequested; }
    /// `onFinished` comes however the request ends, also with an error: Collect waits for it. When the screen has
    /// gone before the video is earned, the promised wallets are boosted from their data alone.
    void RequestBoost(Action onEarned, Action onFinished, Promise promise);
    void Grant(QuilRewardBadgeBehaviour& badge);
    /// Boosts the promised wallets that the widget still holds and that no boost has closed.
    static void GrantWithoutScreen(const QuilWalletsWidgetData& widget, Promise promise, float multiplier);
    /// Replaces `_sequence` by one that a tap may cut short. `onEnd` comes once, either way.
    Sequence StartRewardedSequence(Action onEnd);
};

}  // namespace veltrix::widgets
