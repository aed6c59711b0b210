/*
 * Drives the home window: it decides from the configuration and the save data what the view shows,
 * and turns clicks into game starts, popups and other screens. `OnInit` hands the view its
 * configuration before anything is shown. Subscribing wires the clicks and schedules one popups
 * pass at the end of the frame, and that pass either shows a popup or gives the cross promotion
 * its turn. Unsubscribing stops the pass, while hiding also drops the popup providers. The
 * saved-game flag read in `OnInit` steers the start button's text, its analytics and the way the
 * game starts.
 */
#include "screens/menu/main/MainMenuWindowController.h"

#include <algorithm>
#include <stdexcept>

#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "core/runtime/RoutineManager.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_services/Constants.h"
#include "game_services/analytics/ScreenAction.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/ITournamentsFacade.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/windows/IAwardsScreenOpener.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/game/popups/providers/PopUpsProvidersController.h"
#include "screens/game/popups/providers/TournamentsPopUpProvider.h"
#include "screens/menu/options/OptionsWindowController.h"
#include "screens/store/menu/MainMenuFreeGiftController.h"
#include "ui/kit/Kit.h"
#include "ui/kit/popups/text/QuilPopupController.h"
#include "ui/kit/transitions/ModalWindowTransition.h"
#include "ui/kit/transitions/QuilTransition.h"

namespace veltrix::screens {

using namespace game_services;
using namespace game_services::constants;
using core::ProjectContext;
using game_data::GameMode;
using kit::TabBarButtonType;

namespace {

constexpr char kStartButtonKey[] = "main_screen_button_new_game";
constexpr char kContinueButtonKey[] = "main_screen_button_continue_game";

ui::TransitionPtr SlideUp() {
    return std::make_shared<kit::QuilTransition>(kit::QuilTransitionType::Forward,
                                                 kit::QuilTransitionDirection::DownToUp);
}

void RequestUnreadMessagesCount() {
    ProjectContext::Require<platform::IQuilZendesk>().RequestUnreadMessagesCount();
}

MainMenuDisplayConfig BuildViewDisplayConfig() {
    MainMenuDisplayConfig config;

    auto& tabs = ProjectContext::Require<TabBarHelper>();
    const TabBarButtonTypes& buttons = tabs.CreateAllButtons(TabBarButtonType::Main);
    // A bar with fewer than two tabs would lead nowhere else, so the pointer stays null and the
    // view builds no bar. The configuration keeps the address of the helper's list, not a copy, so
    // the list must outlive the view's use of it.
    if (buttons.size() >= 2) {
        config.tabBarTemplate = tabs.DefaultTabBarTemplate();
        config.tabBarButtons = &buttons;
    }

    // The Me tab leads to the settings and the trophies too.
    if (std::ranges::count(buttons, TabBarButtonType::Me) == 0) {
        // With a Me tab this list stays empty, which the view also takes as its cue to put the
        // coin wallet at the end of the top bar instead of in the middle.
        config.navBar.navBarButtonsRight = {NavBarButtonType::Settings};
        if (ProjectContext::Require<IAwardsInitializer>().IsAwardsFeatureEnabled()) {
            config.navBar.navBarButtonsRight.push_back(NavBarButtonType::TrophyRoom);
        }
    }

    const auto& inApps = ProjectContext::Require<game_data::ConfigGroups>().InApps();
    config.showWallet = inApps.IsInAppFeaturesActive();
    config.showOffers = inApps.IsInAppFeaturesActive();
    // This follows the no-ads style alone, not the in-app features flag, so the timer can be asked
    // for while the wallet and the offers are off.
    config.showNoAdsTimer = inApps.NoAdsStyle() == game_data::InAppsType::NoAdsBundle;
    // This is only half of the condition: the view also needs a tab bar of the in-app kind to
    // anchor the tooltip to.
    config.showFreeGiftTooltip = ProjectContext::GetInstance<MainMenuFreeGiftController>() != nullptr;
    return config;
}

std::shared_ptr<PopUpsProvidersController> CreatePopUpProviders(ui::IWindowsManager& windows,
                                                                ui::IWindowController& owner) {
    auto* tournaments = ProjectContext::Require<ITournamentsFacade>().PopUpProvider();
    // The list keeps three places in a fixed order. Without a tournaments source its place holds
    // null; the list does not get shorter.
    return std::make_shared<PopUpsProvidersController>(std::vector<PopUpProviderPtr>{
        ProjectContext::Require<IDailyChallengeFacade>().TryCreatePopUpProvider(),
        tournaments ? std::make_shared<TournamentsPopUpProvider>(*tournaments, windows, owner) : nullptr,
        ProjectContext::Require<IEventsCoreFacade>().TryCreateMainScreenPopUpProvider({})});
}

}  // namespace

std::string MainMenuWindowController::ScreenId() const {
    return screen_id::kMainScreen;
}

void MainMenuWindowController::OnInit() {
    _appController = ProjectContext::GetInstance<platform::IQuilAppController>();
    // Read here and nowhere else in this class. The button text, the restart row, the analytics
    // action, the ad placement and the choice to clear data all rest on this one value, so they
    // agree with each other.
    _hasGameInProgress =
        ProjectContext::Require<game_data::GameSaveRegistry>().GetManager(GameMode::Default, "").HasSavedGame();

    // The configuration must come before the animator: applying it creates the free-gift tooltip,
    // and `InitializeAnimator` passes on whatever tooltip exists at that moment.
    _view->ApplyViewDisplayConfig(BuildViewDisplayConfig());
    _view->InitializeBanners(*ProjectContext::Require<banners::BannersProvidersRegistry>().ProvidersArray());
    _view->InitializeAnimator();
    _view->SetRestartButtonShown(_hasGameInProgress);
}

void MainMenuWindowController::OnShow(bool playAnimation, Action onComplete) {
    SubscribeToAppStateChange();
    RequestUnreadMessagesCount();

    // On later showings the banners are started right after the base call, without waiting for its
    // completion. On the first one they wait until the window is shown.
    if (MainMenuWindowView::WasShownBefore()) {
        AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
        _view->ShowBanners();
        return;
    }
    // The banners' entrance would be lost in the first fade.
    const auto shown = [this, onComplete] {
        _view->ShowBanners();
        onComplete();
    };
    AbstractWindowController::OnShow(playAnimation, {this, shown});
}

void MainMenuWindowController::OnSubscribe() {
    // While the menu is subscribed, escape sends the app to the background. `OnUnsubscribe`
    // replaces the handler with an empty one, so it does not act for the window that follows.
    _manager->SetOnEscape({this, [] { core::ApplicationUtils::GoToBackground(); }});
    _view->SubscribeClicks({.navBar = {this, &MainMenuWindowController::OnNavBarClick},
                            .tabBar = {this, &MainMenuWindowController::OnTabBarClick},
                            .startOrContinue = {this, &MainMenuWindowController::OnStartOrContinueClick},
                            .restart = {this, &MainMenuWindowController::OnRestartClick}});
    RequestUnreadMessagesCount();
    ScheduleRequestToShowPopUps();
}

void MainMenuWindowController::ScheduleRequestToShowPopUps() {
    // Without the routine host the game is not playing, and no popups pass runs.
    if (!core::RoutineManager::Instance()) return;
    _popupsRoutine = StartRoutine(this, CoDelayedShowPopups());
}

void MainMenuWindowController::OnUnsubscribe() {
    _manager->SetOnEscape({});
    // The providers are unsubscribed but kept, so a menu that is subscribed again without having
    // been hidden reuses them in `ShowPopUps`. `OnHide` and `OnFinalize` are what dispose of them.
    if (_popUpsProvidersController) _popUpsProvidersController->Unsubscribe();
    _isReadyForCrossPromo = false;
    // Stops a pass that is still waiting for the end of its frame, so that it cannot open a popup
    // over the next window.
    _popupsRoutine.Stop();
}

void MainMenuWindowController::OnHide(bool playAnimation, Action onComplete) {
    // The providers go before the hide animation starts, but the app state subscription lasts
    // until that animation has ended.
    DisposePopUpProviders();
    const auto hidden = [this, onComplete] {
        UnsubscribeFromAppStateChange();
        onComplete();
    };
    AbstractWindowController::OnHide(playAnimation, {this, hidden});
}

void MainMenuWindowController::OnFinalize() {
    // Repeats the teardown for a window that is finalized without a completed hide. After a normal
    // hide the last two calls find a null pointer and a cleared flag, and do nothing.
    _popupsRoutine.Stop();
    DisposePopUpProviders();
    UnsubscribeFromAppStateChange();
}

void MainMenuWindowController::SubscribeToAppStateChange() {
    // The flag allows one subscription at a time, however often the window is shown. Without an
    // app controller it stays false, so there is nothing to undo later.
    if (_isSubscribedToAppStateChange || !_appController) return;
    _appController->AppStateChanged.Subscribe(this, &MainMenuWindowController::OnAppStateChange);
    _isSubscribedToAppStateChange = true;
}

void MainMenuWindowController::UnsubscribeFromAppStateChange() {
    if (!std::exchange(_isSubscribedToAppStateChange, false) || !_appController) return;
    _appController->AppStateChanged.UnsubscribeAll(this);
}

void MainMenuWindowController::OnLanguageChanged(const std::string&) {
    const uint32_t completed =
        ProjectContext::Require<game_data::GameProfileManager>().GetLevelsCompleted(GameMode::Default);
    // The level named is the one to play next: with 12 levels completed the subtitle gets 13,
    // whether the button says start or continue.
    _view->SetStartButtonText(_hasGameInProgress ? kContinueButtonKey : kStartButtonKey, completed + 1);
}

void MainMenuWindowController::OnAppStateChange(platform::QuilAppState state) {
    // Other state changes are ignored. A return to the foreground asks for the unread count again
    // and has the game mode controller open the main screen.
    if (state != platform::QuilAppState::foreground) return;
    RequestUnreadMessagesCount();
    ProjectContext::Require<GameModeController>().OpenMainScreen();
}

Routine MainMenuWindowController::CoDelayedShowPopups() {
    co_await EndOfFrame();
    // The window may have been unsubscribed while the routine waited for the end of the frame, so
    // this is checked again before anything opens.
    if (!IsSubscribed()) co_return;
    auto& crossPromo = ProjectContext::Require<CrossPromoManager>();
    // A popup and the cross promotion exclude each other. If a popup opened, the promotion is told
    // to stay away for the session; if not, the flag is raised before the attempt, because
    // `IsReadyForCrossPromo` reads it.
    if (ShowPopUps()) {
        crossPromo.DoNotShowInThisSession();
    } else {
        _isReadyForCrossPromo = true;
        crossPromo.TryShowCrossPromo();
    }
}

bool MainMenuWindowController::ShowPopUps() {
    if (!_popUpsProvidersController) _popUpsProvidersController = CreatePopUpProviders(*_manager, *this);
    // A popup that opens as a window hides the menu, which drops the controller.
    const auto providers = _popUpsProvidersController;
    if (providers->TryShowPopUp()) return true;
    // Reached only when no provider had a popup to show now; from here on they are subscribed,
    // until `OnUnsubscribe`.
    providers->Subscribe();
    return false;
}

void MainMenuWindowController::DisposePopUpProviders() {
    // The member is emptied before `Dispose` runs, so a second call, even one made from within it,
    // finds null and returns.
    if (const auto providers = std::exchange(_popUpsProvidersController, nullptr)) providers->Dispose();
}

void MainMenuWindowController::OnStartOrContinueClick() {
    kit::PlayClick();
    ScreenAction::Send(ScreenId(),
                       _hasGameInProgress ? ScreenAction::kActionContinueGame : ScreenAction::kActionNewGame);
    const char* placement =
        _hasGameInProgress ? ads_placements::kGameContinueInterstitial : ads_placements::kGameStartInterstitial;
    // The second argument says whether to clear the saved data. With a game in progress it is
    // false and the continue placement is used; without one it is true, with the start placement.
    ProjectContext::Require<GameModeController>().StartGame(GameMode::Default, !_hasGameInProgress, placement);
}

void MainMenuWindowController::OnRestartClick() {
    kit::PlayClick();
    ScreenAction::Send(ScreenId(), ScreenAction::kActionRestartGame);
    _manager->Open<kit::QuilPopupController>(
        PopupHelper::CreateAreYouSurePopupData({this, &MainMenuWindowController::OnRestartConfirmed},
                                               {this, &MainMenuWindowController::OnRestartCancelled},
                                               {this, &MainMenuWindowController::CloseRestartPopup},
                                               screen_id::kAreYouSure),
        /*isPopup=*/true);
}

void MainMenuWindowController::OnRestartConfirmed() {
    ScreenAction::Send(screen_id::kRestartPopup, ScreenAction::kActionRestart);
    // The player has confirmed the loss of the current game, so the data is cleared whatever the
    // saved-game flag says, and the placement is that of a new game.
    ProjectContext::Require<GameModeController>().StartGame(GameMode::Default, /*clearData=*/true,
                                                            ads_placements::kGameStartInterstitial);
    kit::PlayClick();
}

void MainMenuWindowController::OnRestartCancelled() {
    ScreenAction::Send(screen_id::kRestartPopup, ScreenAction::kActionCancel);
    CloseRestartPopup();
    kit::PlayClick();
}

void MainMenuWindowController::CloseRestartPopup() {
    _manager->Close<kit::QuilPopupController>();
}

void MainMenuWindowController::OnNavBarClick(NavBarButtonType buttonType) {
    kit::PlayClick();
    if (buttonType == NavBarButtonType::Settings) return OpenSettings();
    // Only the two types that `BuildViewDisplayConfig` puts on the bar are handled. A new button
    // type needs its own branch here, or its click throws.
    if (buttonType != NavBarButtonType::TrophyRoom) throw std::out_of_range("buttonType");
    ProjectContext::Require<IAwardsScreenOpener>().Open(*_manager, SlideUp(), core::ScreenUtils::IsTablet());
}

void MainMenuWindowController::OnTabBarClick(TabBarButtonType buttonType) {
    // A tap on the tab that is already open makes no click sound, but the helper still gets it.
    if (buttonType != TabBarButtonType::Main) kit::PlayClick();
    ProjectContext::Require<TabBarHelper>().HandleTabBarClick(buttonType, _manager);
}

void MainMenuWindowController::OpenSettings() {
    platform::TolvaneAnalytics::Create(analytics_keys::kSettingsClick).Send(/*withConsentParams=*/true);
    ScreenAction::Send(ScreenId(), ScreenAction::kActionSettings);
    OptionsWindowController::Present(*_manager);
}

}  // namespace veltrix::screens
