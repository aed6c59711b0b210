/*
 * Runs the store, help-desk and privacy steps behind the option rows, and answers whether a row or
 * a purchase may go ahead. The functions keep no state: they work on a bundle of service pointers,
 * by default looked up in the container anew at each call. A purchase or restore takes two calls,
 * first the connection check, which tells the player when it fails, then the store step, which
 * does not check the connection itself.
 */
#include "screens/menu/options/OptionActions.h"

#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/purchases/IStoreFacade.h"
#include "platform/app/IQuilAppController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/game/popups/PopupHelper.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::screens::option_actions {

using core::ProjectContext;
using game_data::UserProfileManager;
using game_services::IStoreFacade;
using platform::IQuilAppController;
using platform::IQuilZendesk;

namespace {

constexpr int32_t kHelpDeskTheme = 0;

// Takes a function rather than ready popup data, so the message is built only when there is no
// connection to report.
bool IsOnlineElseTell(ui::IWindowsManager& windows, kit::QuilPopupData (*message)()) {
    if (core::ApplicationUtils::IsInternetConnection()) return true;
    windows.Open<kit::QuilPopupController>(message(), /*isPopup=*/true);
    return false;
}

}  // namespace

OptionServices OptionServices::FromContainer() {
    return {.Profile = ProjectContext::GetInstance<UserProfileManager>(),
            .Config = ProjectContext::GetInstance<game_data::ConfigGroups>(),
            .Store = ProjectContext::GetInstance<IStoreFacade>(),
            .HelpDesk = ProjectContext::GetInstance<IQuilZendesk>(),
            .App = ProjectContext::GetInstance<IQuilAppController>()};
}

bool IsAdsEnabled(const OptionServices& services) {
    return services.Profile && services.Profile->IsAdsEnabled();
}

bool IsRemoveAdsAvailable(const OptionServices& services) {
    return IsRemoveAdsAvailable(IsAdsEnabled(services), services);
}

// The configuration can only veto: without one, the ads flag and the store decide. With ads on and
// the store initialized, the result is true, but active in-app features turn it to false.
bool IsRemoveAdsAvailable(bool isAdsEnabled, const OptionServices& services) {
    if (services.Config && services.Config->InApps().IsInAppFeaturesActive()) return false;
    return isAdsEnabled && services.Store && services.Store->IsInitialized();
}

void ShowHelpCenter(const OptionServices& services) {
    IQuilZendesk* const helpDesk = services.HelpDesk;
    if (!helpDesk) return;
    // The field speaks of having no ads, so the flag is inverted: ads on sends "no", ads off sends
    // "yes". It is set before the help center opens.
    helpDesk->SetCustomParameter(IQuilZendesk::kNoAdsInAppKey, IsAdsEnabled(services) ? "no" : "yes");
    helpDesk->ShowHelpCenter(kHelpDeskTheme);
}

void ShowUserTickets(const OptionServices& services) {
    if (services.HelpDesk) services.HelpDesk->ShowUserTickets(kHelpDeskTheme);
}

void ShowPrivacyRights(const OptionServices& services) {
    if (services.App) services.App->ShowPrivacyRights();
}

void ShowPrivacyPreferences(const OptionServices& services) {
    if (services.App) services.App->ShowPrivacyPreferences();
}

bool CanPurchase(ui::IWindowsManager& windows) {
    return IsOnlineElseTell(windows, &PopupHelper::CreateNoInternetPopupData);
}

bool CanRestore(ui::IWindowsManager& windows) {
    return IsOnlineElseTell(windows, &PopupHelper::CreateRestoreNoInternetPopupData);
}

// Callers ask `CanPurchase` first, as nothing here looks at the connection.
void PurchaseRemoveAds(const OptionServices& services) {
    if (services.Store) services.Store->PurchaseRemoveAds();
}

void RestorePurchases(const OptionServices& services) {
    if (services.Store) services.Store->RestorePurchases();
}

}  // namespace veltrix::screens::option_actions
