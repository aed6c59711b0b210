#pragma once

#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/IRateUs.h"
#include "game_services/features/IRewardedFacade.h"
#include "game_services/modes/IGameModeStrategy.h"

namespace veltrix::game_data {
class GameProfileManager;
class SegmentationDataManager;
}  // namespace veltrix::game_data

namespace veltrix::game_services {
class SoundManager;
class WinScreenWidgetsProvidersRegistry;
}  // namespace veltrix::game_services

namespace veltrix::app {

using game_services::GameDataPtr;
using LevelDataPtr = std::shared_ptr<levels::LevelData>;

/// What all modes share, with the behaviour of core levels wherever they differ.
class BaseGameModeStrategy : public Object,
                             public game_services::IGameModeStrategy,
                             public std::enable_shared_from_this<BaseGameModeStrategy> {
public:
    /// Takes the segmentation data and the sounds from the container as well.
    BaseGameModeStrategy(game_data::GameProfileManager& gameProfileManager, game_services::IRateUs& rateUsController,
                         game_services::IRewardedFacade& rewardedFacade,
                         game_services::WinScreenWidgetsProvidersRegistry& widgetsProviders,
                         game_services::RequestLevelStartDelegate requestLevelStart);

    bool HasMechanicTutorials() const override { return true; }
    bool ShowProgressBar() const override { return true; }
    std::string GetLevelTitle() const override;
    std::string GetLevelSubtitleKey() const final;
    std::optional<game_services::MovesLevelContext> TryGetMovesLevelContext(const GameDataPtr& gameData) const override;

    void StartGame(game_data::GameMode mode, bool clearData, const std::string& interstitialPlacement) override;
    virtual void RestartLevel(const GameDataPtr& gameData);

    void OnLevelStarted(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnProgressChanged(const GameDataPtr& gameData, float progress) override;
    void OnLevelCompleted(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnLevelFailed(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow) override;
    void OnGameScreenBackClick(const GameDataPtr& gameData) override;

    void OpenMainScreen() override;
    void OpenWinScreen(const game_services::WinScreenOpeningData& data) override;
    void ReturnToWinScreen(ui::IWindowsManager* windows, ui::TransitionPtr transition) override;
    game_services::WinScreenButtonsConfig GetWinScreenButtonsConfig(ui::IWindowController& winScreen) override;
    game_services::WinScreenColorsConfig GetColorsConfig() override;
    game_services::WidgetsConfig GetWidgetsConfig(game_data::GameMode mode) final;

protected:
    virtual game_services::RateUsPlacement GetPlacement() const = 0;
    /// These two give null when there is nothing to start.
    virtual LevelDataPtr LoadLevelData(game_data::GameMode mode, const std::string& levelId) = 0;
    virtual GameDataPtr CreateGameData(const GameDataPtr& gameData, LevelDataPtr level) = 0;

    void StartNextDefaultLevel(bool clearData);
    /// The offer after a loss while retries are allowed.
    virtual void SuggestGameOverReward(const GameDataPtr& gameData, game_services::IGameWindow* gameWindow);
    /// The features' win-screen widgets for the mode, by ascending priority.
    virtual std::vector<game_services::WidgetData> GetWidgetsData(game_data::GameMode mode);
    /// The events' wallets for the mode; empty unless the events are enabled.
    virtual game_services::WalletsList GetWalletsData(game_data::GameMode mode);

    /// The given manager, or else the current scene's.
    static ui::IWindowsManager& GetWindowsManager(ui::IWindowsManager* preferred = nullptr);
    virtual void SubscribeToWidgetsTerminationRequests(widgets::WidgetTerminationRequestDelegate listener);
    virtual void UnsubscribeFromWidgetsTerminationRequests(widgets::WidgetTerminationRequestDelegate listener);
    /// The two above, for a screen to call.
    widgets::WidgetTerminationRequestAccessor TerminationSubscriber();
    widgets::WidgetTerminationRequestAccessor TerminationUnsubscriber();
    /// Null when the game has no events.
    static game_services::IEventsLevelReporter* EventsSender();
    /// Null unless the events are enabled.
    static game_services::IEventsGameApi* EventsApi();

    /// For a callback that a screen holds: the screen may outlast the mode, and the call itself may end it.
    template <class... Args, class Function>
    Callback<Args...> KeptAlive(Function function) {
        return {this, [self = shared_from_this(), function](Args... args) { function(std::forward<Args>(args)...); }};
    }

    // Root services, which live for the whole run.
    Ref<game_data::GameProfileManager> _gameProfileManager;
    Ref<game_services::IRateUs> _rateUsController;
    Ref<game_services::IRewardedFacade> _rewardedFacade;
    Ref<game_services::WinScreenWidgetsProvidersRegistry> _widgetsProviders;
    /// Null in a game without sounds.
    Ref<game_services::SoundManager> _soundManager;

    /// The level being played, or the last one.
    GameDataPtr _cachedGameData;
    /// Whether a loss leads to the offer of a second chance.
    bool _allowRetry = true;

private:
    Ref<game_data::SegmentationDataManager> _segmentationDataManager;
    game_services::RequestLevelStartDelegate _requestLevelStart;
};

}  // namespace veltrix::app
