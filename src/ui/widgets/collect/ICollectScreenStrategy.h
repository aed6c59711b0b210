#pragma once

#include "ui/widgets/collect/QuilWalletsCollectScreenData.h"
#include "ui/widgets/collect/QuilWalletsCollectScreenView.h"

namespace veltrix::widgets {

/// What the collect screen gives its strategy. The data and the lists are the screen's own, and outlive the strategy.
struct CollectStrategyContext {
    Ref<ui::IWindowsManager> manager;
    Ref<QuilWalletsCollectScreenView> view;
    const QuilWalletsCollectScreenData* data = nullptr;
    Action updateAdditionalAmountForChips;
    Action showWinScreenButtons;
    Action hideWinScreenButtons;
    Action forceQuit;
};

/// All that depends on the boost mode, as the collect screen drives it.
class ICollectScreenStrategy {
public:
    virtual ~ICollectScreenStrategy() = default;

    virtual bool IsAdsButtonOnBadgeEnable() const = 0;
    virtual bool IsAdsEnable() const = 0;
    virtual bool HasBadgesToGetReward() const = 0;
    virtual bool PlayShowAnimation() const = 0;
    virtual bool PlayHideAnimation() const = 0;

    virtual void SetButtonLayout() = 0;
    /// Keep the references: a withdrawn wallet's badge leaves the list.
    virtual void Initialize(const BadgesList& badges, const WalletRows& rows) = 0;
    virtual void PlayShow(Action onShow, Action onComplete) = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnRewardedBadgeClick(QuilRewardBadgeBehaviour& badge) = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void PlayHide(Action onHide, Action onComplete) = 0;
    virtual void StopAnimations() = 0;
};

/// The strategy for the widget's boost settings and wallets.
std::shared_ptr<ICollectScreenStrategy> CreateRewardedStrategy(const CollectStrategyContext& context);

}  // namespace veltrix::widgets
