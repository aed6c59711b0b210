#pragma once

#include "core/container/KInitializeBase.h"
#include "game_data/inventory/BoosterType.h"
#include "game_services/modes/IGameModeStrategy.h"

namespace veltrix::game_data {
class GameProfileManager;
class GameSaveDataManager;
class GameSaveRegistry;
}  // namespace veltrix::game_data

namespace veltrix::game_services {

class GlobalAnalyticsController;

/// The one road into a level, and the switchboard for whatever depends on its kind; see docs/game_modes.md.
class GameModeController final : public core::KInitializeBase, public IGameModeLauncher, public IGameModeNavigator {
public:
    /// Also the name of the input lock that is held until the fade is in.
    static constexpr char kLogTag[] = "[gamemode_controller]";

    explicit GameModeController(std::shared_ptr<GameModeStrategyProviderBase> defaultModeProvider);

    /// The first provider of a mode stays.
    void RegisterGameModeProvider(game_data::GameMode mode, std::shared_ptr<GameModeStrategyProviderBase> provider);
    game_data::GameMode ActualGameMode() const { return _actualGameMode; }
    /// The level started last, from the end of its interstitial on; null before the first.
    const GameDataPtr& GameData() const { return _gameData; }
    /// Throws `std::invalid_argument` for a mode without a provider.
    void TryUpdateGameMode(game_data::GameMode mode, bool force = false);

    /// Fades, counts the attempt, shows the interstitial (unless the placement is empty), loads the Game scene and
    /// opens the game window.
    void RequestGameStart(GameDataPtr gameData, bool clearData, const std::string& interstitialPlacement,
                          bool isRestart = false);
    void StartGame(game_data::GameMode mode, bool clearData, const std::string& interstitialPlacement) override;
    /// Reports the final loss of a saved attempt. It never throws.
    void TrySendGameLose(const game_data::IGameData& gameData, const game_data::GameSaveDataManager& save,
                         game_data::GameSaveRegistry& registry) const;

    /// Needs an `IBoosterButtonsSource`.
    std::vector<game_data::BoosterType> GetBoosterButtons() const;

    // The actual mode's answers.
    bool HasBoosterTutorial() const { return Strategy()->HasBoosterTutorial(); }
    bool HasMechanicTutorials() const { return Strategy()->HasMechanicTutorials(); }
    bool ShowProgressBar() const { return Strategy()->ShowProgressBar(); }
    std::string GetLevelTitle() const { return Strategy()->GetLevelTitle(); }
    std::string GetLevelSubtitleKey() const { return Strategy()->GetLevelSubtitleKey(); }
    std::optional<MovesLevelContext> TryGetMovesLevelContext(const GameDataPtr& gameData) const {
        return Strategy()->TryGetMovesLevelContext(gameData);
    }

    void OnLevelStarted(GameDataPtr gameData, IGameWindow* window) { Strategy()->OnLevelStarted(gameData, window); }
    void OnProgressChanged(GameDataPtr gameData, float progress) { Strategy()->OnProgressChanged(gameData, progress); }
    void OnLevelCompleted(GameDataPtr gameData, IGameWindow* window) { Strategy()->OnLevelCompleted(gameData, window); }
    void OnLevelFailed(GameDataPtr gameData, IGameWindow* window) { Strategy()->OnLevelFailed(gameData, window); }
    void OnGameScreenBackClick(GameDataPtr gameData) { Strategy()->OnGameScreenBackClick(gameData); }

    void OpenMainScreen() override { Strategy()->OpenMainScreen(); }
    void OpenWinScreen(const WinScreenOpeningData& data) { Strategy()->OpenWinScreen(data); }
    void ReturnToWinScreen(ui::IWindowsManager* windows = nullptr, ui::TransitionPtr transition = {}) {
        Strategy()->ReturnToWinScreen(windows, std::move(transition));
    }
    WinScreenButtonsConfig GetWinScreenButtonsConfig(ui::IWindowController& winScreen) {
        return Strategy()->GetWinScreenButtonsConfig(winScreen);
    }
    WinScreenColorsConfig GetWinScreenColorsConfig() { return Strategy()->GetColorsConfig(); }
    WidgetsConfig GetWinScreenWidgetsConfig(game_data::GameMode mode) { return Strategy()->GetWidgetsConfig(mode); }

    /// After each change of strategy.
    Event<game_data::GameMode> ActualGameModeChanged;

private:
    struct LevelStart {
        GameDataPtr gameData;
        bool clearData;
        std::string interstitialPlacement;
        bool isContinue;
    };

    void OnInitialize() override;
    /// A copy, because a strategy can change the mode, and so be dropped, inside its own call.
    std::shared_ptr<IGameModeStrategy> Strategy() const;
    void CountAttempt(const LevelStart& start);
    void ShowInterstitial(const LevelStart& start);
    void LoadGameScene(const GameDataPtr& gameData);

    std::map<game_data::GameMode, std::shared_ptr<GameModeStrategyProviderBase>> _gameModesProviders;
    std::shared_ptr<IGameModeStrategy> _gameStrategy;
    game_data::GameMode _actualGameMode = game_data::GameMode::Default;
    GameDataPtr _gameData;
    Ref<game_data::GameProfileManager> _gameProfileManager;
    Ref<GlobalAnalyticsController> _globalAnalytics;
};

}  // namespace veltrix::game_services
