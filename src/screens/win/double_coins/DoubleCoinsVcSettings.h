#pragma once

#include "screens/win/coins/CoinsProgressWidgetController.h"
#include "screens/win/wallet/CoinsWalletController.h"

namespace veltrix::screens {

struct DoubleCoinsVcSettings {
    /// Already in the inventory.
    int32_t amount = 0;
    /// Where the coin comes from, if anywhere. It is reset at the end.
    Ref<CoinsProgressWidgetController> coinsWidget;
    Ref<CoinsWalletController> winScreenCoinsWallet;
    /// No buttons: the coin only counts between these two amounts.
    bool animationOnly = false;
    int32_t fromAmount = 0;
    int32_t toAmount = 0;

    int32_t StartAmount() const { return animationOnly ? fromAmount : amount; }
    /// What the wallets have yet to show.
    int32_t PendingAmount() const { return animationOnly ? toAmount : amount; }
};

}  // namespace veltrix::screens
