#include "screens/menu/me/MeWindowSettingsBuilder.h"

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/analytics/SettingsAnalytics.h"
#include "game_services/features/IAchievementsWrapper.h"
#include "game_services/features/IAwardsInitializer.h"
#include "liveops/awards/screen/AwardsWindowContent.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/app/QuilAppController.h"
#include "screens/menu/me/MeWindowController.h"
#include "screens/menu/options/OptionActions.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_services::SettingsAnalytics;
using namespace game_services::constants;

namespace ui_elements {

MeWindowElementSettingsPtr Clone(const MeWindowElementSettingsBase& element) {
    return std::make_shared<MeWindowElementSettingsBase>(element);
}

MeWindowElementSettingsPtr SetGroup(MeWindowElementSettingsPtr element, int groupId, int order) {
    element->GroupId = groupId;
    element->GroupOrder = order;
    return element;
}

void Clear(MeWindowElementSettingsBase& element) {
    element.PressActionDefault = {};
    element.PressActionContentBack = {};
    element.GetContentPrefabFunc = {};
    element.GetControlAvailabilityFunc = {};
    element.ContentSettings.reset();
}

}  // namespace ui_elements

namespace {

constexpr const char* kLockName = "MeWindowSettingsBuilder";

void Click() {
    kit::PlayClick();
}

/// The click, then `then` with input locked until the sound is over. `beforeClick` runs once the input is locked.
void ClickWithLock(Action then, const Action& beforeClick = {}) {
    kit::PlayClickWithLock(kLockName, std::move(then), beforeClick);
}

void TrackScreen(const char* screen) {
    if (auto* tracker = ProjectContext::GetInstance<game_services::ScreenTracker>()) tracker->TrackWindowOpen(screen);
}

ui::IWindowsManager* Windows() {
    return ProjectContext::GetInstance<ui::IWindowsManager>();
}

bool IsAchievementsEnabled() {
    const auto* achievements = ProjectContext::GetInstance<game_services::IAchievementsWrapper>();
    return achievements && achievements->AchievementsEnabled();
}

bool HasTickets() {
    const auto* profile = ProjectContext::GetInstance<game_data::UserProfileManager>();
    return profile && profile->HasAnyZendeskTickets();
}

bool IsPrivacyPreferencesAvailable() {
    const auto* app = platform::QuilAppController::GetInstance();
    return app && app->IsPrivacyPreferencesAvailable();
}

/// Block numbers from 1, and row numbers that restart in each block.
class Blocks {
public:
    int Next() {
        _order = 0;
        return ++_last;
    }
    int Order() { return _order++; }

private:
    int _last = 0;
    int _order = 0;
};

}  // namespace

MeWindowSettingsBuilder::MeWindowSettingsBuilder(std::shared_ptr<const MeWindowElementsLibrary> elements,
                                                 std::shared_ptr<const MeWindowContentLibrary> content)
    : _elements(std::move(elements)), _content(std::move(content)) {}

void MeWindowSettingsBuilder::ClearCache() {
    for (const MeWindowElementSettingsPtr& element : _settingsCache.ElementsList) ui_elements::Clear(*element);
    _settingsCache = {};
}

void MeWindowSettingsBuilder::Dispose() {
    ClearCache();
}

MeWindowElementsSettings MeWindowSettingsBuilder::GetSettings(MeWindowController& controller) {
    ClearCache();
    const MeWindowElementsLibrary& library = *_elements;
    const auto content = _content;
    MeWindowElementsSettings settings;
    auto& list = settings.ElementsList;
    Blocks blocks;
    const auto add = [&list](MeWindowElementSettingsPtr element) {
        list.push_back(element);
        return element;
    };
    const auto inBlock = [&](const MeWindowElementSettingsBase& element, int block) {
        return add(ui_elements::SetGroup(ui_elements::Clone(element), block, blocks.Order()));
    };
    const auto spacer = [&](const MeWindowElementSettingsBase& element,
                            std::function<bool(MeWindowElementModel&)> rule) {
        auto added = add(ui_elements::SetGroup(ui_elements::Clone(element), 0, 0));
        added->GetControlAvailabilityFunc = std::move(rule);
        return added;
    };
    // The paddings keep the block their template gives them.
    const auto padding = [&](const MeWindowElementSettingsBase& element) { add(ui_elements::Clone(element)); };
    const auto always = std::function<bool(MeWindowElementModel&)>();

    padding(library.PaddingTop);

    auto* awards = ProjectContext::GetInstance<game_services::IAwardsInitializer>();
    const bool hasAwards = library.AwardsButton && awards && awards->AwardsManager();
    const bool hasAchievements = library.AchievementsButton.has_value();
    if (hasAwards) {
        auto row = inBlock(*library.AwardsButton, blocks.Next());
        row->GetControlAvailabilityFunc = [awards](MeWindowElementModel&) { return awards->IsAwardsFeatureEnabled(); };
        row->PressActionDefault = [](MeWindowElementModel&) {
            Click();
            TrackScreen("awards");
        };
        row->PressActionContentBack = [](MeWindowElementModel&) {
            Click();
            TrackScreen(kScreenId);
        };
        row->GetContentPrefabFunc = [content](MeWindowElementModel&) { return content->Awards.Content(); };
        row->ContentSettings = awards::AwardsWindowContentData{.AwardsManager = awards->AwardsManager(),
                                                               .OnBackButtonClick = {},
                                                               .ToastController = controller.ToastInstance()};
        row->ShowContentHeaderSeparator = core::ScreenUtils::IsTablet();
        spacer(library.BigButtonSpacing, [awards, hasAchievements](MeWindowElementModel&) {
            return awards->IsAwardsFeatureEnabled() && hasAchievements && IsAchievementsEnabled();
        });
        spacer(library.Spacing, [awards, hasAchievements](MeWindowElementModel&) {
            return awards->IsAwardsFeatureEnabled() && !(hasAchievements && IsAchievementsEnabled());
        });
    }
    if (hasAchievements) {
        auto row = inBlock(*library.AchievementsButton, blocks.Next());
        row->GetControlAvailabilityFunc = [](MeWindowElementModel&) { return IsAchievementsEnabled(); };
        row->PressActionDefault = [](MeWindowElementModel&) {
            Click();
            if (auto* achievements = ProjectContext::GetInstance<game_services::IAchievementsWrapper>())
                achievements->ShowAchievementsUI();
            TrackScreen(screen_id::kAchievements);
        };
        row->ShowContentHeaderSeparator = core::ScreenUtils::IsTablet();
        spacer(library.Spacing, [](MeWindowElementModel&) { return IsAchievementsEnabled(); });
    }

    const int settingsBlock = blocks.Next();
    auto settingsRow = inBlock(library.Settings, settingsBlock);
    settings.DefaultElement = settingsRow;
    settingsRow->PressActionDefault = [](MeWindowElementModel&) {
        platform::TolvaneAnalytics::Create(analytics_keys::kSettingsClick).Send(/*withConsentParams=*/true);
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kSettings, kScreenId);
        SettingsAnalytics::SendSettingsDisplay(kScreenId);
        Click();
    };
    settingsRow->PressActionContentBack = [](MeWindowElementModel&) { Click(); };
    settingsRow->GetContentPrefabFunc = [content](MeWindowElementModel&) { return content->Settings.Content(); };
    inBlock(library.Divider, settingsBlock);
    spacer(library.Spacing, always);

    const int helpBlock = blocks.Next();
    inBlock(library.Help, helpBlock)->PressActionDefault = [](MeWindowElementModel&) {
        ClickWithLock({Owner::Forever(), [] { option_actions::ShowHelpCenter(); }});
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kHelp, kScreenId);
    };
    inBlock(library.Divider, helpBlock);
    auto tickets = inBlock(library.MyTickets, helpBlock);
    tickets->GetControlAvailabilityFunc = [](MeWindowElementModel&) { return HasTickets(); };
    tickets->PressActionDefault = [](MeWindowElementModel&) {
        ClickWithLock({Owner::Forever(), [] { option_actions::ShowUserTickets(); }});
    };
    inBlock(library.Divider, helpBlock)->GetControlAvailabilityFunc = [](MeWindowElementModel&) {
        return HasTickets();
    };
    auto about = inBlock(library.AboutGame, helpBlock);
    about->PressActionDefault = [](MeWindowElementModel&) {
        platform::TolvaneAnalytics::Create(analytics_keys::kAboutClick).Send(/*withConsentParams=*/true);
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kAbout, kScreenId);
        Click();
    };
    about->PressActionContentBack = [](MeWindowElementModel&) { Click(); };
    about->GetContentPrefabFunc = [content](MeWindowElementModel&) { return content->About.Content(); };
    inBlock(library.Divider, helpBlock);
    inBlock(library.PrivacyRights, helpBlock)->PressActionDefault = [](MeWindowElementModel&) {
        ClickWithLock({Owner::Forever(), [] { option_actions::ShowPrivacyRights(); }});
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kPrivacyRights, kScreenId);
    };
    inBlock(library.Divider, helpBlock);
    auto preferences = inBlock(library.PrivacyPreferences, helpBlock);
    preferences->GetControlAvailabilityFunc = [](MeWindowElementModel&) { return IsPrivacyPreferencesAvailable(); };
    preferences->PressActionDefault = [](MeWindowElementModel&) {
        ClickWithLock({Owner::Forever(), [] { option_actions::ShowPrivacyPreferences(); }});
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kPrivacyPreferences, kScreenId);
    };
    inBlock(library.Divider, helpBlock);

    spacer(library.Spacing, [](MeWindowElementModel&) { return option_actions::IsRemoveAdsAvailable(); });
    const int storeBlock = blocks.Next();
    auto noAds = inBlock(library.PurchaseNoAds, storeBlock);
    noAds->GetControlAvailabilityFunc = [](MeWindowElementModel&) { return option_actions::IsRemoveAdsAvailable(); };
    noAds->PressActionDefault = [](MeWindowElementModel&) {
        ClickWithLock(
            {Owner::Forever(),
             [] {
                 if (auto* windows = Windows(); windows && option_actions::CanPurchase(*windows))
                     option_actions::PurchaseRemoveAds();
             }},
            {Owner::Forever(), [] { SettingsAnalytics::SendScreenAction(SettingsAnalytics::kRemoveAds, kScreenId); }});
    };
    inBlock(library.Divider, storeBlock);
    auto restore = inBlock(library.RestorePurchases, storeBlock);
    restore->GetControlAvailabilityFunc = [](MeWindowElementModel&) { return false; };
    restore->PressActionDefault = [](MeWindowElementModel&) {
        ClickWithLock({Owner::Forever(),
                       [] {
                           if (auto* windows = Windows(); windows && option_actions::CanRestore(*windows))
                               option_actions::RestorePurchases();
                       }},
                      {Owner::Forever(),
                       [] { SettingsAnalytics::SendScreenAction(SettingsAnalytics::kRestorePurchase, kScreenId); }});
    };
    inBlock(library.Divider, storeBlock);
    padding(library.PaddingBottom);

    _settingsCache = settings;
    return settings;
}

}  // namespace veltrix::screens
