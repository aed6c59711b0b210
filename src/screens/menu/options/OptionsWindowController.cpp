/*
 * Turns a tap on an option row into its effect: opening a window of the game, or leading out to
 * the help desk, the privacy screens or the store. The controller template passes each tap to
 * `OnItemClick`, which picks the effect by row type and plays the click with or without an input
 * lock. Screen actions are reported next to the effects, and the two store rows check the
 * connection before they report or start anything.
 */
#include "screens/menu/options/OptionsWindowController.h"

#include "game_services/Constants.h"
#include "game_services/analytics/SettingsAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/menu/about/AboutWindowController.h"
#include "screens/menu/settings/SettingsWindowController.h"

namespace veltrix::screens {

using core::ScreenUtils;
using game_services::SettingsAnalytics;
using platform::TolvaneAnalytics;
using enum OptionsButtonType;

namespace {

void SendMenuTap(const char* action) {
    TolvaneAnalytics::Create("settings_menu_tap").AddParam("action", action).Send();
}

}  // namespace

// Opens the window before reporting it, whereas the about window is reported first and then
// opened.
void OptionsWindowRows::OpenSettingsWindow(ui::IWindowsManager& windows, const std::string& screenId) {
    windows.Open<SettingsWindowController>(table_transitions::PushPage(), ScreenUtils::IsTablet());
    SettingsAnalytics::SendScreenAction(SettingsAnalytics::kSettings, screenId);
    SettingsAnalytics::SendSettingsDisplay();
}

void OptionsWindowRows::OpenAboutWindow(ui::IWindowsManager& windows, const std::string& screenId) {
    TolvaneAnalytics::Create(game_services::constants::analytics_keys::kAboutClick).Send(/*withConsentParams=*/true);
    SettingsAnalytics::SendScreenAction(SettingsAnalytics::kAbout, screenId);
    windows.Open<AboutWindowController>(table_transitions::PushPage(), ScreenUtils::IsTablet());
}

// Rows that stay in the game play the plain click sound and act at once. The others hand their
// step to the popup helper together with the lock name and the owner.
void OptionsWindowRows::OnItemClick(ui::IWindowsManager& windows, const std::string& screenId,
                                    const std::string& lockName, OptionsButtonType type, Object& owner) {
    // The steps below capture this pointer and a copy of `screenId` by value, so they do not
    // depend on this call's reference parameters if they run after it returns. The manager itself
    // must still exist then.
    ui::IWindowsManager* manager = &windows;
    const auto withLock = [&](auto then) { PopupHelper::PlayClickWithLock({&owner, then}, lockName); };
    switch (type) {
        case Settings: PopupHelper::PlayClickSound(); return OpenSettingsWindow(windows, screenId);
        case HowTo: return PopupHelper::PlayClickSound();
        case Help:
            return withLock([screenId] {
                option_actions::ShowHelpCenter();
                SettingsAnalytics::SendScreenAction(SettingsAnalytics::kHelp, screenId);
            });
        case Zendesk: return withLock([] { option_actions::ShowUserTickets(); });
        case About: PopupHelper::PlayClickSound(); return OpenAboutWindow(windows, screenId);
        case PrivacyRights:
            return withLock([screenId] {
                option_actions::ShowPrivacyRights();
                SettingsAnalytics::SendScreenAction(SettingsAnalytics::kPrivacyRights, screenId);
            });
        case PrivacyPreferences:
            return withLock([screenId] {
                option_actions::ShowPrivacyPreferences();
                SettingsAnalytics::SendScreenAction(SettingsAnalytics::kPrivacyPreferences, screenId);
            });
        case OptionsButtonType::RemoveAds: return withLock([manager] { OnRemoveAdsButton(*manager); });
        case OptionsButtonType::RestorePurchases: return withLock([manager] { OnRestoreButton(*manager); });
        // `Undefined` and `Language` end up here, so a new row type needs its own case before a
        // table offers it.
        default: throw std::out_of_range("type");
    }
}

// The connection check comes first, so an offline tap sends no analytics and does not reach the
// store. Online, both events go out before the purchase starts, so they count taps, not completed
// purchases.
void OptionsWindowRows::OnRemoveAdsButton(ui::IWindowsManager& windows) {
    if (!option_actions::CanPurchase(windows)) return;
    SendMenuTap("remove_ads");
    SettingsAnalytics::SendScreenAction(SettingsAnalytics::kRemoveAds);
    option_actions::PurchaseRemoveAds();
}

// Follows the order of the remove-ads row, but `CanRestore` shows a message of its own when
// offline.
void OptionsWindowRows::OnRestoreButton(ui::IWindowsManager& windows) {
    if (!option_actions::CanRestore(windows)) return;
    SendMenuTap("restore_purchases");
    SettingsAnalytics::SendScreenAction(SettingsAnalytics::kRestorePurchase);
    option_actions::RestorePurchases();
}

ui::Element OptionsWindowView::Template() {
    return ui::View<OptionsWindowView>(
        [](OptionsWindowView& view) { return view.Compose("options_title", OptionsTableContentWrap::Template()); });
}

// The second argument makes the window a popup, so it is true on tablets and false on phones.
void OptionsWindowController::Present(ui::IWindowsManager& windows) {
    windows.Open<OptionsWindowController>(table_transitions::Present(), ScreenUtils::IsTablet());
}

std::string OptionsWindowController::ScreenId() const {
    return game_services::constants::screen_id::kOptions;
}

}  // namespace veltrix::screens
