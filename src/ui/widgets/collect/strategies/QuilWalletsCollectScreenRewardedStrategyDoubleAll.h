#pragma once

#include "ui/widgets/collect/multiplier/QuilWidgetsRewardedMultipliersSettings.h"
#include "ui/widgets/collect/strategies/BoostStrategy.h"

namespace veltrix::widgets {

/// One video doubles every wallet that can be boosted.
class QuilWalletsCollectScreenRewardedStrategyDoubleAll : public BoostStrategy {
public:
    explicit QuilWalletsCollectScreenRewardedStrategyDoubleAll(const CollectStrategyContext& context);

    bool IsAdsButtonOnBadgeEnable() const override { return false; }
    void Initialize(const BadgesList& badges, const WalletRows& rows) override;
    void StopAnimations() override;

protected:
    static constexpr const char* kBoostKey = "um_boost";
    /// Seconds from the factor's appearance to the count-up, and to the shine after it.
    static constexpr float kCountDelay = 1.2f;
    static constexpr float kShineDelay = 2.15f;

    QuilWidgetAnalytics::BoosterType AnalyticsBoosterType() const override {
        return QuilWidgetAnalytics::BoosterType::x2_all;
    }
    Vec2 ItemsOffset(const LayoutSettings& layout) const override { return layout.offsetMinTwoButtons; }
    void AddButtonsShow(const Sequence& sequence) override;
    void OnRewardedClick() override;

    /// It runs beside the screen's show, which does not wait for Collect's late entrance.
    virtual Sequence CreateButtonsShow() { return _buttonsContent->ShowSequence(); }
    /// Whether the boost goes to one wallet drawn from those that can take it.
    virtual bool IsLot() const { return false; }
    /// Grants the boost, and gives the badges to animate.
    virtual BadgesList GrantBoost();
    virtual void OnRequestFinished();
    virtual void AddRewardedSteps(const Sequence& sequence, const BadgesList& badges, const MultiplierSettings& look);

    BadgesList RewardedBadges() const;
    /// Counts the badge up and shines, timed from the factor's appearance.
    void AddCountUp(const Sequence& sequence, float factorAt, QuilRewardBadgeBehaviour& badge);

private:
    void PlayRewarded(const BadgesList& badges);

    Sequence _showButtonSequence;
    BadgesList _boostedBadges;
};

}  // namespace veltrix::widgets
