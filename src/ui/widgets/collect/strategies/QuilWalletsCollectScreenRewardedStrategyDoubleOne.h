#pragma once

#include "ui/widgets/collect/strategies/BoostStrategy.h"

namespace veltrix::widgets {

/// Each badge offers a video of its own that doubles it. After the last, the screen closes by itself.
class QuilWalletsCollectScreenRewardedStrategyDoubleOne final : public BoostStrategy {
public:
    explicit QuilWalletsCollectScreenRewardedStrategyDoubleOne(const CollectStrategyContext& context);

    bool IsAdsButtonOnBadgeEnable() const override { return true; }
    void OnRewardedBadgeClick(QuilRewardBadgeBehaviour& badge) override;

private:
    QuilWidgetAnalytics::BoosterType AnalyticsBoosterType() const override {
        return QuilWidgetAnalytics::BoosterType::x2_certain;
    }
    Vec2 ItemsOffset(const LayoutSettings& layout) const override { return layout.offsetMinButton; }
    void AddBadgesShow(const Sequence& sequence) override;
    void AddButtonsShow(const Sequence& sequence) override { sequence.Append(_buttonsContent->ShowSequence()); }

    /// The badge is null if its wallet was withdrawn during the video.
    void PlayRewarded(QuilRewardBadgeBehaviour* badge);
    void OnRewardedPlayed();
};

}  // namespace veltrix::widgets
