/*
 * Connects the daily challenge module to the game. Levels, game starts, popups, tab bar,
 * notifications and day previews each pass through a small adapter; the facade owns these
 * adapters, starts the module's controller with plain pointers to them and opens its calendar. A
 * requested start reaches the app-state sender, which loads the day's level, may first offer to
 * continue or restart, and hands the game data to the game mode controller. The adapters look up
 * the windows manager at each call, because every scene has its own.
 */
#include "app/features/DailyChallengeFacade.h"

#include <fmt/format.h>

#include "app/modes/DailyChallengeGameModeStrategy.h"
#include "core/container/ProjectContext.h"
#include "core/json/JsonProvider.h"
#include "core/screen/ScreenUtils.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Screen.h"
#include "engine/ui/builder/Styles.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/modes/DailyChallengeGameData.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/notifications/LocalNotificationScheduler.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "game_services/scenes/SceneHelper.h"
#include "game_services/ui/GlobalFadeVeltrix.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "levels/description/JsonLevelsProvider.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/banners/BannersSystemsLibrary.h"
#include "liveops/banners/IBannersProvider.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/banners/DailyChallengeBanners.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"
#include "liveops/daily_challenge/entry/DailyChallengeUiController.h"
#include "liveops/daily_challenge/entry/DailyChallengeWindows.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/result/DailyChallengeResultScreens.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "net/client/KNetwork.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "platform/app/IQuilAppController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/game/popups/providers/DcPopUpProvider.h"
#include "screens/menu/options/ActionSheetWindowController.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "storage/LocalStorage.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/loading/LoadingScreen.h"
#include "ui/kit/popups/text/QuilPopupController.h"
#include "ui/widgets/wallet/QuilWalletsWidgetController.h"
#include "ui/widgets/wallet/QuilWalletsWidgetData.h"

namespace veltrix::app {

using namespace daily_challenge;
using core::ProjectContext;
using game_data::GameMode;
using game_services::GameModeController;
using game_services::ProjectScenes;

namespace {

constexpr std::string_view kGameStartPlacement = "game_start";
constexpr float kWidePhoneAspect = 0.56f;
constexpr int kHelpCenterTheme = 0;

// May be null, so callers test the result before they use it.
ui::IWindowsManager* CurrentWindows() {
    return ProjectContext::TryGetInstance<ui::IWindowsManager>();
}

void PlayClick() {
    if (auto* sounds = ProjectContext::GetInstance<game_services::SoundManager>()) sounds->PlayButtonClick();
}

// Builds a new settings object at each call: the module's own windows with the game's calendar
// added to them.
ui::UiSceneSettingsPtr WindowsOfBothScenes() {
    std::vector<ui::UiTemplate> windows = DailyChallengeWindows();
    windows.push_back(ui::UiTemplate::Of<DailyChallengeCalendarWindow>());
    return std::make_shared<ui::UiSceneSettings>(ui::DeviceTemplates{.viewControllers = std::move(windows)});
}

/// The windows that the calendar opens over itself.
DailyChallengeCalendarScreens sCalendarScreens{.OpenCupWindow = &OpenCupWindow, .OpenTutorial = &OpenTutorial};

/// The calendar as the module's entry opens it: the result screen's star is given by its two outer corners.
CalendarWindowEntry CalendarEntry() {
    return {
        .windowType = TypeKey::Of<DailyChallengeCalendarWindow>(),
        .open = [](ui::IWindowsManager& windows, DailyChallengeCalendarOpening opening) -> ui::IWindowController* {
            std::optional<std::array<Vec2, 2>> star;
            if (opening.StarCorners) star = std::array<Vec2, 2>{(*opening.StarCorners)[0], (*opening.StarCorners)[1]};
            return OpenCalendarWindow(windows, {.OnTabBarClick = std::move(opening.OnTabBarClick),
                                                .OnBackEscape = std::move(opening.OnBackEscape),
                                                .StarCorners = star,
                                                .AutoClickPlay = opening.AutoClickPlay});
        },
        .playButtonAnchor = [](ui::IWindowsManager& windows) -> std::optional<Vec2> {
            // Only a calendar on top of the stack yields an anchor. With another window over it,
            // or none open, the cast gives null and the result is empty.
            auto* calendar = dynamic_cast<DailyChallengeCalendarWindow*>(windows.GetTop());
            kit::QuilAnimatedButton* button = calendar ? calendar->PlayButton() : nullptr;
            if (!button) return std::nullopt;
            const float height = button->GetNode()->LocalRect().height;
            // The point lies at 70% of the button's height in its own coordinates, (0, 70) for a
            // height of 100, and is then transformed by the node. The action sheet takes it as its
            // world position.
            return button->GetNode()->TransformPoint({0, 0.7f * height});
        },
    };
}

}  // namespace

// The Menu and Game scenes get equal but separate window lists. No sound settings are given, and
// the wallet template set here is what lets CreateWalletWidget return a widget.
DailyChallengeFeatureConfig DailyChallengeFeatureConfig::Default() {
    auto settings = std::make_shared<DailyChallengeSettings>();
    settings->ClickSoundId = "ButtonClick";
    return {.SceneSettingsMain = WindowsOfBothScenes(),
            .SceneSettingsGame = WindowsOfBothScenes(),
            .DcSettings = std::move(settings),
            .SoundEngineSettings = nullptr,
            .WalletsWidgetTemplate = ui::UiTemplate::Of<widgets::QuilWalletsWidgetController>()};
}

// ---- Levels ---------------------------------------------------------------------------------------------------------

std::shared_ptr<levels::LevelData> DailyChallengeLevelsProvider::TryGetLevel(DateTime date) {
    std::optional<std::string> text;
    // A controller without a resources provider is turned into an exception, so that it is
    // reported in the same way as a failed read.
    try {
        DailyChallengeResourcesProvider* resources = _controller.ResourcesProvider();
        if (!resources) throw std::runtime_error("the daily challenge has not started");
        // The resource is named by the day of the month without padding: 5 March asks for "5", and
        // the date itself tells the month apart.
        text = resources->GetResourceString(date, std::to_string(date.Day()));
    } catch (const std::exception& error) {
        platform::ErrorAnalytics::SendHandledException(
            "dc_levels_provider", platform::HandledExceptionReason::no_file, {},
            fmt::format("Failed to find DC level for {:02}-{:02}-{:04}, exception: {}", date.Day(), date.Month(),
                        date.Year(), error.what()));
        // An exception ends the search. The shipped pack below is tried only when the read itself
        // went through but gave no playable level.
        return nullptr;
    }
    const std::string context = fmt::format("dc_{:02}-{:02}-{:04}", date.Day(), date.Month(), date.Year());
    // A missing text is parsed as an empty one, so both take the same path. The context names the
    // day with padding, as dc_05-03-2024 for 5 March 2024.
    std::optional<levels::LevelData> level = levels::JsonLevelsProvider::TryGetLevel(text.value_or(""), context);
    // A served day that cannot be played, reported by now, gives way to the shipped pack's level of that day: the
    // validator refuses a board that can never be won, which the player would otherwise spend boosters on.
    if (!level) {
        const std::optional<std::string> shipped = DailyChallengeResourcesProvider::GetShippedResourceString(
            _controller.Settings(), date, std::to_string(date.Day()));
        // A shipped text equal to the one just refused would be refused again, so it is not parsed
        // twice. When nothing was served, text is empty and differs from any shipped text, so the
        // pack is tried. The suffix tells the two attempts apart.
        if (shipped && *shipped != text)
            level = levels::JsonLevelsProvider::TryGetLevel(*shipped, context + "_shipped");
    }
    return level ? std::make_shared<levels::LevelData>(std::move(*level)) : nullptr;
}

// ---- App state ------------------------------------------------------------------------------------------------------

int DailyChallengeAppStateSender::SessionNumber() const {
    // Zero stands for an app controller that is not there.
    auto* app = ProjectContext::GetInstance<platform::IQuilAppController>();
    return app ? app->SessionNumber() : 0;
}

void DailyChallengeAppStateSender::OnLevelStarted(const std::string& levelId, DateTime date, float progress,
                                                  PlayClickSource source) {
    // The id is stored before the event is raised, so a handler that reads it sees the level that
    // has just started.
    _levelId = levelId;
    LevelStarted.Raise(date, progress, source);
}

// Loads the level first and gives up without starting anything when there is none. The start then
// goes either through the continue sheet or straight to the game mode controller.
void DailyChallengeAppStateSender::RequestLevelStart(DateTime date, float progress, PlayClickSource source, bool) {
    std::shared_ptr<levels::LevelData> level = _levels.TryGetLevel(date);
    if (!level) return;
    const levels::LevelDifficulty difficulty = level->difficulty;
    auto gameData = std::make_shared<game_services::DailyChallengeGameData>(difficulty, date, source, level,
                                                                            GameMode::DailyChallenge);
    // The sheet is considered only for a click in the calendar on a day with some progress. At 0.4
    // it is offered at once; at 1 it is offered only if a saved game exists for that level; at 0
    // the game starts directly.
    if (progress > 0 && source == PlayClickSource::calendar) {
        auto* registry = ProjectContext::GetInstance<game_data::GameSaveRegistry>();
        const bool unfinished = progress < 1;
        const bool saved =
            registry && registry->GetManager(GameMode::DailyChallenge, gameData->LevelId()).HasSavedGame();
        // A sheet that could not be shown does not lose the click: control falls through to the
        // plain start, which keeps the saved data.
        if ((unfinished || saved) && TryShowContinueSheet(gameData)) return;
    }
    _modes.RequestGameStart(gameData, false, std::string(kGameStartPlacement), false);
}

// Returns true only when the sheet is open, which tells the caller that the player's choice will
// start the game. No windows manager, no play button to point at, or a failed open gives false.
bool DailyChallengeAppStateSender::TryShowContinueSheet(const game_services::GameDataPtr& gameData) {
    ui::IWindowsManager* windows = CurrentWindows();
    const std::optional<Vec2> anchor = PlayButtonAnchor ? PlayButtonAnchor() : std::nullopt;
    if (!windows || !anchor) return false;
    GameModeController& modes = _modes;
    // The handlers run after this method has returned, so the game data is captured as a shared
    // pointer of its own. The flag is the only difference between them: false continues with the
    // saved data, true clears it.
    const auto start = [&modes, gameData](bool clearData) {
        modes.RequestGameStart(gameData, clearData, std::string(kGameStartPlacement), false);
    };
    screens::ActionSheetData sheet{.worldPosition = *anchor,
                                   .onContinue = {this, [start] { start(false); }},
                                   .onRestart = {this, [start] { start(true); }}};
    return windows->Open<screens::ActionSheetWindowController>(std::move(sheet), true) != nullptr;
}

// Returns whether the popup was opened, the answer that the popup provider's request passes on.
bool DailyChallengeAppStateSender::ShowPopup(const DailyChallengeQuilPopupData& popup) {
    ui::IWindowsManager* windows = CurrentWindows();
    if (!windows) return false;
    // Held as a Ref and tested at the click, since the windows manager may be gone by the time the
    // player presses the button.
    const Ref<ui::IWindowsManager> manager = windows;
    // Works on a copy because the popup arrives const and its button actions are replaced here.
    // The first button closes the popup; the second, if there is one, opens the help center and
    // leaves the popup open.
    kit::QuilPopupData data = popup;
    data.button1Data.buttonClick = Action(Owner::Forever(), [manager] {
        PlayClick();
        if (manager) manager->Close<kit::QuilPopupController>();
    });
    if (data.button2Data) {
        data.button2Data->buttonClick = Action(Owner::Forever(), [] {
            PlayClick();
            auto* help = ProjectContext::GetInstance<platform::IQuilZendesk>();
            if (help) help->ShowHelpCenter(kHelpCenterTheme);
        });
    }
    return windows->Open<kit::QuilPopupController>(std::move(data), true) != nullptr;
}

void DailyChallengeAppStateSender::RequestLevelStartError(DateTime, const DailyChallengeQuilPopupData& popup,
                                                          const FallbackPtr&) {
    // With no live provider the popup is shown at once. Otherwise it is handed to the provider as
    // a request, so that it takes its place among the provider's other popups.
    if (!PopUpProvider || PopUpProvider->IsDisposed()) {
        ShowPopup(popup);
        return;
    }
    // The popup is captured by value, because the request may run after the caller's reference has
    // ended.
    PopUpProvider->AddRequestToShowPopUp(this, [popup] { return ShowPopup(popup); });
}

// ---- UI -------------------------------------------------------------------------------------------------------------

ui::IWindowsManager* DailyChallengeAdapterUi::GetWindowsManager() {
    return CurrentWindows();
}

void DailyChallengeAdapterUi::OnBackEscape() {
    _modes.OpenMainScreen();
}

void DailyChallengeAdapterUi::OnTabBarClick(kit::TabBarButtonType button) {
    // The helper and the windows manager are looked up when this runs and not when the tab is
    // clicked. After a scene load they are therefore the menu's and not those of the scene being
    // left.
    const auto handOver = [button] {
        if (auto* helper = ProjectContext::GetInstance<screens::TabBarHelper>()) {
            helper->HandleTabBarClick(button, CurrentWindows());
        }
    };
    if (game_services::SceneHelper::CurrentScene() == ProjectScenes::Menu) return handOver();
    // From another scene the order is: load the menu, raise the fade, switch the tab while the
    // screen is covered, then lower the fade. Without a fade the tab is switched directly. The
    // fade is looked up again for hiding, as the instance may have changed while it was showing.
    game_services::SceneHelper::LoadScene(ProjectScenes::Menu,
                                          {Owner::Forever(), [handOver] {
                                               kit::GlobalFade* fade = kit::GlobalFade::Instance();
                                               if (!fade) return handOver();
                                               fade->PlayShow({Owner::Forever(), [handOver] {
                                                                   handOver();
                                                                   if (auto* f = kit::GlobalFade::Instance()) {
                                                                       f->PlayHide();
                                                                   }
                                                               }});
                                           }});
}

// The list is empty when the scene has no tab bar helper.
std::vector<kit::TabBarButtonType> DailyChallengeAdapterUi::GetTabBarButtons() {
    auto* helper = ProjectContext::GetInstance<screens::TabBarHelper>();
    if (!helper) return {};
    const auto& buttons = helper->CreateAllButtons(kit::TabBarButtonType::DailyChallenge);
    return {buttons.begin(), buttons.end()};
}

void DailyChallengeAdapterUi::ShowLoadingScreen(Action onClosed) {
    if (ui::IWindowsManager* windows = CurrentWindows()) windows->Open<kit::LoadingScreen>(std::move(onClosed), false);
}

void DailyChallengeAdapterUi::CloseLoadingScreen() {
    if (ui::IWindowsManager* windows = CurrentWindows()) windows->Close<kit::LoadingScreen>();
}

// ---- Notifications --------------------------------------------------------------------------------------------------

void DailyChallengeNotificationAdapter::AddNotifications(const std::vector<NotificationData>& notifications) {
    // Each call replaces the whole list, so entries from an earlier call do not pile up.
    _notifications.clear();
    for (const NotificationData& entry : notifications) {
        _notifications.push_back({.priority = game_services::notification_priority::kDailyChallenges,
                                  .id = static_cast<int32_t>(entry.Id),
                                  .title = entry.Title,
                                  .body = entry.Body,
                                  .largeIcon = std::string(kLargeIcon),
                                  .timeToShow = entry.TimeToShow});
    }
}

// Raises the request before it answers, so that a listener can refill the list through
// AddNotifications. What is returned is a copy of the list as it stands after the event.
std::vector<game_services::LocalNotificationData> DailyChallengeNotificationAdapter::GetNotifications() {
    NotificationsRequest.Raise();
    return _notifications;
}

// ---- Previews -------------------------------------------------------------------------------------------------------

std::string DailyChallengeLevelPreviewProvider::ImageName(DateTime date) {
    // Three images serve all days, chosen by the remainder: day 1 and day 4 share number 1, day 30
    // uses number 0.
    return std::string(kPreviewPrefix) + std::to_string(date.Day() % 3);
}

// Counts usages for each image, not for each day. If day 1 and day 4 are both shown, the image is
// loaded once and its count is 2, so it takes two UnloadSprite calls to release it. Every acquired
// sprite has to be given back once.
std::shared_ptr<engine::Sprite> DailyChallengeLevelPreviewProvider::Acquire(DateTime date) {
    const std::string name = ImageName(date);
    auto found = _cache.find(name);
    if (found != _cache.end()) {
        ++found->second.usages;
        return found->second.sprite;
    }
    const std::shared_ptr<engine::Sprite> sprite = ui::Art(name).Load();
    _cache.emplace(name, Cached{sprite, 1});
    return sprite;
}

void DailyChallengeLevelPreviewProvider::GetCalendarDayLevelPreview(DateTime date, PreviewCallback callback) {
    const auto sprite = Acquire(date);
    if (callback) callback(sprite);
}

void DailyChallengeLevelPreviewProvider::GetWinScreenLevelPreview(DateTime date, PreviewCallback callback) {
    const auto sprite = Acquire(date);
    if (callback) callback(sprite);
}

void DailyChallengeLevelPreviewProvider::UnloadSprite(DateTime, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return;
    // The entry is found by the sprite itself and the date is ignored, as several days share an
    // image. A sprite that is not in the cache is left alone.
    const auto found =
        std::ranges::find_if(_cache, [&sprite](const auto& entry) { return entry.second.sprite == sprite; });
    if (found == _cache.end()) return;
    if (--found->second.usages > 0) return;
    // The name is copied before the erase, which destroys the key that it is read from, because
    // Unload still needs it afterwards.
    const std::string name = found->first;
    _cache.erase(found);
    engine::Sprites::Unload(name);
}

// Zero means that the image is not in the cache.
int DailyChallengeLevelPreviewProvider::UsageCount(const std::string& name) const {
    const auto found = _cache.find(name);
    return found == _cache.end() ? 0 : found->second.usages;
}

// ---- Facade ---------------------------------------------------------------------------------------------------------

DailyChallengeFacade::DailyChallengeFacade(DailyChallengeFeatureConfig config) : _config(std::move(config)) {
    // The rate-us, rewarded and widget-registry services, which the daily strategy's provider is given, are ready
    // once the game modes are, which wait for them; the rich-fonts controller is a single instance outside the
    // container, and the JSON reader is bound with the root context, before any feature.
    DependsOn<platform::IQuilAppController, platform::IQuilZendesk, game_services::LocalNotificationScheduler,
              localization::LocalizationControllerBase, platform::IQuilAbController, net::KNetwork, GameModeController,
              game_data::GameProfileManager, game_services::ConfigurableSceneSettingsController, storage::LocalStorage,
              game_data::ConfigGroups, banners::BannersProvidersRegistry, banners::BannersSystemsLibrary,
              awards::AwardsManager>();
}

// Takes back what OnInitialize gave out. The scheduler holds a plain pointer to the notification
// adapter, so it is removed before the member is destroyed. The context bindings are undone only
// if a controller was created, and the kept node is destroyed here because it does not belong to a
// scene.
DailyChallengeFacade::~DailyChallengeFacade() {
    if (auto* scheduler = ProjectContext::TryGetInstance<game_services::LocalNotificationScheduler>()) {
        if (_notifications) scheduler->Remove(_notifications.get());
    }
    if (_controller) {
        DailyChallengeContext::Unbind<DailyChallengeUiController>();
        DailyChallengeContext::Unbind<DailyChallengeCalendarScreens>();
    }
    if (_controllerObject) Destroy(_controllerObject.Get());
}

// Picks the calendar's top part and tab bar heights. Outside the in-app variant the defaults apply
// to every device. Within it, a phone wider than the limit gets the 16:9 top part: 0.5625 does,
// while 0.46 or a tablet keeps the default one.
DailyChallengeCalendarUiSettings DailyChallengeFacade::CalendarUiSettingsFor(bool isInApp, bool isTablet,
                                                                             float widthOverHeight) {
    if (!isInApp) return {kDefaultTopContentSizeInPercents, kDefaultPhoneTabBarHeight, kDefaultTabletTabBarHeight};
    const float top = !isTablet && widthOverHeight > kWidePhoneAspect ? kInApp16To9TopContentSizeInPercents
                                                                      : kDefaultTopContentSizeInPercents;
    return {top, kInAppPhoneTabBarHeight, kInAppPhoneTabBarHeight};
}

// Builds the adapters, starts the controller with them, then registers the module's windows,
// banners, game mode and menu templates. The facade reports itself ready from the controller's
// callback and not at the end of this method.
void DailyChallengeFacade::OnInitialize() {
    auto& modes = ProjectContext::Require<GameModeController>();
    auto& configGroups = ProjectContext::Require<game_data::ConfigGroups>();
    auto* awardsInitializer = ProjectContext::GetInstance<game_services::IAwardsInitializer>();

    _controller = std::make_shared<daily_challenge::DailyChallengeController>();
    // The kept node shares ownership of the controller with the facade. Its handle is stored so
    // that the destructor can destroy it.
    auto* const object = Node::CreateKept<DailyChallengeControllerObject>(DailyChallengeControllerObject::kName);
    object->_controller = _controller;
    _controllerObject = object->GetNode();
    _notifications = std::make_unique<DailyChallengeNotificationAdapter>();
    ProjectContext::Require<game_services::LocalNotificationScheduler>().Add(_notifications.get());

    // The order follows the references: the levels provider needs the controller, and the
    // app-state sender needs the levels provider.
    _levelsProvider = std::make_unique<DailyChallengeLevelsProvider>(*_controller);
    _appStateSender = std::make_unique<app::DailyChallengeAppStateSender>(modes, *_levelsProvider);
    _adapterUi = std::make_unique<DailyChallengeAdapterUi>(modes);
    _previews = std::make_unique<DailyChallengeLevelPreviewProvider>();
    // Set before the controller starts, so that the first request can already find its anchor. The
    // calendar entry is looked up at each call because it is registered further down. The explicit
    // empty optional gives both returns the same type, which the lambda needs.
    _appStateSender->PlayButtonAnchor = [] {
        const CalendarWindowEntry* calendar = DailyChallengeUiController::CalendarWindow();
        ui::IWindowsManager* windows = CurrentWindows();
        if (!calendar || !calendar->playButtonAnchor || !windows) return std::optional<Vec2>();
        return calendar->playButtonAnchor(*windows);
    };

    // Only the ratio matters below. A screen of zero height counts as ratio 0, which avoids the
    // division and selects the default top part.
    const Vec2 screen = Screen::Size();
    _controller->Initialize({
        .Settings = _config.DcSettings,
        .SoundSettings = _config.SoundEngineSettings,
        // The game's own bar, as on the menu and the store: the selected tab's pill and the store's free-gift badge.
        // Asked of the scene's helper when the calendar opens, since each scene has its own.
        .TabBarTemplate =
            [] {
                const auto* tabs = ProjectContext::GetInstance<screens::TabBarHelper>();
                return tabs ? tabs->DefaultTabBarTemplate() : kit::TabBarController::Template();
            },
        .AppStateSender = _appStateSender.get(),
        .LocalizationController = &ProjectContext::Require<localization::LocalizationControllerBase>(),
        .FontsController = localization::RichFontsControllerBase::Instance(),
        .NotificationAdapter = _notifications.get(),
        .JsonProvider = ProjectContext::TryGetInstance<core::IJsonProvider>(),
        .QuilAppController = &ProjectContext::Require<platform::IQuilAppController>(),
        .QuilAbController = &ProjectContext::Require<platform::IQuilAbController>(),
        .AwardsManager = awardsInitializer ? awardsInitializer->AwardsManager() : nullptr,
        .Network = &ProjectContext::Require<net::KNetwork>(),
        .LocalStorage = &ProjectContext::Require<storage::LocalStorage>(),
        .EnabledAutorotation = false,
        .AdapterUi = _adapterUi.get(),
        // None: nothing in this game gives the events framework's modifiers a badge to show.
        .ModifierController = nullptr,
        .LevelPreviewProvider = _previews.get(),
        .InitializedCallback = {this, [this] { SetInitialized(); }},
        .CalendarUiSettings = CalendarUiSettingsFor(configGroups.InApps().IsInApp(), core::ScreenUtils::IsTablet(),
                                                    screen.y > 0 ? screen.x / screen.y : 0),
    });
    // Taken after Initialize. Until this line runs the member is null, and the OpenCalendar
    // overloads test for that.
    _uiController = _controller->Ui();
    // Gives the module the means to open the game's calendar and find its play button without
    // knowing the window class.
    DailyChallengeUiController::RegisterCalendarWindow(CalendarEntry());
    DailyChallengeContext::Bind<DailyChallengeUiController>(_uiController);
    // The bound object is a static of this file, so its address stays valid after the facade is
    // gone; the destructor still removes the binding.
    DailyChallengeContext::Bind<DailyChallengeCalendarScreens>(&sCalendarScreens);

    ProjectContext::Require<banners::BannersProvidersRegistry>().Add(*_controller->BannersProvider());
    // Maps the system id from the settings to the daily challenge UI, so the settings and the
    // library have to agree on that id.
    ProjectContext::Require<banners::BannersSystemsLibrary>().Add(core::QuilId(_config.DcSettings->BannerId().systemId),
                                                                  banners::UiSystem::DailyChallenge);
    // From here on a start requested for GameMode::DailyChallenge has a strategy. The facade
    // passes itself in twice, for two different parameters of the provider.
    modes.RegisterGameModeProvider(
        GameMode::DailyChallenge,
        std::make_shared<DailyChallengeGameModeStrategyProvider>(
            ProjectContext::Require<game_data::GameProfileManager>(), ProjectContext::Require<game_services::IRateUs>(),
            *this, ProjectContext::Require<game_services::IRewardedFacade>(),
            ProjectContext::Require<game_services::WinScreenWidgetsProvidersRegistry>(), *this));
    if (_config.SceneSettingsMain) {
        ProjectContext::Require<game_services::ConfigurableSceneSettingsController>().RegisterSceneSettingsProvider(
            std::make_shared<game_services::DefaultSceneSettingsProvider>(std::vector{ProjectScenes::Menu},
                                                                          _config.SceneSettingsMain));
    }
    // An optional hook, called with the controller after its Initialize and after the
    // registrations above.
    if (BindExternal) BindExternal(*_controller);
    // The awards wait for this facade, so the challenges' option joins them once they are up.
    ProjectContext::AddCallback<game_services::IAwardsInitializer>(
        {this, [this](game_services::IAwardsInitializer& awards) { awards.AddFeatureOptions(*this); }});
}

// An empty key means that no calendar has been registered yet.
TypeKey DailyChallengeFacade::CalendarWindowType() const {
    const CalendarWindowEntry* calendar = DailyChallengeUiController::CalendarWindow();
    return calendar ? calendar->windowType : TypeKey();
}

// A call made before the controller has started is ignored.
void DailyChallengeFacade::OpenCalendar(ShowCalendarPlacement placement) {
    if (_uiController) _uiController->OpenCalendar(placement, std::nullopt);
}

void DailyChallengeFacade::OpenCalendar(ShowCalendarPlacement placement, DateTime month) {
    if (_uiController) _uiController->OpenCalendar(placement, std::nullopt, month);
}

// Opens on the first day of the given month, so year 2024 and month 3 become 1 March 2024. The
// result says only that the request was passed on, not that a window opened.
bool DailyChallengeFacade::OpenCalendar(int year, int month) {
    if (!_uiController) return false;
    _uiController->OpenCalendar(ShowCalendarPlacement::awards, std::nullopt, DateTime::From(year, month, 1));
    return true;
}

// Unlike the other overloads, this one looks at what the controller returns: a missing controller
// and a calendar that failed to open both lead to the main screen.
void DailyChallengeFacade::OpenCalendar(ShowCalendarPlacement placement, std::optional<StarCorners> starCorners,
                                        bool resetSelectedMonth) {
    const ui::IWindowController* calendar =
        _uiController ? _uiController->OpenCalendar(placement, starCorners, DateTime::MinValue(), resetSelectedMonth)
                      : nullptr;
    // The result screens have hidden already; without a calendar the player would face an empty screen.
    if (!calendar) ProjectContext::Require<GameModeController>().OpenMainScreen();
}

// At most one provider is current. A live predecessor is disposed before its successor is stored,
// and null is returned while the app-state sender does not exist yet. The caller and the sender
// share ownership of the new provider.
std::shared_ptr<game_services::IPopUpProvider> DailyChallengeFacade::TryCreatePopUpProvider() {
    if (!_appStateSender) return nullptr;
    if (_appStateSender->PopUpProvider && !_appStateSender->PopUpProvider->IsDisposed()) {
        _appStateSender->PopUpProvider->Dispose();
    }
    auto provider = std::make_shared<screens::DcPopUpProvider>(
        Callback<screens::DcPopUpProvider&>{this, &DailyChallengeFacade::OnPopUpProviderDisposed});
    _appStateSender->PopUpProvider = provider;
    return provider;
}

// Clears the sender's provider only if it is the one being disposed. When an older provider
// reports late, after a new one has taken its place, the new one stays. The IsDisposed test keeps
// Dispose from being called on a provider that is already disposed.
void DailyChallengeFacade::OnPopUpProviderDisposed(screens::DcPopUpProvider& provider) {
    if (!provider.IsDisposed()) provider.Dispose();
    if (_appStateSender && _appStateSender->PopUpProvider.get() == &provider) _appStateSender->PopUpProvider = nullptr;
}

// The classes of the two result windows, win first and lose second.
std::vector<TypeKey> DailyChallengeFacade::ResultScreenTypes() const {
    return {TypeKey::Of<DailyChallengeWinScreen>(), TypeKey::Of<DailyChallengeLoseScreen>()};
}

void DailyChallengeFacade::OpenWinScreen(ui::IWindowsManager& windows, DailyChallengeGameResultScreenSettings settings,
                                         ui::TransitionPtr transition) {
    windows.Open<DailyChallengeWinScreen>(std::move(settings), std::move(transition));
}

// Null when the config has no wallet template. Otherwise the template is paired with data built
// from the setup, whose wallets and click sound are moved out and not copied.
std::shared_ptr<widgets::QuilWidgetDataPair> DailyChallengeFacade::CreateWalletWidget(WalletWidgetSetup setup) {
    if (!_config.WalletsWidgetTemplate) return nullptr;
    // The widget may outlive the scene's windows manager, so the getter captures a Ref and asks it
    // at each use instead of keeping a plain pointer.
    const Ref<ui::IWindowsManager> windows = setup.windowsManager;
    auto data = std::make_shared<widgets::QuilWalletsWidgetData>(
        setup.id, setup.fullScreenWidth, std::move(setup.wallets),
        widgets::QuilWalletWidgetRewardedData{.rewardedKey = setup.rewardedKey, .noAds = setup.noAds},
        std::move(setup.clickSound), std::make_shared<widgets::QuilWidgetAnalyticsData>(),
        widgets::Getter<ui::IWindowsManager*>{this, [windows] { return windows.Get(); }});
    return std::make_shared<widgets::QuilWidgetDataPair>(
        widgets::QuilWidgetDataPair{_config.WalletsWidgetTemplate, std::move(data)});
}

}  // namespace veltrix::app
