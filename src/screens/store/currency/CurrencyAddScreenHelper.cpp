/*
 * Turns a grant into an opening of `CurrencyAddScreen`, or holds it while a rewarded video is up.
 * The start of a purchase settles whether the ad-free line is due, and the flag waits for the next
 * attempt made outside a video. A held grant comes back through the same method when the ad
 * reports that it has closed.
 */
#include "screens/store/currency/CurrencyAddScreenHelper.h"

#include "screens/store/currency/CurrencyAddScreen.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::screens {

CurrencyAddScreenHelper::CurrencyAddScreenHelper(game_data::UserProfileManager& userProfileManager,
                                                 platform::IAdsManager& adsManager,
                                                 Event<const StoreFrontItemSettings&>& purchaseStart)
    : _userProfileManager(userProfileManager), _adsManager(adsManager) {
    purchaseStart.Subscribe(this, &CurrencyAddScreenHelper::OnPurchaseStart);
}

void CurrencyAddScreenHelper::OnPurchaseStart(const StoreFrontItemSettings& settings) {
    const bool grantsMinutes = settings.currencies.contains(game_data::StoreFrontCurrencies::NoAdsMinutes);
    // Minutes that extend a timed ad-free period already running do not raise the flag.
    if (grantsMinutes && !_userProfileManager->IsAdsDisabledTimed()) _showNoAds = true;
}

bool CurrencyAddScreenHelper::TryOpenCurrencyAddScreen(ui::IWindowsManager& windows,
                                                       const StoreFrontItemSettings& settings, int backCount) {
    if (_adsManager->IsRewardedShown()) {
        // A copy, since the caller's settings may be gone when the video closes.
        _pendingSettings = std::make_shared<StoreFrontItemSettings>(settings);
        // Once, however many grants wait for the same video.
        _adsManager->RewardedStateChanged.UnsubscribeAll(this);
        _adsManager->RewardedStateChanged.Subscribe(this, &CurrencyAddScreenHelper::OnRewardedStateChanged);
        return false;
    }
    // Taken after the video check, so that a held grant still finds the flag at its later opening.
    // An empty grant uses it up too.
    const bool showNoAds = std::exchange(_showNoAds, false);
    if (settings.currencies.empty()) return false;
    windows.Open<CurrencyAddScreen>(CurrencyAddScreenSettings{settings, backCount, showNoAds}, true);
    return true;
}

bool CurrencyAddScreenHelper::TryOpenCurrencyAddScreen(const StoreFrontItemSettings& settings, int backCount) {
    ui::WindowsManager* windows = ui::WindowsManager::Current();
    return windows && TryOpenCurrencyAddScreen(*windows, settings, backCount);
}

void CurrencyAddScreenHelper::OnRewardedStateChanged(platform::AdState state) {
    if (state != platform::AdState::closed || !_pendingSettings) return;
    // Subscription and pending grant are both cleared before the retry, because the retry sets
    // them anew if a rewarded video still counts as shown.
    _adsManager->RewardedStateChanged.UnsubscribeAll(this);
    const auto settings = std::exchange(_pendingSettings, nullptr);
    TryOpenCurrencyAddScreen(*settings, 1);
}

}  // namespace veltrix::screens
