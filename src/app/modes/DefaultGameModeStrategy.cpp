/*
 * Takes each core level from the levels wrapper, which picks the next one itself, and adds to the
 * base class's handling of a win an entry in the core progress and, at the end of the sequence, a
 * content-finish event.
 */
#include "app/modes/DefaultGameModeStrategy.h"

#include "core/container/ProjectContext.h"
#include "game_data/CoreGameData.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/level_supply/CoreGameGameProgress.h"
#include "game_services/level_supply/CoreLevelsWrapper.h"

namespace veltrix::app {

using namespace game_data;
using namespace game_services;
using core::ProjectContext;

bool DefaultGameModeStrategy::HasBoosterTutorial() const {
    return ProjectContext::Require<BoostersLockDataProvider>().UseInAppBoosters() &&
           ProjectContext::Require<BoostersTutorialDataProvider>().CurrentAvailableTutorial() != BoosterType::None;
}

void DefaultGameModeStrategy::OnLevelCompleted(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    // Counted before the base class handles the win, so the + 1 stands for the level just won.
    // With a sequence of 50, a win at 49 gives 50 and sends the finish; one at 50 gives 51 and
    // does not.
    const int64_t completedBefore = _gameProfileManager->GetLevelsCompleted(GameMode::Default);
    const bool endsSequence = completedBefore + 1 == ProjectContext::Require<CoreLevelsWrapper>().SequenceLength();
    BaseGameModeStrategy::OnLevelCompleted(gameData, gameWindow);
    ProjectContext::Require<CoreGameGameProgress>().AddCompletedLevel(ParseInt(gameData->LevelId()).value());
    if (endsSequence) ProjectContext::Require<GameAnalyticsController>().SendContentFinish();
}

LevelDataPtr DefaultGameModeStrategy::LoadLevelData(GameMode, const std::string&) {
    return ProjectContext::Require<CoreLevelsWrapper>().LoadNextLevel();
}

GameDataPtr DefaultGameModeStrategy::CreateGameData(const GameDataPtr& gameData, LevelDataPtr level) {
    // The cast only tests the type: other data gives null, and core data is replaced by a new
    // object with the same mode.
    if (!std::dynamic_pointer_cast<CoreGameData>(gameData)) return nullptr;
    return std::make_shared<CoreGameData>(std::move(level), gameData->GameMode());
}

}  // namespace veltrix::app
