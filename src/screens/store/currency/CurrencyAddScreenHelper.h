#pragma once

#include <memory>

#include "game_data/profiles/UserProfileManager.h"
#include "platform/ads/IAdsManager.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::screens {

struct StoreFrontItemSettings;

/// Decides whether and when a grant, already in the inventory, is confirmed by the currency add screen.
class CurrencyAddScreenHelper : public Object {
public:
    /// `purchaseStart` is the store front controller's.
    CurrencyAddScreenHelper(game_data::UserProfileManager& userProfileManager, platform::IAdsManager& adsManager,
                            Event<const StoreFrontItemSettings&>& purchaseStart);

    /// Tells whether the screen opened. When it is done it closes `backCount` windows, itself included. During a
    /// rewarded video it opens only once that has closed, and then closes only itself.
    bool TryOpenCurrencyAddScreen(ui::IWindowsManager& windows, const StoreFrontItemSettings& settings, int backCount);
    /// In the present scene's windows.
    bool TryOpenCurrencyAddScreen(const StoreFrontItemSettings& settings, int backCount);

private:
    void OnPurchaseStart(const StoreFrontItemSettings& settings);
    void OnRewardedStateChanged(platform::AdState state);

    Ref<game_data::UserProfileManager> _userProfileManager;
    Ref<platform::IAdsManager> _adsManager;
    std::shared_ptr<const StoreFrontItemSettings> _pendingSettings;
    bool _showNoAds = false;
};

}  // namespace veltrix::screens
