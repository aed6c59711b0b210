/*
 * Builds the Me window's rows by cloning library templates, numbering them into blocks and
 * attaching lambdas for press, availability and page. Rows are appended from top to bottom, so the
 * order of the calls is the order of the list. The lambdas hold copies of the service pointers and
 * a share in the content library, not the builder itself. The last list is also cached, so that
 * the next build or the disposal can strip the callbacks from its rows.
 */
#include "screens/menu/me/MeWindowSettingsBuilder.h"

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/analytics/SettingsAnalytics.h"
#include "game_services/features/IAchievementsWrapper.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/feedback/SoundManager.h"
#include "liveops/awards/screen/AwardsWindowContent.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/app/IQuilAppController.h"
#include "screens/menu/me/MeWindowController.h"
#include "screens/menu/options/OptionActions.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_services::SettingsAnalytics;
using namespace game_services::constants;

namespace ui_elements {

// Keeps the library's template untouched while the row gets its own block and callbacks. The copy
// is shallow for shared pointers: `CustomContentPadding` is still the same object in the template
// and in each clone.
MeWindowElementSettingsPtr Clone(const MeWindowElementSettingsBase& element) {
    return std::make_shared<MeWindowElementSettingsBase>(element);
}

// Changes the row in place and hands the same pointer back, so that it can wrap `Clone` in one
// expression. The pointer must not be null.
MeWindowElementSettingsPtr SetGroup(MeWindowElementSettingsPtr element, int groupId, int order) {
    element->GroupId = groupId;
    element->GroupOrder = order;
    return element;
}

// Works on the shared row, so a window that still holds it loses the callbacks too. Without
// `GetContentPrefabFunc`, `ShouldSpawnContent` turns false. An empty availability rule means
// shown, so clearing a row does not hide it.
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

using Services = MeWindowSettingsBuilder::Services;

/// Without a sound manager every plain click is skipped.
void Click(const Services& services) {
    if (services.SoundManager) services.SoundManager->PlayButtonClick();
}

/// The click, then `then` with input locked until the sound is over. `beforeClick` runs once the input is locked.
/// Without a sound manager there is no click to wait for: `then` runs at once, and a lock would end as it began.
void ClickWithLock(const Services& services, Action then, const Action& beforeClick = {}) {
    if (!services.SoundManager) {
        if (beforeClick) beforeClick();
        return then();
    }
    // The kit's locked click is the sound manager's button click under the lock; it also keeps a back key pressed
    // meanwhile for whatever `then` opens.
    kit::PlayClickWithLock(kLockName, std::move(then), beforeClick);
}

void TrackScreen(const Services& services, const char* screen) {
    if (services.ScreenTracker) services.ScreenTracker->TrackWindowOpen(screen);
}

// Asked anew whenever a rule runs, so the rows can come and go between layouts without a new
// build.
bool IsAchievementsEnabled(const Services& services) {
    return services.AchievementsWrapper && services.AchievementsWrapper->AchievementsEnabled();
}

bool HasTickets(const Services& services) {
    return services.Options.Profile && services.Options.Profile->HasAnyZendeskTickets();
}

bool IsPrivacyPreferencesAvailable(const Services& services) {
    return services.Options.App && services.Options.App->IsPrivacyPreferencesAvailable();
}

/// Block numbers from 1, and row numbers that restart in each block.
class Blocks {
public:
    // The first block is 1, as 0 stands for no block. For example, `Next` gives 1 and two `Order`
    // calls give 0 and 1; the following `Next` gives 2, and `Order` is back at 0. A block's rows
    // must therefore all be added before the next block begins.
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
    : _elements(std::move(elements)),
      _content(std::move(content)),
      _services{.Options = option_actions::OptionServices::FromContainer(),
                .AwardsInitializer = ProjectContext::GetInstance<game_services::IAwardsInitializer>(),
                .SoundManager = ProjectContext::GetInstance<game_services::SoundManager>(),
                .ScreenTracker = ProjectContext::GetInstance<game_services::ScreenTracker>(),
                .WindowsManager = ProjectContext::GetInstance<ui::IWindowsManager>(),
                .AchievementsWrapper = ProjectContext::GetInstance<game_services::IAchievementsWrapper>()} {}

void MeWindowSettingsBuilder::ClearCache() {
    // The rows are shared with whoever received the last settings, so dropping the list alone
    // would not release what their lambdas hold.
    for (const MeWindowElementSettingsPtr& element : _settingsCache.ElementsList) ui_elements::Clear(*element);
    _settingsCache = {};
}

// May be called more than once, and the destructor calls it again: after the first call the cached
// list is empty.
void MeWindowSettingsBuilder::Dispose() {
    ClearCache();
}

MeWindowElementsSettings MeWindowSettingsBuilder::GetSettings(MeWindowController& controller) {
    // Ends the life of the previous result: its rows lose their actions and pages, so only the
    // list from the latest call is usable.
    ClearCache();
    const MeWindowElementsLibrary& library = *_elements;
    // Local copies for the lambdas to capture by value, which leaves the rows independent of the
    // builder. The service pointers inside are plain ones and must still be valid when a row is
    // pressed.
    const auto content = _content;
    const Services services = _services;
    MeWindowElementsSettings settings;
    auto& list = settings.ElementsList;
    Blocks blocks;
    // Returns the same object that went into the list, so callers can go on setting up the row
    // after it is added.
    const auto add = [&list](MeWindowElementSettingsPtr element) {
        list.push_back(element);
        return element;
    };
    // The order number comes from the block begun last, whatever `block` says, so the two must
    // agree. With `blocks.Next()` as the argument, the counter is reset before this body runs, and
    // the row gets order 0.
    const auto inBlock = [&](const MeWindowElementSettingsBase& element, int block) {
        return add(ui_elements::SetGroup(ui_elements::Clone(element), block, blocks.Order()));
    };
    // Gaps stand outside the blocks, hence group 0. The rule decides whether the gap takes up
    // room, and an empty one keeps it shown.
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

    game_services::IAwardsInitializer* const awards = services.AwardsInitializer;
    // Decided once per build: without the template, the service or its manager there is no awards
    // row at all. Whether the feature is switched on is left to the row's rule, which can change
    // its answer later.
    const bool hasAwards = library.AwardsButton && awards && awards->AwardsManager();
    const bool hasAchievements = library.AchievementsButton.has_value();
    if (hasAwards) {
        auto row = inBlock(*library.AwardsButton, blocks.Next());
        row->GetControlAvailabilityFunc = [awards](MeWindowElementModel&) { return awards->IsAwardsFeatureEnabled(); };
        row->PressActionDefault = [services](MeWindowElementModel&) {
            Click(services);
            TrackScreen(services, "awards");
        };
        // Going back tracks the Me screen again, since the press had tracked the awards screen.
        row->PressActionContentBack = [services](MeWindowElementModel&) {
            Click(services);
            TrackScreen(services, kScreenId);
        };
        row->GetContentPrefabFunc = [content](MeWindowElementModel&) { return content->Awards.Content(); };
        // Stored as `std::any`, so the page has to read it back as exactly this type.
        row->ContentSettings = awards::AwardsWindowContentData{.AwardsManager = awards->AwardsManager(),
                                                               .OnBackButtonClick = {},
                                                               .ToastController = controller.ToastInstance()};
        row->ShowContentHeaderSeparator = core::ScreenUtils::IsTablet();
        // The two gaps exclude each other. With awards and achievements both on, the big-button
        // gap shows between them; with awards alone, the ordinary gap shows. With awards off
        // neither does, and the achievements row brings its own gap below.
        spacer(library.BigButtonSpacing, [services, awards, hasAchievements](MeWindowElementModel&) {
            return awards->IsAwardsFeatureEnabled() && hasAchievements && IsAchievementsEnabled(services);
        });
        spacer(library.Spacing, [services, awards, hasAchievements](MeWindowElementModel&) {
            return awards->IsAwardsFeatureEnabled() && !(hasAchievements && IsAchievementsEnabled(services));
        });
    }
    // The template alone decides whether the row exists; the wrapper's answer decides whether it
    // shows.
    if (hasAchievements) {
        auto row = inBlock(*library.AchievementsButton, blocks.Next());
        row->GetControlAvailabilityFunc = [services](MeWindowElementModel&) { return IsAchievementsEnabled(services); };
        // There is no page here: the wrapper shows its own achievements screen, and the row only
        // clicks and tracks around that.
        row->PressActionDefault = [services](MeWindowElementModel&) {
            Click(services);
            if (services.AchievementsWrapper) services.AchievementsWrapper->ShowAchievementsUI();
            TrackScreen(services, screen_id::kAchievements);
        };
        row->ShowContentHeaderSeparator = core::ScreenUtils::IsTablet();
        spacer(library.Spacing, [services](MeWindowElementModel&) { return IsAchievementsEnabled(services); });
    }

    // The number depends on what came before: 3 when the awards and achievements rows were both
    // added, 1 when neither was.
    const int settingsBlock = blocks.Next();
    auto settingsRow = inBlock(library.Settings, settingsBlock);
    // The same object as in the list, not a second clone, so the callbacks set below belong to the
    // default element too.
    settings.DefaultElement = settingsRow;
    settingsRow->PressActionDefault = [services](MeWindowElementModel&) {
        platform::TolvaneAnalytics::Create(analytics_keys::kSettingsClick).Send(/*withConsentParams=*/true);
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kSettings, kScreenId);
        SettingsAnalytics::SendSettingsDisplay(kScreenId);
        Click(services);
    };
    settingsRow->PressActionContentBack = [services](MeWindowElementModel&) { Click(services); };
    settingsRow->GetContentPrefabFunc = [content](MeWindowElementModel&) { return content->Settings.Content(); };
    // Dividers take an order number like any row: the settings row has 0 and this one 1.
    inBlock(library.Divider, settingsBlock);
    spacer(library.Spacing, always);

    // Numbers are handed out to hidden rows too. Help is 0, its divider 1, tickets 2, their
    // divider 3 and the about row 4, whether or not the tickets show, so the order in the block
    // stays stable.
    const int helpBlock = blocks.Next();
    inBlock(library.Help, helpBlock)->PressActionDefault = [services](MeWindowElementModel&) {
        ClickWithLock(services, {Owner::Forever(), [services] { option_actions::ShowHelpCenter(services.Options); }});
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kHelp, kScreenId);
    };
    inBlock(library.Divider, helpBlock);
    auto tickets = inBlock(library.MyTickets, helpBlock);
    tickets->GetControlAvailabilityFunc = [services](MeWindowElementModel&) { return HasTickets(services); };
    tickets->PressActionDefault = [services](MeWindowElementModel&) {
        ClickWithLock(services, {Owner::Forever(), [services] { option_actions::ShowUserTickets(services.Options); }});
    };
    // Follows the tickets row's rule. If it stayed when that row is hidden, it would stand right
    // under the divider below the help row.
    inBlock(library.Divider, helpBlock)->GetControlAvailabilityFunc = [services](MeWindowElementModel&) {
        return HasTickets(services);
    };
    auto about = inBlock(library.AboutGame, helpBlock);
    about->PressActionDefault = [services](MeWindowElementModel&) {
        platform::TolvaneAnalytics::Create(analytics_keys::kAboutClick).Send(/*withConsentParams=*/true);
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kAbout, kScreenId);
        Click(services);
    };
    about->PressActionContentBack = [services](MeWindowElementModel&) { Click(services); };
    about->GetContentPrefabFunc = [content](MeWindowElementModel&) { return content->About.Content(); };
    inBlock(library.Divider, helpBlock);
    inBlock(library.PrivacyRights, helpBlock)->PressActionDefault = [services](MeWindowElementModel&) {
        ClickWithLock(services,
                      {Owner::Forever(), [services] { option_actions::ShowPrivacyRights(services.Options); }});
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kPrivacyRights, kScreenId);
    };
    inBlock(library.Divider, helpBlock);
    auto preferences = inBlock(library.PrivacyPreferences, helpBlock);
    preferences->GetControlAvailabilityFunc = [services](MeWindowElementModel&) {
        return IsPrivacyPreferencesAvailable(services);
    };
    preferences->PressActionDefault = [services](MeWindowElementModel&) {
        ClickWithLock(services,
                      {Owner::Forever(), [services] { option_actions::ShowPrivacyPreferences(services.Options); }});
        SettingsAnalytics::SendScreenAction(SettingsAnalytics::kPrivacyPreferences, kScreenId);
    };
    inBlock(library.Divider, helpBlock);

    // One rule for the row and for the gap above the block, so that both appear and go together.
    const auto removeAdsAvailable = [services](MeWindowElementModel&) {
        return option_actions::IsRemoveAdsAvailable(services.Options);
    };
    spacer(library.Spacing, removeAdsAvailable);
    const int storeBlock = blocks.Next();
    auto noAds = inBlock(library.PurchaseNoAds, storeBlock);
    noAds->GetControlAvailabilityFunc = removeAdsAvailable;
    noAds->PressActionDefault = [services](MeWindowElementModel&) {
        ClickWithLock(
            services,
            {Owner::Forever(),
             [services] {
                 // Checked when the action runs after the click, not when the row is built or
                 // pressed, so it judges the windows as they are at that moment.
                 if (services.WindowsManager && option_actions::CanPurchase(*services.WindowsManager))
                     option_actions::PurchaseRemoveAds(services.Options);
             }},
            {Owner::Forever(), [] { SettingsAnalytics::SendScreenAction(SettingsAnalytics::kRemoveAds, kScreenId); }});
    };
    inBlock(library.Divider, storeBlock);
    auto restore = inBlock(library.RestorePurchases, storeBlock);
    restore->GetControlAvailabilityFunc = [](MeWindowElementModel&) { return false; };
    restore->PressActionDefault = [services](MeWindowElementModel&) {
        ClickWithLock(services,
                      {Owner::Forever(),
                       [services] {
                           if (services.WindowsManager && option_actions::CanRestore(*services.WindowsManager))
                               option_actions::RestorePurchases(services.Options);
                       }},
                      {Owner::Forever(),
                       [] { SettingsAnalytics::SendScreenAction(SettingsAnalytics::kRestorePurchase, kScreenId); }});
    };
    inBlock(library.Divider, storeBlock);
    padding(library.PaddingBottom);

    // Copies the list of pointers, not the rows: the cache and the caller share each row, which is
    // what lets `ClearCache` reach the rows in use.
    _settingsCache = settings;
    return settings;
}

}  // namespace veltrix::screens
