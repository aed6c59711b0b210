#include "screens/menu/options/OptionsWindowController.h"

#include "core/screen/ScreenUtils.h"
#include "game_services/Constants.h"
#include "game_services/analytics/SettingsAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "screens/menu/about/AboutWindowController.h"
#include "screens/menu/settings/SettingsWindowController.h"

namespace veltrix::screens {

using core::ScreenUtils;
using game_services::SettingsAnalytics;
using platform::TolvaneAnalytics;

namespace {

void SendMenuTap(const char* action) {
    TolvaneAnalytics::Create("settings_menu_tap").AddParam("action", action).Send();
}

}  // namespace

ui::Element OptionsWindowView::Template() {
    return ui::View<OptionsWindowView>(
        [](OptionsWindowView& view) { return view.Compose("options_title", OptionsTableContent::Template()); });
}

void OptionsWindowController::Present(ui::IWindowsManager& windows) {
    windows.Open<OptionsWindowController>(table_transitions::Present(), ScreenUtils::IsTablet());
}

std::string OptionsWindowController::ScreenId() const {
    return game_services::constants::screen_id::kOptions;
}

void OptionsWindowController::OnInit() {
    _view->SetupNavBar({{}, {NavBarButtonType::DoneText}, {}});
    _view->Content().ItemClick.Subscribe(this, &OptionsWindowController::OnItemClick);
}

void OptionsWindowController::OnSubscribe() {
    _manager->SetOnEscape({this, &OptionsWindowController::OnDoneClick});
    _view->OnSubscribe({this, [this](NavBarButtonType) { OnDoneClick(); }});
}

void OptionsWindowController::OnDoneClick() {
    kit::PlayClick();
    _manager->Back(table_transitions::Dismiss());
}

void OptionsWindowController::OnItemClick(TableItem item) {
    switch (const auto type = item.As<OptionsButtonType>()) {
        case OptionsButtonType::Settings: return OpenSettingsWindow();
        case OptionsButtonType::About: return OpenAboutWindow();
        case OptionsButtonType::HowTo: return kit::PlayClick();
        default: return kit::PlayClickWithLock("OptionsWindowController", {this, [this, type] { RunAction(type); }});
    }
}

void OptionsWindowController::OpenSettingsWindow() {
    kit::PlayClick();
    _manager->Open<SettingsWindowController>(table_transitions::PushPage(), ScreenUtils::IsTablet());
    SettingsAnalytics::SendScreenAction(SettingsAnalytics::kSettings, ScreenId());
    SettingsAnalytics::SendSettingsDisplay();
}

void OptionsWindowController::OpenAboutWindow() {
    kit::PlayClick();
    TolvaneAnalytics::Create(game_services::constants::analytics_keys::kAboutClick).Send(/*withConsentParams=*/true);
    SettingsAnalytics::SendScreenAction(SettingsAnalytics::kAbout, ScreenId());
    _manager->Open<AboutWindowController>(table_transitions::PushPage(), ScreenUtils::IsTablet());
}

void OptionsWindowController::RunAction(OptionsButtonType type) {
    switch (type) {
        case OptionsButtonType::Help:
            option_actions::ShowHelpCenter();
            return SettingsAnalytics::SendScreenAction(SettingsAnalytics::kHelp, ScreenId());
        case OptionsButtonType::Zendesk: return option_actions::ShowUserTickets();
        case OptionsButtonType::PrivacyRights:
            option_actions::ShowPrivacyRights();
            return SettingsAnalytics::SendScreenAction(SettingsAnalytics::kPrivacyRights, ScreenId());
        case OptionsButtonType::PrivacyPreferences:
            option_actions::ShowPrivacyPreferences();
            return SettingsAnalytics::SendScreenAction(SettingsAnalytics::kPrivacyPreferences, ScreenId());
        case OptionsButtonType::RemoveAds:
            if (!option_actions::CanPurchase(*_manager)) return;
            SendMenuTap("remove_ads");
            SettingsAnalytics::SendScreenAction(SettingsAnalytics::kRemoveAds);
            return option_actions::PurchaseRemoveAds();
        case OptionsButtonType::RestorePurchases:
            if (!option_actions::CanRestore(*_manager)) return;
            SendMenuTap("restore_purchases");
            SettingsAnalytics::SendScreenAction(SettingsAnalytics::kRestorePurchase);
            return option_actions::RestorePurchases();
        default: throw std::out_of_range("type");
    }
}

}  // namespace veltrix::screens
