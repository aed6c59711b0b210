#pragma once

#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyDoubleAll.h"

namespace veltrix::widgets {

/// One video doubles one wallet, drawn by lot while the badges bounce in turn.
class QuilWalletsCollectScreenRewardedStrategyDoubleRandom final
    : public QuilWalletsCollectScreenRewardedStrategyDoubleAll {
public:
    static constexpr int kBadgeBouncesCount = 10;

    using QuilWalletsCollectScreenRewardedStrategyDoubleAll::QuilWalletsCollectScreenRewardedStrategyDoubleAll;

    /// Ten draws from the candidates, each taken in turn before any is taken again; the winner is the last.
    static BadgesList DrawBounces(const BadgesList& candidates);

    void Initialize(const BadgesList& badges, const WalletRows& rows) override;
    void SetButtonLayout() override;

private:
    QuilWidgetAnalytics::BoosterType AnalyticsBoosterType() const override {
        return QuilWidgetAnalytics::BoosterType::x2_random;
    }
    bool IsLot() const override { return true; }
    /// The order of the bounces, with the winner last.
    BadgesList GrantBoost() override;
    void AddRewardedSteps(const Sequence& sequence, const BadgesList& badges, const MultiplierSettings& look) override;

    BadgesList _rewardBadgeBouncesOrder;
};

}  // namespace veltrix::widgets
