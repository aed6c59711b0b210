// What the screens show, and the ways between them.
#include "app/modes/BaseGameModeStrategy.h"
#include "app/modes/IDailyChallengeScreens.h"
#include "core/container/ProjectContext.h"
#include "engine/scene/Application.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/SystemProfileManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/AttemptContext.h"
#include "game_services/analytics/ScreenAction.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "game_services/scenes/SceneHelper.h"
#include "game_services/widgets/ICoinsWidgetActivator.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "game_services/windows/IScreenOpeners.h"
#include "localization/Localize.h"
#include "platform/deeplinks/IQuilDeeplinkProvider.h"
#include "ui/kit/text/LocalizationUtils.h"

namespace veltrix::app {

using namespace game_services;
using core::ProjectContext;

namespace {

bool IsOnTop(const ui::IWindowsManager& windows, TypeKey type) {
    const ui::IWindowController* const top = windows.GetTop();
    return top && TypeKey::OfObject(*top).DerivesFrom(type);
}

/// The in-app features wait out the first hours after the install, and then appear only between levels.
void TryActivateInAppsOnMainScreen() {
    game_data::InAppsConfigGroup& inApps = ProjectContext::Require<game_data::ConfigGroups>().InApps();
    if (!inApps.IsInApp() || inApps.IsInAppFeaturesActive()) return;
    inApps.ResetDisabledPeriodCache();
    if (inApps.IsInDisabledPeriod(ProjectContext::Require<game_data::SystemProfileManager>().FirstLaunchDate())) return;
    inApps.SetFeaturesActive(true);
    if (auto* const coinsWidget = ProjectContext::GetInstance<ICoinsWidgetActivator>()) coinsWidget->TryActivate();
}

/// A link that brings the game back reaches it before the window has the focus again, and the focus gain is what
/// offers the link to the features, with the main screen on top.
bool IsLinkAwaitingFocus() {
    const auto* const links = ProjectContext::GetInstance<platform::IQuilDeeplinkProvider>();
    return links && !links->GetDeeplinkString().empty() && !Application::IsFocused();
}

void OpenMainScreenAndPromo() {
    auto& windows = ProjectContext::Require<ui::IWindowsManager>();
    auto& mainScreen = ProjectContext::Require<IMainScreenOpener>();
    if (!windows.IsOpened(mainScreen.WindowType())) {
        mainScreen.Open(windows);
    } else if (!IsOnTop(windows, mainScreen.WindowType())) {
        windows.BackToSelectWindow(mainScreen.WindowType(), nullptr);
    }
    // Mends a tapped link lost behind the offer: the return to the foreground comes before the focus gain, and an
    // offer opened in between covers the main screen, so the link waits until some later focus gain. The offer's
    // timer is left as it is, so the offer shows at the next return to the main screen.
    if (IsLinkAwaitingFocus()) return;
    ProjectContext::Require<IFullScreenOfferService>().TryShowPromoForPlacement(PromoPlacement::MainScreen);
}

}  // namespace

ui::IWindowsManager& BaseGameModeStrategy::GetWindowsManager(ui::IWindowsManager* preferred) {
    return preferred ? *preferred : ProjectContext::Require<ui::IWindowsManager>();
}

// In reading order, unshaped: the title's label shapes right-to-left text itself, as it does for every text it
// shows, and a title shaped here as well would reach an Arabic player shaped twice.
std::string BaseGameModeStrategy::GetLevelTitle() const {
    return localization::Localize(kit::LocalizationUtils::kLevelTitleKey,
                                  _cachedGameData ? _cachedGameData->LevelName() : "");
}

std::string BaseGameModeStrategy::GetLevelSubtitleKey() const {
    return std::string("game_screen_difficulty_") + DifficultyParam(_cachedGameData.get());
}

void BaseGameModeStrategy::OnGameScreenBackClick(const GameDataPtr&) {
    OpenMainScreen();
}

void BaseGameModeStrategy::OpenMainScreen() {
    TryActivateInAppsOnMainScreen();
    if (SceneHelper::CurrentScene() == ProjectScenes::Menu) {
        OpenMainScreenAndPromo();
    } else {
        SceneHelper::LoadScene(ProjectScenes::Menu, &OpenMainScreenAndPromo);
    }
}

void BaseGameModeStrategy::OpenWinScreen(const WinScreenOpeningData& data) {
    ProjectContext::Require<IWinScreenOpener>().Open(
        GetWindowsManager(data.windowsManager), {GetPlacement(), data.winScreenImageAnimationData}, data.transition);
}

void BaseGameModeStrategy::ReturnToWinScreen(ui::IWindowsManager* preferredWindows, ui::TransitionPtr transition) {
    ui::IWindowsManager& windows = GetWindowsManager(preferredWindows);
    std::vector<TypeKey> types = {ProjectContext::Require<IWinScreenOpener>().WindowType()};
    if (const auto* const daily = ProjectContext::GetInstance<IDailyChallengeScreens>()) {
        std::ranges::copy(daily->ResultScreenTypes(), std::back_inserter(types));
    }
    if (std::ranges::any_of(types, [&](TypeKey type) { return IsOnTop(windows, type); })) return;

    const auto opened = std::ranges::find_if(types, [&](TypeKey type) { return windows.IsOpened(type); });
    if (opened == types.end()) return OpenMainScreen();
    windows.BackToSelectWindow(*opened, std::move(transition));
}

WinScreenButtonsConfig BaseGameModeStrategy::GetWinScreenButtonsConfig(ui::IWindowController&) {
    using constants::screen_id::kWinScreen;
    const Action next = KeptAlive([this] {
        ScreenAction::Send(kWinScreen, ScreenAction::kActionNewGame);
        StartNextDefaultLevel(true);
    });
    const Action main = KeptAlive([this] {
        ScreenAction::Send(kWinScreen, ScreenAction::kActionMainScreen);
        OpenMainScreen();
    });
    return {{WinScreenButtonType::Next, next}, {WinScreenButtonType::Main, main}};
}

WinScreenColorsConfig BaseGameModeStrategy::GetColorsConfig() {
    return WinScreenColorsConfig::GetDefaultColorsConfig();
}

WidgetsConfig BaseGameModeStrategy::GetWidgetsConfig(game_data::GameMode mode) {
    return {.subscribeTerminationListener = TerminationSubscriber(),
            .unsubscribeTerminationListener = TerminationUnsubscriber(),
            .widgetsData = GetWidgetsData(mode),
            .walletsData = GetWalletsData(mode)};
}

std::vector<WidgetData> BaseGameModeStrategy::GetWidgetsData(game_data::GameMode mode) {
    return _widgetsProviders->GetWinScreenWidgetsList(mode);
}

WalletsList BaseGameModeStrategy::GetWalletsData(game_data::GameMode mode) {
    const IEventsGameApi* const events = EventsApi();
    return events ? events->GetWalletsList(mode) : WalletsList();
}

void BaseGameModeStrategy::SubscribeToWidgetsTerminationRequests(widgets::WidgetTerminationRequestDelegate listener) {
    _widgetsProviders->TerminationRequest.Subscribe(std::move(listener));
}

void BaseGameModeStrategy::UnsubscribeFromWidgetsTerminationRequests(
    widgets::WidgetTerminationRequestDelegate listener) {
    // A screen that is torn down at the end of the run may outlast the registry.
    if (auto* const registry = _widgetsProviders.Get()) registry->TerminationRequest.Unsubscribe(listener);
}

// The screen may outlast the mode, so its calls keep the strategy alive.
widgets::WidgetTerminationRequestAccessor BaseGameModeStrategy::TerminationSubscriber() {
    return KeptAlive<widgets::WidgetTerminationRequestDelegate>(
        [this](widgets::WidgetTerminationRequestDelegate listener) {
            SubscribeToWidgetsTerminationRequests(std::move(listener));
        });
}

widgets::WidgetTerminationRequestAccessor BaseGameModeStrategy::TerminationUnsubscriber() {
    return KeptAlive<widgets::WidgetTerminationRequestDelegate>(
        [this](widgets::WidgetTerminationRequestDelegate listener) {
            UnsubscribeFromWidgetsTerminationRequests(std::move(listener));
        });
}

}  // namespace veltrix::app
