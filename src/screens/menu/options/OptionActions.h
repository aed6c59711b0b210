#pragma once

namespace veltrix::ui {
class IWindowsManager;
}

/// What the option rows of the options window and the Me window do outside the game's own windows. A step on an absent
/// service is skipped.
namespace veltrix::screens::option_actions {

bool IsAdsEnabled();
/// In-app features off, ads on, and the store ready.
bool IsRemoveAdsAvailable();
/// The same with the ads flag as given, such as by the profile's change event.
bool IsRemoveAdsAvailable(bool isAdsEnabled);
/// With the ad-free field of the ticket set from the player's ads.
void ShowHelpCenter();
void ShowUserTickets();
void ShowPrivacyRights();
void ShowPrivacyPreferences();
/// Offline, these two open their no-internet message instead, and give false.
bool CanPurchase(ui::IWindowsManager& windows);
bool CanRestore(ui::IWindowsManager& windows);
void PurchaseRemoveAds();
void RestorePurchases();

}  // namespace veltrix::screens::option_actions
