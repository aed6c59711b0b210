#include "ui/widgets/collect/strategies/BoostStrategy.h"

#include "ui/widgets/framework/TweenEnd.h"

namespace veltrix::widgets {

BoostStrategy::BoostStrategy(const CollectStrategyContext& context)
    : QuilWalletsCollectScreenRewardedStrategyBase(context) {
    _isAdsEnable = true;
    _rewardedMultiplier = kDouble;
}

void BoostStrategy::RequestBoost(Action onEarned, Action onFinished) {
    QuilWidgetAnalytics::WidgetAction(QuilWidgetAnalytics::ActionType::boost, AnalyticsBoosterType(),
                                      _rewardedMultiplier);
    _data.clickSound();
    _isRewardedRequested = true;

    const auto onReport = [this, onEarned, onFinished](const RewardReport& report) {
        if (report.state == RewardedState::CompletedAd) {
            onEarned();
            _isRewardedReceived = true;
        } else if (IsFinal(report.state)) {
            onFinished();
            _isAdsEnable = GetAsdAvailability(_data);
        }
    };
    const QuilWalletsWidgetData& widget = *_data.data;
    widget.rewardedData.rewardedManager->GetReward(
        widget.rewardedData.rewardedKey, {this, onReport},
        {.overrideSorting = widget.isOverrideSorting, .sortingOrder = widget.sortingIndex + 1});
}

void BoostStrategy::Grant(QuilRewardBadgeBehaviour& badge) {
    QuilWalletData& wallet = *badge.Data();
    wallet.OnWalletCollectReward(_rewardedMultiplier);
    wallet.isRewardedClosed = true;

    const int extra = CeilToInt((_rewardedMultiplier - 1) * static_cast<float>(badge.Amount()));
    if (QuilWalletChipsBehaviour* chip = _data.ChipOf(badge); chip && extra > 0) chip->additionalAmount = extra;
    if (wallet.analyticsData) wallet.analyticsData->rewardCompleted(wallet);
}

Sequence BoostStrategy::StartRewardedSequence(Action onEnd) {
    const Sequence sequence = RestartSequence();
    if (_data.data->enableForceAnimationKillLogic) _view->forceQuitButton->Clicked.Subscribe(_context.forceQuit);
    const Action finish(this, [this, onEnd] {
        if (_data.data->enableForceAnimationKillLogic) _view->forceQuitButton->Clicked.Unsubscribe(_context.forceQuit);
        onEnd();
    });
    OnCompleteOrStop(sequence, finish, finish);
    return sequence;
}

}  // namespace veltrix::widgets
