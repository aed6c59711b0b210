#pragma once

namespace veltrix::game_data {
class ConfigGroups;
class UserProfileManager;
}  // namespace veltrix::game_data
namespace veltrix::game_services {
class IStoreFacade;
}
namespace veltrix::platform {
class IQuilAppController;
class IQuilZendesk;
}  // namespace veltrix::platform
namespace veltrix::ui {
class IWindowsManager;
}

/// What the option rows of the options window and the Me window do outside the game's own windows. A step on an absent
/// service is skipped.
namespace veltrix::screens::option_actions {

/// The services that the actions work on. The options window takes the container's at each tap; the Me window's rows
/// keep those that their builder took when it was made.
struct OptionServices {
    game_data::UserProfileManager* Profile = nullptr;
    game_data::ConfigGroups* Config = nullptr;
    game_services::IStoreFacade* Store = nullptr;
    platform::IQuilZendesk* HelpDesk = nullptr;
    platform::IQuilAppController* App = nullptr;

    /// The service container's, now.
    static OptionServices FromContainer();
};

bool IsAdsEnabled(const OptionServices& services = OptionServices::FromContainer());
/// In-app features off, ads on, and the store ready.
bool IsRemoveAdsAvailable(const OptionServices& services = OptionServices::FromContainer());
/// The same with the ads flag as given, such as by the profile's change event.
bool IsRemoveAdsAvailable(bool isAdsEnabled, const OptionServices& services = OptionServices::FromContainer());
/// With the ad-free field of the ticket set from the player's ads.
void ShowHelpCenter(const OptionServices& services = OptionServices::FromContainer());
void ShowUserTickets(const OptionServices& services = OptionServices::FromContainer());
void ShowPrivacyRights(const OptionServices& services = OptionServices::FromContainer());
void ShowPrivacyPreferences(const OptionServices& services = OptionServices::FromContainer());
/// Offline, these two open their no-internet message instead, and give false.
bool CanPurchase(ui::IWindowsManager& windows);
bool CanRestore(ui::IWindowsManager& windows);
void PurchaseRemoveAds(const OptionServices& services = OptionServices::FromContainer());
void RestorePurchases(const OptionServices& services = OptionServices::FromContainer());

}  // namespace veltrix::screens::option_actions
