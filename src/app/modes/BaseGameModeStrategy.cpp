// How levels start and end.
#include "app/modes/BaseGameModeStrategy.h"

#include "app/modes/SecondChanceOffer.h"
#include "core/container/ProjectContext.h"
#include "game_data/CoreGameData.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/rewards/LevelRewardService.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_data/segmentation/SegmentationDataManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/analytics/MetricsController.h"
#include "game_services/features/ITournamentsFacade.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/level_supply/CoreLevelsWrapper.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"

namespace veltrix::app {

using namespace game_data;
using namespace game_services;
using constants::ads_placements::kGameStartInterstitial;
using core::ProjectContext;

namespace {

// Takes a level from its start to its end for the modes that share this base. A start loads the
// level, has the virtual hooks wrap it in game data, and hands the result to the request delegate,
// or gives up quietly when a hook returns null. Once the level runs, its data is cached for the
// titles and takes the progress. The end handlers report to analytics, events and rate-us, and a
// win also feeds the profile, segmentation, tournaments and rewards. A loss may lead to an offer
// whose callback comes back to RestartLevel.
void CountLevelFinish() {
    if (auto* const metrics = ProjectContext::GetInstance<MetricsController>()) metrics->IncrementLevelFinish();
}

// The event goes in before the question, so that the answer can take this result into account. The
// returned value is not used here.
void TellRateUs(IRateUs& rateUs, RateEventType type) {
    rateUs.RegisterEvent(type);
    // It keeps the answer for the win screen.
    rateUs.NeedShowRateUs();
}

}  // namespace

BaseGameModeStrategy::BaseGameModeStrategy(GameProfileManager& gameProfileManager, IRateUs& rateUsController,
                                           IRewardedFacade& rewardedFacade,
                                           WinScreenWidgetsProvidersRegistry& widgetsProviders,
                                           RequestLevelStartDelegate requestLevelStart)
    : _gameProfileManager(gameProfileManager),
      _rateUsController(rateUsController),
      _rewardedFacade(rewardedFacade),
      _widgetsProviders(widgetsProviders),
      _soundManager(ProjectContext::GetInstance<SoundManager>()),
      _segmentationDataManager(ProjectContext::Require<SegmentationDataManager>()),
      _requestLevelStart(std::move(requestLevelStart)) {}

IEventsLevelReporter* BaseGameModeStrategy::EventsSender() {
    const auto* const events = ProjectContext::GetInstance<IEventsCoreFacade>();
    return events ? events->AppStateSender() : nullptr;
}

// Stricter than EventsSender: a facade that exists but is switched off also gives null, so the
// wallets disappear while the level reports go on.
IEventsGameApi* BaseGameModeStrategy::EventsApi() {
    const auto* const events = ProjectContext::GetInstance<IEventsCoreFacade>();
    return events && events->IsEnabled() ? events->GameApi() : nullptr;
}

void BaseGameModeStrategy::StartGame(GameMode mode, bool clearData, const std::string& interstitialPlacement) {
    const LevelDataPtr level = LoadLevelData(mode, "");
    if (!level) return;
    // The temporary CoreGameData carries the level and the mode into the hook, which may return
    // data of the mode's own type instead.
    if (const GameDataPtr next = CreateGameData(std::make_shared<CoreGameData>(level, mode), level)) {
        _requestLevelStart(next, clearData, interstitialPlacement, false);
    }
}

// Loads the level again by its id and builds new data from the old, so gameData must not be null.
// Unlike the other two starts here, it passes true as the last argument.
void BaseGameModeStrategy::RestartLevel(const GameDataPtr& gameData) {
    const LevelDataPtr level = LoadLevelData(gameData->GameMode(), gameData->LevelId());
    if (!level) return;
    if (const GameDataPtr next = CreateGameData(gameData, level)) {
        _requestLevelStart(next, true, kGameStartInterstitial, true);
    }
}

void BaseGameModeStrategy::StartNextDefaultLevel(bool clearData) {
    const LevelDataPtr level = ProjectContext::Require<CoreLevelsWrapper>().LoadNextLevel();
    // Checked before the save is cleared, so a failed load leaves the save as it was.
    if (!level) return;
    // Cleared here rather than by the request, which would carry the old counters over to the new level.
    if (clearData) ProjectContext::Require<GameSaveRegistry>().Clear(GameMode::Default, "");
    _requestLevelStart(std::make_shared<CoreGameData>(level, GameMode::Default), false, kGameStartInterstitial, false);
}

std::optional<MovesLevelContext> BaseGameModeStrategy::TryGetMovesLevelContext(const GameDataPtr& gameData) const {
    if (!gameData || !ProjectContext::Require<ConfigGroups>().Moves().IsMovesEnabled()) return std::nullopt;
    const auto difficulty = static_cast<int32_t>(gameData->Difficulty());
    if (gameData->GameMode() == GameMode::DailyChallenge) {
        return MovesLevelContext{MovesGameMode::DailyChallenge, difficulty, 0};
    }
    if (gameData->GameMode() != GameMode::Default) return std::nullopt;

    const uint32_t completed = _gameProfileManager->GetLevelsCompleted(GameMode::Default);
    // The very first level teaches the game with lives.
    if (completed == 0) return std::nullopt;
    // The number is that of the level about to be played: with 7 levels completed it is 8. The
    // daily challenge has no such number and passes 0.
    return MovesLevelContext{MovesGameMode::Default, difficulty, static_cast<int32_t>(completed + 1)};
}

void BaseGameModeStrategy::OnLevelStarted(const GameDataPtr& gameData, IGameWindow*) {
    _cachedGameData = gameData;
    if (auto* const events = EventsSender()) events->AnyLevelStarted({}, gameData->GameMode(), gameData->Difficulty());
}

void BaseGameModeStrategy::OnProgressChanged(const GameDataPtr& gameData, float progress) {
    gameData->SetLevelProgress(progress);
}

void BaseGameModeStrategy::OnLevelCompleted(const GameDataPtr& gameData, IGameWindow*) {
    const GameMode mode = gameData->GameMode();
    CountLevelFinish();
    ProjectContext::Require<GameAnalyticsController>().SendFinish();
    // The moves context of core levels is built from this count, so handling one win twice would
    // push the level number on by two.
    _gameProfileManager->AddLevelsCompleted(mode, 1);
    _segmentationDataManager->AddLevelFinished(mode, gameData->LevelId());
    if (auto* const events = EventsSender())
        events->AnyLevelCompleted(gameData->LevelId(), mode, gameData->Difficulty());
    TellRateUs(*_rateUsController, RateEventType::Success);
    ProjectContext::Require<ITournamentsFacade>().OnLevelCompleted(std::ssize(gameData->LevelData()->arrows));
    ProjectContext::Require<ILevelRewardService>().GrantWinReward();
}

void BaseGameModeStrategy::OnLevelFailed(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    CountLevelFinish();
    ProjectContext::Require<GameSaveDataManager>().SecondChanceSeen();
    ProjectContext::Require<GameAnalyticsController>().SendLose();
    if (auto* const events = EventsSender()) events->AnyLevelLose({}, gameData->GameMode(), gameData->Difficulty());
    TellRateUs(*_rateUsController, RateEventType::Failure);
    // The offer comes last, once the loss has been counted and reported, because its callback
    // starts the level anew.
    if (_allowRetry) SuggestGameOverReward(gameData, gameWindow);
}

void BaseGameModeStrategy::SuggestGameOverReward(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    // The lambda copies the shared pointer, so the restart uses the lost level's data even if
    // _cachedGameData has changed by then.
    OfferSecondChance(_rewardedFacade, _soundManager, gameWindow,
                      KeptAlive([this, gameData] { RestartLevel(gameData); }));
}

}  // namespace veltrix::app
