#include "ui/widgets/collect/strategies/BoostStrategy.h"

#include "engine/base/Random.h"
#include "ui/widgets/framework/TweenEnd.h"

namespace veltrix::widgets {

BoostStrategy::BoostStrategy(const CollectStrategyContext& context)
    : QuilWalletsCollectScreenRewardedStrategyBase(context) {
    _isAdsEnable = true;
    _rewardedMultiplier = kDouble;
}

namespace {

void CloseBoost(QuilWalletData& wallet, float multiplier) {
    wallet.OnWalletCollectReward(multiplier);
    wallet.isRewardedClosed = true;
}

void ReportBoost(QuilWalletData& wallet) {
    if (wallet.analyticsData) wallet.analyticsData->rewardCompleted(wallet);
}

}  // namespace

void BoostStrategy::RequestBoost(Action onEarned, Action onFinished, Promise promise) {
    QuilWidgetAnalytics::WidgetAction(QuilWidgetAnalytics::ActionType::boost, AnalyticsBoosterType(),
                                      _rewardedMultiplier);
    _data.clickSound();
    _isRewardedRequested = true;

    const Ref<BoostStrategy> self(this);
    const auto onReport = [self, onEarned, onFinished, widget = _data.data, promise = std::move(promise),
                           multiplier = _rewardedMultiplier](const RewardReport& report) {
        if (!self) {
            if (report.state == RewardedState::CompletedAd) GrantWithoutScreen(*widget, promise, multiplier);
            return;
        }
        if (report.state == RewardedState::CompletedAd) {
            onEarned();
            self->_isRewardedReceived = true;
        } else if (IsFinal(report.state)) {
            // An error ends the request as well: waiting for a FinallyDone that never comes would leave Collect
            // ignored on a screen whose back key is off, so that the player could never leave it.
            onFinished();
            self->_isAdsEnable = GetAsdAvailability(self->_data);
        }
    };
    const QuilWalletsWidgetData& widget = *_data.data;
    // Owned by nobody: a video that ends after the screen is destroyed was bound to it, and its boost was lost.
    widget.rewardedData.rewardedManager->GetReward(
        widget.rewardedData.rewardedKey, {Owner::Forever(), onReport},
        {.overrideSorting = widget.isOverrideSorting, .sortingOrder = widget.sortingIndex + 1});
}

void BoostStrategy::Grant(QuilRewardBadgeBehaviour& badge) {
    QuilWalletData& wallet = *badge.Data();
    CloseBoost(wallet, _rewardedMultiplier);
    const int extra = CeilToInt((_rewardedMultiplier - 1) * static_cast<float>(badge.Amount()));
    if (QuilWalletChipsBehaviour* chip = _data.ChipOf(badge); chip && extra > 0) chip->additionalAmount = extra;
    ReportBoost(wallet);
}

void BoostStrategy::GrantWithoutScreen(const QuilWalletsWidgetData& widget, Promise promise, float multiplier) {
    // A withdrawn wallet has left the widget, and its feature takes nothing more.
    std::erase_if(promise.wallets, [&widget](const WalletDataPtr& wallet) {
        const auto held = [&wallet](const auto& pair) { return pair && pair->data == wallet; };
        return !wallet->IsBoostable() || std::ranges::none_of(widget.walletsData, held);
    });
    if (promise.wallets.empty()) return;
    if (promise.drawsOne) {
        promise.wallets = {promise.wallets[Random::Shared().Range(0, static_cast<int>(promise.wallets.size()))]};
    }
    for (const auto& wallet : promise.wallets) {
        // The widget has taken what the screen added; a widget made again from this data must show the boost too.
        if (wallet->collectedAmount) {
            *wallet->collectedAmount += CeilToInt((multiplier - 1) * static_cast<float>(*wallet->collectedAmount));
        }
        CloseBoost(*wallet, multiplier);
        ReportBoost(*wallet);
    }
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
