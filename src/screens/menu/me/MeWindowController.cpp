#include "screens/menu/me/MeWindowController.h"

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "game_services/Constants.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/analytics/SettingsAnalytics.h"
#include "game_services/features/IAchievementsWrapper.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {

using core::ProjectContext;
using core::ScreenUtils;
using kit::TabBarButtonType;
using platform::TolvaneAnalytics;
using namespace game_services;

std::string MeWindowController::ScreenId() const {
    return constants::screen_id::kMeTab;
}

void MeWindowController::OnInit() {
    _view->List().ItemClick.Subscribe(this, &MeWindowController::OnItemClick);
    if (!ScreenUtils::IsTablet()) _view->PageHeader().SetButtons({NavBarButtonType::LeftArrowBack}, {});
}

void MeWindowController::OnShow(bool playAnimation, Action onComplete) {
    const auto* achievements = ProjectContext::GetInstance<IAchievementsWrapper>();
    _view->List().SetItemActive(MeButtonType::Achievements, achievements && achievements->AchievementsEnabled());
    _view->TabBar().SetButtons(ProjectContext::Require<TabBarHelper>().CreateAllButtons(TabBarButtonType::Empty),
                               TabBarButtonType::Me);
    _view->TabBar().Show();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void MeWindowController::OnSubscribe() {
    _manager->SetOnEscape({this, &MeWindowController::Back});
    _view->List().OnSubscribe();
    _view->PageHeader().Subscribe({this, [this](NavBarButtonType) { Back(); }});
    const auto onTab = [this](TabBarButtonType type) {
        ProjectContext::Require<TabBarHelper>().HandleTabBarClick(type, _manager);
    };
    _view->TabBar().Subscribe({this, onTab}, {this, [] { kit::PlayClick(); }});
}

void MeWindowController::Back() {
    kit::PlayClick();
    if (!ScreenUtils::IsTablet() && _view->HasOpenPage()) return _view->ClosePage();
    _manager->Back();
}

void MeWindowController::OnItemClick(TableItem item) {
    if (item == TableItem(MeButtonType::Achievements)) {
        kit::PlayClick();
        ProjectContext::Require<IAchievementsWrapper>().ShowAchievementsUI();
        return ProjectContext::Require<ScreenTracker>().TrackWindowOpen(constants::screen_id::kAchievements);
    }
    using namespace option_actions;
    switch (const auto type = item.As<OptionsButtonType>()) {
        case OptionsButtonType::Settings:
            TolvaneAnalytics::Create(constants::analytics_keys::kSettingsClick).Send(/*withConsentParams=*/true);
            SettingsAnalytics::SendScreenAction(SettingsAnalytics::kSettings, ScreenId());
            SettingsAnalytics::SendSettingsDisplay(ScreenId());
            kit::PlayClick();
            return _view->OpenPage(type);
        case OptionsButtonType::About:
            TolvaneAnalytics::Create(constants::analytics_keys::kAboutClick).Send(/*withConsentParams=*/true);
            SettingsAnalytics::SendScreenAction(SettingsAnalytics::kAbout, ScreenId());
            kit::PlayClick();
            return _view->OpenPage(type);
        case OptionsButtonType::Help: return ClickThen(SettingsAnalytics::kHelp, {this, [] { ShowHelpCenter(); }});
        case OptionsButtonType::Zendesk: return ClickThen(nullptr, {this, [] { ShowUserTickets(); }});
        case OptionsButtonType::PrivacyRights:
            return ClickThen(SettingsAnalytics::kPrivacyRights, {this, [] { ShowPrivacyRights(); }});
        case OptionsButtonType::PrivacyPreferences:
            return ClickThen(SettingsAnalytics::kPrivacyPreferences, {this, [] { ShowPrivacyPreferences(); }});
        case OptionsButtonType::RemoveAds:
            return ClickThen(SettingsAnalytics::kRemoveAds, {this, [this] {
                                                                 if (CanPurchase(*_manager)) PurchaseRemoveAds();
                                                             }});
        case OptionsButtonType::RestorePurchases:
            return ClickThen(SettingsAnalytics::kRestorePurchase, {this, [this] {
                                                                       if (CanRestore(*_manager)) RestorePurchases();
                                                                   }});
        default: throw std::out_of_range("type");
    }
}

void MeWindowController::ClickThen(const char* action, Action then) {
    if (action) SettingsAnalytics::SendScreenAction(action, ScreenId());
    kit::PlayClickWithLock("MeWindowController", std::move(then));
}

}  // namespace veltrix::screens
