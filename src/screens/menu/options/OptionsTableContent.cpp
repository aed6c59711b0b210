#include "screens/menu/options/OptionsTableContent.h"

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

namespace veltrix::screens {

using core::ProjectContext;
using game_data::UserProfileManager;
using game_services::IStoreFacade;
using platform::IQuilZendesk;
using platform::QuilAppController;
using enum OptionsButtonType;

namespace {

constexpr int32_t kHelpDeskTheme = 0;

bool IsAdsEnabled() {
    const auto* profile = ProjectContext::GetInstance<UserProfileManager>();
    return profile && profile->IsAdsEnabled();
}

bool IsRemoveAdsAvailable() {
    if (ProjectContext::Require<game_data::ConfigGroups>().InApps().IsInAppFeaturesActive()) return false;
    const auto* store = ProjectContext::GetInstance<IStoreFacade>();
    return IsAdsEnabled() && store && store->IsInitialized();
}

void RequestZendeskInboxUpdate() {
    if (auto* helpDesk = ProjectContext::GetInstance<IQuilZendesk>()) helpDesk->RequestUnreadMessagesCount();
}

bool IsOnlineElseTell(ui::IWindowsManager& windows, kit::QuilPopupData (*message)()) {
    if (core::ApplicationUtils::IsInternetConnection()) return true;
    windows.Open<kit::QuilPopupController>(message(), /*isPopup=*/true);
    return false;
}

}  // namespace

ui::Element OptionsTableContent::Template() {
    return ui::View<OptionsTableContent>([](OptionsTableContent& content) { return content.ComposeList(Tables()); });
}

std::vector<std::vector<ui::Element>> OptionsTableContent::Tables() {
    using Tint = themes::CommonThemeColor;
    return {{TableCell::ButtonRow(Settings, {"options_settings", "settings", Tint::QuilIndigo})},
            {TableCell::ButtonRow(Help, {"options_help", "help", Tint::QuilGreen}),
             TableCell::ButtonRow(Zendesk, {"options_my_tickets", "forum", Tint::QuilOrange}),
             TableCell::ButtonRow(About, {"options_about", "info", Tint::QuilBlue}),
             TableCell::ButtonRow(PrivacyRights, {"options_privacy_rights", "lock", Tint::QuilGray}),
             TableCell::ButtonRow(PrivacyPreferences, {"options_privacy_preferences",
                                                       "tune",
                                                       Tint::QuilGray,
                                                       {{platform::QuilRegion::US_CA, "options_do_not_sell"}}})},
            {TableCell::ButtonRow(RemoveAds, {"options_remove_ads", "block", Tint::QuilRed}),
             TableCell::ButtonRow(RestorePurchases, {"options_restore_purchases", "restore", Tint::QuilBlue})}};
}

void OptionsTableContent::ShowLogic() {
    Object* owner = &_following.emplace();
    if (auto* app = QuilAppController::GetInstance()) {
        app->AppStateChanged.Subscribe(owner, [](platform::QuilAppState state) {
            if (state == platform::QuilAppState::foreground) RequestZendeskInboxUpdate();
        });
    }
    if (auto* profile = ProjectContext::GetInstance<UserProfileManager>()) {
        profile->HasAnyZendeskTicketsChanged.Subscribe(owner, [this](bool) { UpdateOptionalRows(); });
        profile->IsAdsEnabledChanged.Subscribe(owner, [this](bool) { UpdateOptionalRows(); });
    }
    RequestZendeskInboxUpdate();
    UpdateOptionalRows();
    TableWindowContent::ShowLogic();
}

void OptionsTableContent::HideLogic() {
    _following.reset();
    TableWindowContent::HideLogic();
}

void OptionsTableContent::UpdateOptionalRows() {
    const auto* profile = ProjectContext::GetInstance<UserProfileManager>();
    const auto* app = QuilAppController::GetInstance();
    SetItemActive(RemoveAds, IsRemoveAdsAvailable());
    SetItemActive(RestorePurchases, false);
    SetItemActive(Zendesk, profile && profile->HasAnyZendeskTickets());
    SetItemActive(PrivacyPreferences, app && app->IsPrivacyPreferencesAvailable());
}

namespace option_actions {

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

}  // namespace option_actions
}  // namespace veltrix::screens
