/*
 * Reports the solved share of the level's arrows to the game mode, once on construction and again
 * at each ModelChanged, until Unload ends the subscription.
 */
#include "board/controller/GameDataProgressTracker.h"

#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/modes/GameModeController.h"

namespace veltrix::board {
namespace {

constexpr float kBegunProgress = 0.001f;

}  // namespace

GameDataProgressTracker::GameDataProgressTracker(GameController& gameController,
                                                 game_data::GameSaveDataManager& saveManager,
                                                 game_services::GameModeController& gameModeController)
    : _gameController(gameController), _saveManager(saveManager), _gameModeController(gameModeController) {
    gameController.ModelChanged.Subscribe(this, &GameDataProgressTracker::UpdateGameProgress);
    UpdateGameProgress();
}

float GameDataProgressTracker::GetLevelProgress() const {
    if (!_saveManager || !_saveManager->Model()) return 0;
    const auto total = std::ssize(_saveManager->Model()->arrows);
    const auto solved = total - _saveManager->RemainingArrowsCount();
    // With 20 arrows all remaining, a saved game gives 0.001 and no save gives 0; with 15
    // remaining the result below is 5 / 20 = 0.25. A level without arrows also leaves here, before
    // the division by its total.
    if (solved == 0) return _saveManager->HasSavedGame() ? kBegunProgress : 0;
    return static_cast<float>(solved) / total;
}

void GameDataProgressTracker::UpdateGameProgress() {
    _gameModeController->OnProgressChanged(_gameModeController->GameData(), GetLevelProgress());
}

void GameDataProgressTracker::Unload() {
    if (_gameController) _gameController->ModelChanged.UnsubscribeAll(this);
    _isUnloaded = true;
}

}  // namespace veltrix::board
