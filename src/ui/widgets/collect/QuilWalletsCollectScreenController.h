#pragma once

#include "ui/widgets/collect/ICollectScreenStrategy.h"

namespace veltrix::widgets {

/// The popup that shows a level's rewards as badges and flies them into the wallet widget's chips.
class QuilWalletsCollectScreenController : public ui::AbstractWindowController<QuilWalletsCollectScreenView>,
                                           public ui::IOpen<QuilWalletsCollectScreenData> {
public:
    std::string ScreenId() const override { return "g_wallets_collect"; }
    void Open(QuilWalletsCollectScreenData data) override;

    bool PlayShowAnimation() const { return _strategy && _strategy->PlayShowAnimation(); }
    bool PlayHideAnimation() const { return _strategy && _strategy->PlayHideAnimation(); }
    const BadgesList& Badges() const { return _rewardBadgeInstances; }
    /// The completion of the show or hide animation that is running, else empty.
    const Action& PlayShowHideAnimationComplete() const { return _playShowHideAnimationComplete; }

    /// Removes the badges of the feature with this id.
    void OnWidgetTerminationRequest(const QuilWidgetId& id);
    /// Cuts the running animations short, if the widget's data allows it.
    void ForceQuit();

protected:
    void OnShow(bool playAnimation, Action onComplete) override;
    void AfterShow() override { InternalSubscribe(); }
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void AfterHide() override;

private:
    void PlayShow(Action onShow, Action onComplete);
    void PlayHide(Action onHide, Action onComplete);
    void InternalSubscribe();
    void InternalUnsubscribe();
    void CustomOrientationChanged(ui::QuilScreenOrientation orientation);
    void CloseIfOnTop();
    /// Stopping the hide closes the window; tells whether it is still open.
    bool StopTweens();

    void UpdateLayout();
    void CreateWallets();
    void RefreshLayout();
    void UpdateWidgetsLayout();

    void UpdateAdditionalAmountForChips();
    void ShowWinScreenButtons();
    void HideWinScreenButtons();

    QuilWalletsCollectScreenData _data;
    BadgesList _rewardBadgeInstances;
    WalletRows _rows;
    QuilWalletsCollectScreenView::LayoutSettings _actualLayoutSettings;
    std::shared_ptr<ICollectScreenStrategy> _strategy;
    bool _isInternalSubscribed = false;
    bool _requestForceQuit = false;
    Action _playShowHideAnimationComplete;
};

}  // namespace veltrix::widgets
