#pragma once

#include "app/modes/BaseGameModeStrategy.h"
#include "app/modes/GameModeStrategyProvider.h"
#include "app/modes/IDailyChallengeScreens.h"

namespace veltrix::app {

/// The level of one day. It keeps the daily challenge informed, and ends on that feature's own result screen.
/// It needs the `IDailyChallengeFacade` and the `IDailyChallengeScreens`.
class DailyChallengeGameModeStrategy final : public BaseGameModeStrategy {
public:
    using BaseGameModeStrategy::BaseGameModeStrategy;

    bool HasBoosterTutorial() const override { return false; }
    std::string GetLevelTitle() const override;

    void OnLevelStarted(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnProgressChanged(const GameDataPtr& gameData, float progress) override;
    void OnLevelCompleted(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnLevelFailed(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnGameScreenBackClick(const GameDataPtr& gameData) override;
    void OpenWinScreen(const game_services::WinScreenOpeningData& data) override;

    /// Starts the day again, as from its lose screen: the day given, or else the one being played. The daily
    /// challenge's own lose screen restarts through its controller, so nothing in the game calls this.
    void RestartAfterLose(const GameDataPtr& gameData);

private:
    game_services::RateUsPlacement GetPlacement() const override { return game_services::RateUsPlacement::dc; }
    LevelDataPtr LoadLevelData(game_data::GameMode mode, const std::string& levelId) override;
    GameDataPtr CreateGameData(const GameDataPtr& gameData, LevelDataPtr level) override;

    std::vector<daily_challenge::DailyChallengeWidgetPair> GetDcWidgets(game_data::GameMode mode,
                                                                        ui::IWindowsManager* windows);
};

using DailyChallengeGameModeStrategyProvider = GameModeStrategyProvider<DailyChallengeGameModeStrategy>;

}  // namespace veltrix::app
