#pragma once

#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyBase.h"

namespace veltrix::widgets {

/// No boost and no buttons: the badges appear and fly in by themselves.
class QuilWalletsCollectScreenRewardedStrategyNoRewarded final : public QuilWalletsCollectScreenRewardedStrategyBase {
public:
    explicit QuilWalletsCollectScreenRewardedStrategyNoRewarded(const CollectStrategyContext& context)
        : QuilWalletsCollectScreenRewardedStrategyBase(context) {
        SetButtonsContent(false);
    }

    bool IsAdsButtonOnBadgeEnable() const override { return false; }

private:
    QuilWidgetAnalytics::BoosterType AnalyticsBoosterType() const override {
        return QuilWidgetAnalytics::BoosterType::none;
    }
    Vec2 ItemsOffset(const LayoutSettings& layout) const override { return layout.offsetMinFullscreen; }
    /// Collect would do nothing, so it stays unseen even when the show is cut short.
    void OnShowStopped(const Action& finish) override {
        QuilWalletsCollectScreenRewardedStrategyBase::OnShowStopped(finish);
        _buttonsContent->SetAlpha(0);
    }
};

}  // namespace veltrix::widgets
