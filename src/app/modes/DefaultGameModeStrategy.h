/*
 * Declares the core mode, which inherits the base class's constructor and so can be made by the
 * general provider from the four root services and the start delegate.
 */
#pragma once

#include "app/modes/BaseGameModeStrategy.h"
#include "app/modes/GameModeStrategyProvider.h"

namespace veltrix::app {

/// The core levels, one after another in the order of the sequence.
class DefaultGameModeStrategy final : public BaseGameModeStrategy {
public:
    using BaseGameModeStrategy::BaseGameModeStrategy;

    // Needs both in-app boosters in use and a tutorial to show; either alone gives false.
    bool HasBoosterTutorial() const override;
    void OnLevelCompleted(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;

private:
    game_services::RateUsPlacement GetPlacement() const override { return game_services::RateUsPlacement::core; }
    LevelDataPtr LoadLevelData(game_data::GameMode mode, const std::string& levelId) override;
    GameDataPtr CreateGameData(const GameDataPtr& gameData, LevelDataPtr level) override;
};

using DefaultGameModeStrategyProvider = GameModeStrategyProvider<DefaultGameModeStrategy>;

}  // namespace veltrix::app
