#pragma once

#include "board/GameController.h"

namespace veltrix::board {

/// Keeps the game mode told of the share of the level's arrows that are solved.
class GameDataProgressTracker final : public Object, public core::IKUnload {
public:
    GameDataProgressTracker(GameController& gameController, game_data::GameSaveDataManager& saveManager,
                            game_services::GameModeController& gameModeController);

    /// Never 0 for a level that has been begun.
    float GetLevelProgress() const;

    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

private:
    void UpdateGameProgress();

    Ref<GameController> _gameController;
    Ref<game_data::GameSaveDataManager> _saveManager;
    Ref<game_services::GameModeController> _gameModeController;
    bool _isUnloaded = false;
};

}  // namespace veltrix::board
