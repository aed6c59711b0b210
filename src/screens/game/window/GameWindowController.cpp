/*
 * Runs the window around one level: it turns the game mode's data into a display config and a list
 * of content controllers, then keeps the clock, the banner and the interstitial timer going while
 * the window is subscribed. `OnInit` has to come before `Open`, which reads the config groups
 * found there. Subscribing starts what unsubscribing pauses, while finalizing and unloading stop
 * it for good. The tutorials share two checks, `IsBoosterTutorialActive` and
 * `IsUiBlockedByTutorial`, that hold back leaving the level and the mechanic tutorials; the first
 * one holds back the banner too.
 */
#include "screens/game/window/GameWindowController.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Engine.h"
#include "game_data/IGameData.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "game_services/Constants.h"
#include "game_services/ads/OnProgressInterManager.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/modes/GameModeController.h"
#include "platform/ads/IAdsManager.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/app/IQuilAppController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/game/boosters/BoosterControllerBase.h"
#include "screens/game/boosters/BoosterControllerFactory.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/menu/options/OptionsWindowController.h"

namespace veltrix::screens {
namespace {

namespace constants = game_services::constants;
using core::ProjectContext;
using game_data::BoosterType;

/// The ads are told of the banner's room once in a run.
struct BannerRect {
    bool isApplied = false;
};

}  // namespace

// The services taken with `GetInstance` are optional and are checked before use. The required ones
// are checked only on the paths that also run while the scene is torn down.
GameWindowController::GameWindowController()
    : _adsManager(&ProjectContext::Require<platform::IAdsManager>()),
      _gameModeController(&ProjectContext::Require<game_services::GameModeController>()),
      _soundManager(ProjectContext::GetInstance<game_services::SoundManager>()),
      _helpDesk(ProjectContext::GetInstance<platform::IQuilZendesk>()),
      _onProgressInterManager(&ProjectContext::Require<game_services::OnProgressInterManager>()),
      _appController(ProjectContext::GetInstance<platform::IQuilAppController>()),
      _gameController(&ProjectContext::Require<board::GameController>()),
      _gameAnalyticsController(&ProjectContext::Require<game_services::GameAnalyticsController>()),
      _gameSaveDataManager(&ProjectContext::Require<game_data::GameSaveDataManager>()),
      _boostersController(&ProjectContext::Require<board::BoostersController>()) {}

bool GameWindowController::IsInApp() const {
    return _configGroups->InApps().IsInApp();
}

bool GameWindowController::IsInAppFeaturesActive() const {
    return _configGroups->InApps().IsInAppFeaturesActive();
}

std::string GameWindowController::ScreenId() const {
    return constants::screen_id::kGameScreen;
}

// Opening

void GameWindowController::OnInit() {
    _onProgressInterManager->StartTimer();
    // The timer is started but frozen at once; it is released by the first subscribe, when the
    // window is really in play.
    SetInterstitialTimerFrozen(true);
    _configGroups = &ProjectContext::Require<game_data::ConfigGroups>();
    _view->EmojiView()->OnLevelStarted();
}

void GameWindowController::Open(game_services::GameDataPtr gameData) {
    _gameData = std::move(gameData);
    // The mode has to know the level first: the display config and the content controllers below
    // ask it for the title, the boosters and the tutorials.
    _gameModeController->OnLevelStarted(_gameData, this);
    _view->ApplyDisplayConfig(CreateDisplayConfig());
    CreateContentControllers();
    _view->EmojiView()->Initialize(_view->LayoutController()->parts.gameField);
    _gameController->InitializeView(*_view->GameBoard());
}

GameDisplayConfig GameWindowController::CreateDisplayConfig() const {
    return {
        .navBarButtonsLeft = {NavBarButtonType::LeftArrowBack},
        .navBarButtonsRight = {NavBarButtonType::Settings},
        .navBarTitleText = _gameModeController->GetLevelTitle(),
        .difficultyKey = _gameModeController->GetLevelSubtitleKey(),
        .isMovesLevel = _gameSaveDataManager->IsMovesLevel(),
        .boosterButtons = _gameModeController->GetBoosterButtons(),
        .hasBoosterTutorial = _gameModeController->HasBoosterTutorial(),
        .hasNoAdsPromoteButton = IsInAppFeaturesActive(),
        .showProgressBar = _gameModeController->ShowProgressBar(),
    };
}

void GameWindowController::CreateContentControllers() {
    // The finished list runs in this order: boosters, stats bar contents, first levels tutorial,
    // and last the booster tutorial if one is due.
    ContentControllerList contents = _view->StatsBar()->GetContentControllers();
    // The count of completed levels serves as the index, so a player who has completed none gets
    // 0. A game counts as new when nothing is saved.
    const TutorialContentData tutorialData{
        .levelIndex = ProjectContext::Require<game_data::GameProfileManager>().GetLevelsCompleted(
            _gameModeController->ActualGameMode()),
        .isNewGame = !_gameSaveDataManager->HasSavedGame()};
    const auto tutorial =
        MakeContentController<GameWindowTutorialContentController>(_view->TutorialContent(), tutorialData);
    // Kept beside the list so that the window can ask this one whether it blocks the controls; the
    // shared pointer goes into the list.
    _tutorialController = tutorial.get();
    contents.push_back(tutorial);

    // The boosters come first, but are made once the others have their data.
    const BoosterControllerFactory factory;
    // `Open` may run again for another level, and controllers left from the last one would offer
    // their buttons to the booster tutorial.
    _boosterControllers.clear();
    for (const BoosterType booster : _gameModeController->GetBoosterButtons()) {
        _boosterControllers.push_back(factory.CreateController(booster, *_view));
    }
    contents.insert(contents.begin(), _boosterControllers.begin(), _boosterControllers.end());
    // This has to follow the loop above, because the tutorial collects its buttons from
    // `_boosterControllers`.
    TryCreateBoosterTutorialContentController(contents);
    SetContentControllers(std::move(contents));
}

void GameWindowController::TryCreateBoosterTutorialContentController(ContentControllerList& contents) {
    // Cleared first, so that each early return below leaves `IsBoosterTutorialActive` false
    // instead of answering for the last level's tutorial.
    _boosterTutorialController = nullptr;
    if (!_gameModeController->HasBoosterTutorial()) return;
    const BoosterType due =
        ProjectContext::Require<game_data::BoostersTutorialDataProvider>().CurrentAvailableTutorial();
    if (due == BoosterType::None) return;
    BoostersContentView& boosters = *_view->BoostersContent();
    const auto tutorial = std::make_shared<GameWindowBoosterTutorialContentController>(
        _view->BoosterTutorialContent(), CollectBoosterTutorialButtons(),
        _view->LayoutController()->parts.eraserTutorialDependentSceneObjects);
    // The tutorial gets the window itself as well as the views, and is set up before it joins the
    // list.
    tutorial->OnInit({.boosterButton = boosters.CurrentTutorialButton(),
                      .boosterType = due,
                      .renderCamera = _view->RenderCamera(),
                      .image = _view->RawImage(),
                      .gameBoard = _view->GameBoard(),
                      .gameWindowController = this,
                      .buttonsLayoutGroup = boosters.ButtonsLayoutGroup()});
    _boosterTutorialController = tutorial.get();
    contents.push_back(tutorial);
}

std::vector<Ref<IBoosterTutorialButton>> GameWindowController::CollectBoosterTutorialButtons() const {
    std::vector<Ref<IBoosterTutorialButton>> buttons;
    for (const ContentControllerPtr& content : _boosterControllers) {
        // A content that is no booster controller gives null here and is skipped, as are locked
        // boosters and those without a button.
        const auto* booster = dynamic_cast<const IGameWindowBoosterController*>(content.get());
        if (!booster || booster->IsLocked()) continue;
        if (IBoosterTutorialButton* button = booster->BoosterButton()) buttons.emplace_back(button);
    }
    return buttons;
}

// Life

void GameWindowController::OnShow(bool playAnimation, Action onComplete) {
    StartFollowingAppState();
    if (_helpDesk) _helpDesk->RequestUnreadMessagesCount();
    // The mechanic tutorials wait until the show is complete and the caller's own completion has
    // run, so they do not open over a window that is still appearing.
    const auto completeShow = [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        TryShowMechanicTutorials();
    };
    AbstractWindowControllerWithContent::OnShow(playAnimation, {this, completeShow});
}

void GameWindowController::TryShowMechanicTutorials() {
    // Only one kind of tutorial runs at a time: an unfinished booster tutorial, or a first levels
    // tutorial that is enabled or blocks the controls, keeps the mechanic ones from starting.
    if (!_gameModeController->HasMechanicTutorials() || IsBoosterTutorialActive()) return;
    if (_tutorialController && (_tutorialController->IsEnabled() || IsUiBlockedByTutorial())) return;
    // The trigger and the queue are made when first needed and then kept for later shows of this
    // window.
    if (!_mechanicTutorialTrigger) _mechanicTutorialTrigger.emplace();
    if (!_mechanicTutorialQueue) _mechanicTutorialQueue = std::make_unique<MechanicTutorialQueue>(_manager.Get());
    _mechanicTutorialQueue->Run(
        _mechanicTutorialTrigger->GetPendingTutorials(_gameController->CurrentLevelModel().get()));
}

void GameWindowController::OnHide(bool playAnimation, Action onComplete) {
    // Stopped before the hide plays, since a return from the background during it would start the
    // clock again.
    StopFollowingAppState();
    AbstractWindowControllerWithContent::OnHide(playAnimation, std::move(onComplete));
}

void GameWindowController::OnSubscribe() {
    AbstractWindowControllerWithContent::OnSubscribe();
    // The back key takes the same path as the back arrow, so the checks in `Back` cover both.
    _manager->SetOnEscape({this, &GameWindowController::Back});
    _view->Subscribe({this, &GameWindowController::OnNavBarClick}, {this, &GameWindowController::OnArrowMoveCorrect});
    _boostersController->OnBoosterActivated.Subscribe(this, &GameWindowController::OnBoosterActivated);
    _boostersController->OnBoosterComplete.Subscribe(this, &GameWindowController::OnBoosterComplete);
    _gameController->AutoplayCameraInputLocked.Subscribe(this, &GameWindowController::OnAutoplayCameraInputLocked);
    _view->GameBoard()->Subscribe();
    // Shown on each subscribe, because each unsubscribe hides it.
    ShowBanner();
    _gameTimer.Tick.Subscribe(this, &GameWindowController::OnTimerTick);
    _gameTimer.Start();
    SetInterstitialTimerFrozen(false);
}

// The scene's services may be gone already when the window goes with its scene.
void GameWindowController::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape({});
    if (_boostersController) {
        _boostersController->OnBoosterActivated.UnsubscribeAll(this);
        _boostersController->OnBoosterComplete.UnsubscribeAll(this);
    }
    if (_gameController) _gameController->AutoplayCameraInputLocked.UnsubscribeAll(this);
    _view->GameBoard()->Unsubscribe();
    HideBanner();
    _gameTimer.Tick.UnsubscribeAll(this);
    // Paused rather than reset, since the window may be subscribed again with the same level; the
    // reset belongs to `StopEverything` and `Back`.
    _gameTimer.Pause();
    AbstractWindowControllerWithContent::OnUnsubscribe();
    SetInterstitialTimerFrozen(true);
}

void GameWindowController::OnFinalize() {
    StopEverything();
    AbstractWindowControllerWithContent::OnFinalize();
}

void GameWindowController::OnUnload() {
    StopEverything();
    AbstractWindowControllerWithContent::OnUnload();
}

// Both `OnFinalize` and `OnUnload` call this, so it has to bear running twice and running when the
// timer manager is gone or no tutorial queue was ever made.
void GameWindowController::StopEverything() {
    if (_onProgressInterManager) _onProgressInterManager->DisableTimer();
    _gameTimer.Reset();
    StopFollowingAppState();
    if (_mechanicTutorialQueue) _mechanicTutorialQueue->Stop();
}

void GameWindowController::StartFollowingAppState() {
    // The flag keeps a repeated show from subscribing twice, which would handle each change of
    // state twice.
    if (!_appController || _isSubscribedToAppStateChange) return;
    _appController->AppStateChanged.Subscribe(this, &GameWindowController::OnAppStateChange);
    _isSubscribedToAppStateChange = true;
}

void GameWindowController::StopFollowingAppState() {
    if (!_isSubscribedToAppStateChange) return;
    // The app controller may have gone before the window; the flag is cleared either way, so a
    // later call returns early.
    if (_appController) _appController->AppStateChanged.UnsubscribeAll(this);
    _isSubscribedToAppStateChange = false;
}

// Frozen from `OnInit` to the first subscribe, and again after each unsubscribe, so time spent
// away from the level does not count towards the interstitial.
void GameWindowController::SetInterstitialTimerFrozen(bool isFrozen) {
    if (!_onProgressInterManager) return;
    _onProgressInterManager->SetTimerFreezeFlag(game_services::OnProgressInterFreezeFlags::GameWindowNotOnTop,
                                                isFrozen);
}

// The level is revived before the clock starts again. The banner call keeps its own conditions, so
// it may show nothing.
void GameWindowController::ContinueGame() {
    _gameController->ContinueAfterFail();
    ShowBanner();
    _gameTimer.Start();
}

// The banner

void GameWindowController::ShowBanner() {
    if (!_view->IsActiveAndEnabled() || IsBoosterTutorialActive()) return;
    // The exchange sets the flag and returns its old value: the first call sees false and counts
    // as the first banner, later ones see true. It stands outside the tablet check, so a tablet
    // uses up the first call as well.
    const bool isFirstBanner = !std::exchange(Engine::State<BannerRect>().isApplied, true);
    // The ads learn the room before the banner is requested. A tablet's strip has a fixed height
    // and skips this.
    if (isFirstBanner && !core::ScreenUtils::IsTablet()) _view->ApplyAdaptiveBannerRect(*_adsManager);
    // Rounded up so that the cast does not cut the inset short: 33.2 becomes 34, where a plain
    // cast would give 33 and let the banner reach into the unsafe edge.
    const auto bottomInset = static_cast<int32_t>(std::ceil(core::ScreenUtils::SafeArea().y));
    _adsManager->ShowBanner(platform::QuilBannerPosition::bottom, constants::ads_placements::kGameScreenBanner,
                            bottomInset);
}

void GameWindowController::HideBanner() {
    // Also reached from `OnUnsubscribe`, when the ads may be gone already.
    if (_adsManager) _adsManager->HideBanner();
}

// Handlers

void GameWindowController::OnNavBarClick(NavBarButtonType type) {
    switch (type) {
        case NavBarButtonType::Settings:
            // The eraser is switched off before the options cover the board.
            _view->GameBoard()->SetEraserEnabled(false, false);
            OpenSettings();
            break;
        case NavBarButtonType::LeftArrowBack: Back(); break;
        // A button added in `CreateDisplayConfig` needs a case here, or its click throws.
        default: throw std::out_of_range("type");
    }
}

void GameWindowController::OpenSettings() {
    PopupHelper::PlayClickSound();
    platform::TolvaneAnalytics::Create(constants::analytics_keys::kSettingsClick).Send(/*withConsentParams=*/true);
    OptionsWindowController::Present(*_manager);
}

void GameWindowController::Back() {
    // A second back during the click would quit the level twice.
    if (_isGoingBack || IsBoosterTutorialActive() || IsUiBlockedByTutorial()) return;
    // Set before the click starts and cleared in `leave`; in between, further backs are dropped.
    _isGoingBack = true;
    _gameAnalyticsController->SendQuit();
    _gameTimer.Reset();
    const auto leave = [this] {
        // Cleared before the mode is told, because that call may close the window, and no member
        // should be touched after it.
        _isGoingBack = false;
        _gameModeController->OnGameScreenBackClick(_gameData);
    };
    // Without sound there is no click to wait for, so the level is left at once.
    if (!_soundManager) return leave();
    PopupHelper::PlayClickWithLock({this, leave}, ScreenId());
}

void GameWindowController::OnArrowMoveCorrect(const levels::ArrowMoveCorrectEventArgs& args) {
    _view->EmojiView()->OnArrowMoveCorrect(args);
}

void GameWindowController::OnBoosterActivated(BoosterType booster) {
    // Only this booster locks the navigation bar, from its activation until `OnBoosterComplete`
    // releases it; other boosters leave the bar alone.
    if (booster == BoosterType::MagicStick) _view->SetNavBarInteractable(false);
}

void GameWindowController::OnBoosterComplete(BoosterType booster) {
    if (booster == BoosterType::MagicStick) _view->SetNavBarInteractable(true);
}

void GameWindowController::OnAppStateChange(platform::QuilAppState state) {
    // Only the background pauses the clock. Any other state counts as a return: it starts the
    // clock and asks again for the unread messages, which may have changed meanwhile.
    if (state == platform::QuilAppState::background) {
        _gameTimer.Pause();
        return;
    }
    if (_helpDesk) _helpDesk->RequestUnreadMessagesCount();
    _gameTimer.Start();
}

}  // namespace veltrix::screens
