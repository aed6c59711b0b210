#pragma once

#include "ui/kit/input/InputLocker.h"

namespace veltrix::screens {

class CoinsWalletController;

/// The level's coins are in the inventory before the win screen opens; this holds them back on its wallet.
class IWinScreenCoinsWalletInitializer {
public:
    virtual ~IWinScreenCoinsWalletInitializer() = default;

    virtual void Show(CoinsWalletController& wallet) = 0;
    virtual void PlayRewardAnimation(CoinsWalletController& wallet, float duration) = 0;
    /// Frees what `Show` took. Harmless when repeated.
    virtual void Release() = 0;
};

/// Every N-th level pays, and the double-coins window does the counting. Input is locked from `Show` to `Release`.
class RegularWinScreenCoinsWalletInitializer final : public IWinScreenCoinsWalletInitializer {
public:
    void Show(CoinsWalletController& wallet) override;
    void PlayRewardAnimation(CoinsWalletController&, float) override {}
    void Release() override { _lock.Unlock(); }

private:
    kit::InputLock _lock;
};

/// Every level pays, and the wallet counts up as the screen lands.
class SoftWinScreenCoinsWalletInitializer final : public IWinScreenCoinsWalletInitializer {
public:
    void Show(CoinsWalletController& wallet) override;
    void PlayRewardAnimation(CoinsWalletController& wallet, float duration) override;
    void Release() override {}
};

}  // namespace veltrix::screens
