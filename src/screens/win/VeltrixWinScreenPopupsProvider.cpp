/*
 * Opens the double-coins window if the reward is enabled and the widget lets it be claimed, and
 * answers whether it did.
 */
#include "screens/win/VeltrixWinScreenPopupsProvider.h"

#include "core/container/ProjectContext.h"
#include "game_data/rewards/CoinsRewardProvider.h"
#include "screens/win/coins/CoinsProgressWidgetController.h"
#include "screens/win/double_coins/DoubleCoinsVc.h"
#include "screens/win/wallet/CoinsWalletController.h"
#include "screens/win/widgets/WinScreenWidgetsController.h"

namespace veltrix::screens {

bool VeltrixWinScreenPopupsProvider::TryShowPopUp() {
    const auto& reward = core::ProjectContext::Require<game_data::CoinsRewardProvider>();
    // Checked before the claim, so that a disposed provider or a disabled reward does not use it
    // up.
    if (_isDisposed || !reward.RewardEnabled()) return false;
    auto* const widget = _view->WidgetsController().GetWidgetByType<CoinsProgressWidgetController>();
    // The widget remembers, because each showing of the screen has a new provider.
    if (!widget || !widget->TryClaimReward()) return false;

    // Reached only after a successful claim; the window gets the amount together with the widget
    // and the wallet.
    _windowsManager->Open<DoubleCoinsVc>(DoubleCoinsVcSettings{reward.RewardAmount(), widget, _view->CoinsWallet()},
                                         true);
    return true;
}

}  // namespace veltrix::screens
