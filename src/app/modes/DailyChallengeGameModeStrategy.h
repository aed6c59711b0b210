#pragma once

#include "app/modes/BaseGameModeStrategy.h"
#include "app/modes/IDailyChallengeScreens.h"
#include "game_services/features/IDailyChallengeFacade.h"

namespace veltrix::game_services {
class IFullScreenOfferService;
}

namespace veltrix::app {

/// The level of one day. It keeps the daily challenge informed, and ends on that feature's own result screen.
class DailyChallengeGameModeStrategy final : public BaseGameModeStrategy {
public:
    /// `screens` are the daily challenge's result screen and calendar, and the maker of the wallet widget from the
    /// template of its settings, which gives nothing when they have none. Takes the full-screen offers from the
    /// container as well.
    DailyChallengeGameModeStrategy(game_data::GameProfileManager& gameProfileManager,
                                   game_services::IRateUs& rateUsController,
                                   game_services::IDailyChallengeFacade& dailyChallengeInitializer,
                                   game_services::IRewardedFacade& rewardedFacade,
                                   game_services::WinScreenWidgetsProvidersRegistry& widgetsProviders,
                                   IDailyChallengeScreens& screens,
                                   game_services::RequestLevelStartDelegate requestLevelStart);

    bool HasBoosterTutorial() const override { return false; }
    std::string GetLevelTitle() const override;

    void OnLevelStarted(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnProgressChanged(const GameDataPtr& gameData, float progress) override;
    void OnLevelCompleted(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnLevelFailed(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnGameScreenBackClick(const GameDataPtr& gameData) override;
    void OpenWinScreen(const game_services::WinScreenOpeningData& data) override;

    /// Starts the day again, as from its lose screen: the day given, or else the one being played. The daily
    /// challenge's own lose screen restarts through its controller, so nothing in the game calls this; it is public
    /// for its test alone.
    void RestartAfterLose(const GameDataPtr& gameData);

private:
    game_services::RateUsPlacement GetPlacement() const override { return game_services::RateUsPlacement::dc; }
    LevelDataPtr LoadLevelData(game_data::GameMode mode, const std::string& levelId) override;
    GameDataPtr CreateGameData(const GameDataPtr& gameData, LevelDataPtr level) override;

    std::vector<daily_challenge::DailyChallengeWidgetPair> GetDcWidgets(game_data::GameMode mode,
                                                                        ui::IWindowsManager* windows);
    game_services::IDailyChallengeLevelReporter& Sender() const;
    void OpenCalendarWindow(std::optional<daily_challenge::StarCorners> starCorners);
    void AfterWinScreenShow();
    void PlayClick() const;

    Ref<game_services::IDailyChallengeFacade> _dailyChallengeInitializer;
    Ref<IDailyChallengeScreens> _screens;
    Ref<game_services::IFullScreenOfferService> _fullScreenOfferService;
};

/// Made by the daily challenge's facade when the feature starts, from what it is given in its constructor's order.
class DailyChallengeGameModeStrategyProvider final : public game_services::GameModeStrategyProviderBase {
public:
    DailyChallengeGameModeStrategyProvider(game_data::GameProfileManager& gameProfileManager,
                                           game_services::IRateUs& rateUsController,
                                           game_services::IDailyChallengeFacade& dailyChallengeInitializer,
                                           game_services::IRewardedFacade& rewardedFacade,
                                           game_services::WinScreenWidgetsProvidersRegistry& widgetsProviders,
                                           IDailyChallengeScreens& screens);

    std::shared_ptr<game_services::IGameModeStrategy> ProvideStrategy(
        game_services::RequestLevelStartDelegate requestLevelStart) override;

private:
    Ref<game_data::GameProfileManager> _gameProfileManager;
    Ref<game_services::IRateUs> _rateUsController;
    Ref<game_services::IDailyChallengeFacade> _dailyChallengeInitializer;
    Ref<game_services::IRewardedFacade> _rewardedFacade;
    Ref<game_services::WinScreenWidgetsProvidersRegistry> _widgetsProviders;
    Ref<IDailyChallengeScreens> _screens;
};

}  // namespace veltrix::app
