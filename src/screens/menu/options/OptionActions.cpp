#include "screens/menu/options/OptionActions.h"

#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/purchases/IStoreFacade.h"
#include "platform/app/QuilAppController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/game/popups/PopupHelper.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::screens::option_actions {

using core::ProjectContext;
using game_data::UserProfileManager;
using game_services::IStoreFacade;
using platform::IQuilZendesk;
using platform::QuilAppController;

namespace {

constexpr int32_t kHelpDeskTheme = 0;

bool IsOnlineElseTell(ui::IWindowsManager& windows, kit::QuilPopupData (*message)()) {
    if (core::ApplicationUtils::IsInternetConnection()) return true;
    windows.Open<kit::QuilPopupController>(message(), /*isPopup=*/true);
    return false;
}

}  // namespace

bool IsAdsEnabled() {
    const auto* profile = ProjectContext::GetInstance<UserProfileManager>();
    return profile && profile->IsAdsEnabled();
}

bool IsRemoveAdsAvailable() {
    return IsRemoveAdsAvailable(IsAdsEnabled());
}

bool IsRemoveAdsAvailable(bool isAdsEnabled) {
    const auto* config = ProjectContext::GetInstance<game_data::ConfigGroups>();
    if (config && config->InApps().IsInAppFeaturesActive()) return false;
    const auto* store = ProjectContext::GetInstance<IStoreFacade>();
    return isAdsEnabled && store && store->IsInitialized();
}

void ShowHelpCenter() {
    auto* helpDesk = ProjectContext::GetInstance<IQuilZendesk>();
    if (!helpDesk) return;
    helpDesk->SetCustomParameter(IQuilZendesk::kNoAdsInAppKey, IsAdsEnabled() ? "no" : "yes");
    helpDesk->ShowHelpCenter(kHelpDeskTheme);
}

void ShowUserTickets() {
    if (auto* helpDesk = ProjectContext::GetInstance<IQuilZendesk>()) helpDesk->ShowUserTickets(kHelpDeskTheme);
}

void ShowPrivacyRights() {
    if (auto* app = QuilAppController::GetInstance()) app->ShowPrivacyRights();
}

void ShowPrivacyPreferences() {
    if (auto* app = QuilAppController::GetInstance()) app->ShowPrivacyPreferences();
}

bool CanPurchase(ui::IWindowsManager& windows) {
    return IsOnlineElseTell(windows, &PopupHelper::CreateNoInternetPopupData);
}

bool CanRestore(ui::IWindowsManager& windows) {
    return IsOnlineElseTell(windows, &PopupHelper::CreateRestoreNoInternetPopupData);
}

void PurchaseRemoveAds() {
    if (auto* store = ProjectContext::GetInstance<IStoreFacade>()) store->PurchaseRemoveAds();
}

void RestorePurchases() {
    if (auto* store = ProjectContext::GetInstance<IStoreFacade>()) store->RestorePurchases();
}

}  // namespace veltrix::screens::option_actions
