/*
 * Declares a window controller whose members come to life in stages: the configs, the rating
 * presenter and the ad awaiter in `OnInit`, the wallet initializer in `Open`, the popup providers
 * in `OnShow`. The lifecycle overrides drive the view, and the private handlers answer its events.
 */
#pragma once

#include "game_services/Constants.h"
#include "screens/game/popups/providers/PopUpsProvidersController.h"
#include "screens/win/WinScreenRateUsPresenter.h"
#include "screens/win/WinScreenView.h"
#include "screens/win/wallet/CoinsWalletInitializers.h"
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::screens {

/// The end of a won level: the opening; a rating dialog, or else an ad and an offer; the landing; the widgets; and
/// at last the popups that were waiting for it.
class WinScreenController final : public ui::AbstractWindowController<WinScreenView>,
                                  public ui::IOpen<game_services::WinScreenConfig> {
public:
    std::string ScreenId() const override { return game_services::constants::screen_id::kWinScreen; }
    void Open(game_services::WinScreenConfig config) override;

private:
    void OnInit() override;
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnHide(bool playAnimation, Action onComplete) override;
    void OnFinalize() override;

    void AddWalletWidget(std::vector<game_services::WidgetData>& widgetsData);
    void IgnoreBackKey();
    std::vector<PopUpProviderPtr> CreatePopUpProviders();
    void ReleaseWallet();
    void StopShowing();

    void OnInterPlacementReached();
    void ProceedAfterInter();
    void AnimateAfterInter();
    void OnButtonsVisible();
    void OnShowCompleted();
    void SubscribeInternal();
    Routine CoDelayedShowPopups();

    void OnButtonClick(game_services::WinScreenButtonType type);
    void OnThemeChanged();
    void OnWidgetTermination(const widgets::QuilWidgetId& id) { _view->TerminateWidget(id); }

    game_services::WinScreenButtonsConfig _buttonsConfig;
    // `OnInit` moves `widgetsData` out to the view; the termination callbacks are still needed
    // until `OnFinalize`.
    game_services::WidgetsConfig _widgetsConfig;
    std::optional<WinScreenRateUsPresenter> _rateUsPresenter;
    std::optional<kit::NativeOverlayAwaiter> _interAwaiter;
    // Null as long as the view has no coins wallet.
    std::unique_ptr<IWinScreenCoinsWalletInitializer> _walletInitializer;
    // Replaced on each show. After a hide it still holds the disposed providers, so having a value
    // does not mean that the screen is shown.
    std::optional<PopUpsProvidersController> _popUpsProviders;
    RoutineHandle _delayedPopups;
    bool _isAfterInterProceeded = false;
    // The rating dialog's path sets this one alone; the ad's path sets `_isAfterInterProceeded`
    // first.
    bool _isAfterInterAnimated = false;
    bool _isWidgetTerminationSubscribed = false;
};

}  // namespace veltrix::screens
