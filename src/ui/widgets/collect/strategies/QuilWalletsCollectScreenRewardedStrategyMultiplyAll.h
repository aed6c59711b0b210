/*
 * Ties the boost factor of the double-all flow to a selector that the player stops. The selector's
 * event feeds `OnMultiplierChanged`, which stores the factor and rewrites the ads button, while
 * `OnSubscribe` and `OnUnsubscribe` attach and release that handler along with the base's own. A
 * click on a moving selector stops it and plays its selection before the base handles the click.
 */
#pragma once

#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierSelector.h"
#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyDoubleAll.h"

namespace veltrix::widgets {

/// One video multiplies every wallet by the factor on which the player stops the selector.
class QuilWalletsCollectScreenRewardedStrategyMultiplyAll final
    : public QuilWalletsCollectScreenRewardedStrategyDoubleAll {
public:
    using QuilWalletsCollectScreenRewardedStrategyDoubleAll::QuilWalletsCollectScreenRewardedStrategyDoubleAll;

    void Initialize(const BadgesList& badges, const WalletRows& rows) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void StopAnimations() override;

private:
    QuilWidgetAnalytics::BoosterType AnalyticsBoosterType() const override {
        return QuilWidgetAnalytics::BoosterType::xN_all;
    }
    void SetShowAlpha(float alpha) override;
    Sequence CreateButtonsShow() override;
    /// Everything shown and the selector spinning before the completion.
    void OnShowStopped(const Action& finish) override {
        SetShowAlpha(1);
        Selector().StartAnimation();
        finish();
    }
    void JoinRise(const Sequence& sequence, float duration) override {
        sequence.Join(Selector().HideSequence(duration));
    }
    void OnRewardedClick() override;
    void OnRequestFinished() override;

    QuilWalletsRewardedMultiplierSelector& Selector() const { return *_view->rewardedMultiplierSelector; }
    void FollowSelector();
    void OnMultiplierChanged(float multiplier);

    // True while the handler is attached. `Initialize` and `OnSubscribe` can both reach
    // `FollowSelector`, and this flag keeps the second from subscribing again.
    bool _isFollowingSelector = false;
};

}  // namespace veltrix::widgets
