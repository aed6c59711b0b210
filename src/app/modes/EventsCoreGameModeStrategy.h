#pragma once

#include "app/modes/BaseGameModeStrategy.h"
#include "app/modes/GameModeStrategyProvider.h"

namespace veltrix::app {

/// A level of a live event. Its results, restarts and ways back all go through the event, which may end at any time.
class EventsCoreGameModeStrategy final : public BaseGameModeStrategy {
public:
    /// Takes the events facade's app-state sender from the container as well; the facade makes the providers of its
    /// modes once that sender is there.
    EventsCoreGameModeStrategy(game_data::GameProfileManager& gameProfileManager,
                               game_services::IRateUs& rateUsController, game_services::IRewardedFacade& rewardedFacade,
                               game_services::WinScreenWidgetsProvidersRegistry& widgetsProviders,
                               game_services::RequestLevelStartDelegate requestLevelStart);

    bool HasBoosterTutorial() const override { return false; }
    std::string GetLevelTitle() const override;
    std::optional<game_services::MovesLevelContext> TryGetMovesLevelContext(const GameDataPtr&) const override {
        return std::nullopt;
    }

    void RestartLevel(const GameDataPtr& gameData) override;
    void OnLevelStarted(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnLevelCompleted(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnLevelFailed(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnGameScreenBackClick(const GameDataPtr& gameData) override;

    game_services::WinScreenButtonsConfig GetWinScreenButtonsConfig(ui::IWindowController& winScreen) override;
    game_services::WinScreenColorsConfig GetColorsConfig() override;

private:
    game_services::RateUsPlacement GetPlacement() const override { return game_services::RateUsPlacement::liveops; }
    /// Throws: only the event knows its levels.
    LevelDataPtr LoadLevelData(game_data::GameMode mode, const std::string& levelId) override;
    GameDataPtr CreateGameData(const GameDataPtr& gameData, LevelDataPtr level) override;

    /// Keeps the data and its request, if it is an event's.
    bool TryRemember(const GameDataPtr& gameData);
    bool IsEventActive() const;
    void OpenEventScreen(const std::string& placement);
    void SendProgress(const events::EventPlayRequest& request);

    Ref<game_services::IEventsLevelReporter> _appStateSender;
    game_services::EventPlayRequestPtr _cachedPlayRequest;
    /// As last tested; a level that began in time counts, even if it is won too late.
    bool _isEventActive = false;
};

/// Made by the events facade, which has the four services by then, so it keeps them.
using EventsCoreGameModeStrategyStrategyProvider = GameModeStrategyProvider<EventsCoreGameModeStrategy>;

}  // namespace veltrix::app
