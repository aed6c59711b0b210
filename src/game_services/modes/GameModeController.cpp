/*
 * Switches between game modes and carries a level start through to the open game window.
 * `StartGame` makes the mode actual and hands over to its strategy, which can call back into
 * `RequestGameStart` through the delegate it was given. From there control passes through the
 * fade, the attempt count, the interstitial and the scene load, mostly by callbacks. The level's
 * data is therefore copied from step to step. The old save is examined before the fade, because it
 * may be cleared once the fade is in.
 */
#include "game_services/modes/GameModeController.h"

#include "core/container/ProjectContext.h"
#include "game_data/inventory/BoostersComposition.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_data/tutorials/BoostersLockDataProvider.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/analytics/GlobalAnalyticsController.h"
#include "game_services/modes/IBoosterButtonsSource.h"
#include "game_services/scenes/SceneHelper.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "platform/ads/IAdsManager.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "platform/utils/IQuilUtils.h"
#include "ui/kit/fade/GlobalFade.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::game_services {

using namespace game_data;
using core::ProjectContext;

GameModeController::GameModeController(std::shared_ptr<GameModeStrategyProviderBase> defaultModeProvider) {
    DependsOn<GameProfileManager, platform::IQuilUtils, WinScreenWidgetsProvidersRegistry>();
    // Registered here so that `OnInitialize` finds a provider for the default mode.
    RegisterGameModeProvider(GameMode::Default, std::move(defaultModeProvider));
}

void GameModeController::OnInitialize() {
    _gameProfileManager = ProjectContext::Require<GameProfileManager>();
    _globalAnalytics = ProjectContext::Require<GlobalAnalyticsController>();
    // Forced because `_actualGameMode` already starts as `Default`: an unforced call would return
    // early and leave no strategy.
    TryUpdateGameMode(GameMode::Default, true);
    SetInitialized();
}

void GameModeController::RegisterGameModeProvider(GameMode mode,
                                                  std::shared_ptr<GameModeStrategyProviderBase> provider) {
    _gameModesProviders.try_emplace(mode, std::move(provider));
}

void GameModeController::TryUpdateGameMode(GameMode mode, bool force) {
    if (!force && mode == _actualGameMode) return;
    // Checked first, so that the actual mode and the strategy never disagree.
    const auto provider = _gameModesProviders.find(mode);
    if (provider == _gameModesProviders.end())
        throw std::invalid_argument("GameMode - " + EnumName(mode) + " not found");
    _actualGameMode = mode;
    // The strategy receives `RequestGameStart` as a callback, so it can start levels without
    // knowing this class.
    _gameStrategy = provider->second->ProvideStrategy({this, &GameModeController::RequestGameStart});
    // Raised last, so that a listener which asks this controller for something already gets the
    // new mode's answer.
    ActualGameModeChanged.Raise(mode);
}

std::shared_ptr<IGameModeStrategy> GameModeController::Strategy() const {
    // There is no strategy until `OnInitialize` has run, so forwarding calls made earlier throw
    // here.
    if (!_gameStrategy) throw core::KNotInitializedException(TypeKey::Of<GameModeController>());
    return _gameStrategy;
}

void GameModeController::StartGame(GameMode mode, bool clearData, const std::string& interstitialPlacement) {
    TryUpdateGameMode(mode);
    Strategy()->StartGame(mode, clearData, interstitialPlacement);
}

void GameModeController::RequestGameStart(GameDataPtr gameData, bool clearData,
                                          const std::string& interstitialPlacement, bool isRestart) {
    auto& registry = ProjectContext::Require<GameSaveRegistry>();
    GameSaveDataManager& save = registry.GetManager(gameData->GameMode(), gameData->SaveKey());
    // Settled before the save can be cleared. A restart always counts as a continuation; otherwise
    // the save must have attempts left, so 0 attempts without a restart gives false.
    const LevelStart start{gameData, clearData, interstitialPlacement, save.AttemptsRemaining() > 0 || isRestart};
    // The loss has to be reported while the save still describes the lost attempt.
    if (save.IsLostAfterSecondChance()) TrySendGameLose(*gameData, save, registry);
    // In the default mode any clearing start keeps the analytics counters; in other modes only a
    // restart does. They are captured now because the callback below clears the save.
    if (clearData && (gameData->GameMode() == GameMode::Default || isRestart)) {
        save.QueueCountersRestore(save.CaptureAnalyticsCounters());
    }

    const kit::InputLock inputLock = kit::InputLocker::Lock(kLogTag);
    // Captures by value, as it may run long after this method has returned. The copied lock keeps
    // input blocked until the callback releases it.
    const Action onFadeComplete(this, [this, start, inputLock] {
        if (start.clearData)
            ProjectContext::Require<GameSaveRegistry>().Clear(start.gameData->GameMode(), start.gameData->SaveKey());
        inputLock.Unlock();
        CountAttempt(start);
        // Does nothing if the mode is already actual. Otherwise it replaces the strategy, possibly
        // the one that requested this start.
        TryUpdateGameMode(start.gameData->GameMode());
        ShowInterstitial(start);
    });
    if (kit::GlobalFade* const fade = kit::GlobalFade::Instance()) {
        fade->PlayShow(onFadeComplete);
    } else {
        // With no fade in place the same steps run at once, before this method returns.
        onFadeComplete();
    }
}

void GameModeController::CountAttempt(const LevelStart& start) {
    const GameMode mode = start.gameData->GameMode();
    _gameProfileManager->AddLevelsAttempts(mode, 1);
    _globalAnalytics->OnGameStarted(start.isContinue, mode);
    _globalAnalytics->SetGameId(start.gameData->LevelName());
}

void GameModeController::ShowInterstitial(const LevelStart& start) {
    auto* const ads = ProjectContext::GetInstance<platform::IAdsManager>();
    // An ad is optional: without a ready manager or a placement name the level loads directly.
    if (!ads || !ads->IsInitialized() || start.interstitialPlacement.empty()) return LoadGameScene(start.gameData);
    const auto onAdState = [this, gameData = start.gameData](platform::AdState state) {
        // Other ad states are ignored, so the scene does not start loading while the ad is still
        // on screen.
        if (IsClosedOrNotShown(state)) LoadGameScene(gameData);
    };
    ads->ShowInterstitial(start.interstitialPlacement, {this, onAdState});
}

void GameModeController::LoadGameScene(const GameDataPtr& gameData) {
    // Set before the load begins, so `GameData` already names the new level while the scene is
    // loading.
    _gameData = gameData;
    const auto onSceneLoaded = [gameData] {
        if (kit::GlobalFade* const fade = kit::GlobalFade::Instance()) fade->Hide();
        // The window host is looked up only after the scene has loaded, not when the load is
        // requested.
        ProjectContext::Require<IGameWindowHost>().OpenGameWindow(gameData);
    };
    SceneHelper::LoadScene(ProjectScenes::Game, {this, onSceneLoaded});
}

void GameModeController::TrySendGameLose(const IGameData& gameData, const GameSaveDataManager& save,
                                         GameSaveRegistry& registry) const {
    try {
        const GameTimeDataManager& time = registry.GetTimeManager(gameData.GameMode(), gameData.SaveKey());
        GameAnalyticsController::SendGameLose(gameData, save, time, *_gameProfileManager);
    } catch (const std::exception& failure) {
        // A failed report is passed on as a handled exception, so it cannot stop the level start
        // that triggered it.
        platform::ErrorAnalytics::SendHandledException(
            "GameModeController", platform::HandledExceptionReason::logic_error, "g_game_lose", failure.what());
    }
}

std::vector<BoosterType> GameModeController::GetBoosterButtons() const {
    const auto& locks = ProjectContext::Require<BoostersLockDataProvider>();
    const auto& source = ProjectContext::Require<IBoosterButtonsSource>();
    // The lock provider is used twice: it selects which set of boosters to ask for, and its
    // composition then filters them.
    return BoostersComposition::Filter(source.GetBoosters(locks.UseInAppBoosters()), locks.Composition());
}

}  // namespace veltrix::game_services
