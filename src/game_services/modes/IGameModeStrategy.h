#pragma once

#include "game_services/modes/MovesLevelContext.h"
#include "game_services/widgets/WidgetsConfig.h"
#include "game_services/windows/IGameWindow.h"
#include "game_services/windows/WinScreenColorsConfig.h"
#include "game_services/windows/WinScreenData.h"

namespace veltrix::ui {
class IWindowController;
}

namespace veltrix::game_services {

class IGameModeLauncher {
public:
    virtual ~IGameModeLauncher() = default;

    /// Starts the mode's next level. With an empty placement there is no interstitial.
    virtual void StartGame(game_data::GameMode mode, bool clearData, const std::string& interstitialPlacement) = 0;
};

class IGameModeNavigator {
public:
    virtual ~IGameModeNavigator() = default;

    virtual void OpenMainScreen() = 0;
};

/// What the game screen asks of a mode.
class IGameScreenGameMode {
public:
    virtual ~IGameScreenGameMode() = default;

    /// In the current language, unshaped: show it with `ShowText`.
    virtual std::string GetLevelTitle() const = 0;
    virtual std::string GetLevelSubtitleKey() const = 0;
    virtual void OnGameScreenBackClick(const GameDataPtr& gameData) = 0;
};

/// What the win screen, and the screens that it leads to, ask of a mode.
class IWinScreenGameMode {
public:
    virtual ~IWinScreenGameMode() = default;

    virtual void OpenWinScreen(const WinScreenOpeningData& data) = 0;
    /// Null stands for the current scene's manager. With no win screen in its stack, the main screen opens.
    virtual void ReturnToWinScreen(ui::IWindowsManager* windows, ui::TransitionPtr transition) = 0;
    /// For the win screen that asks; the game's strategies build the same buttons for any.
    virtual WinScreenButtonsConfig GetWinScreenButtonsConfig(ui::IWindowController& winScreen) = 0;
    virtual WinScreenColorsConfig GetColorsConfig() = 0;
    virtual WidgetsConfig GetWidgetsConfig(game_data::GameMode mode) = 0;
};

/// What the board and the game window tell a mode.
class ILevelProgressGameMode {
public:
    virtual ~ILevelProgressGameMode() = default;

    virtual void OnLevelStarted(const GameDataPtr& gameData, IGameWindow* gameWindow) = 0;
    virtual void OnLevelCompleted(const GameDataPtr& gameData, IGameWindow* gameWindow) = 0;
    virtual void OnLevelFailed(const GameDataPtr& gameData, IGameWindow* gameWindow) = 0;
};

/// Everything that depends on the kind of level being played.
class IGameModeStrategy : public IGameModeLauncher,
                          public IGameModeNavigator,
                          public IGameScreenGameMode,
                          public IWinScreenGameMode,
                          public ILevelProgressGameMode {
public:
    virtual bool HasBoosterTutorial() const = 0;
    virtual bool HasMechanicTutorials() const = 0;
    virtual bool ShowProgressBar() const = 0;
    /// Nothing for a level that is played with lives.
    virtual std::optional<MovesLevelContext> TryGetMovesLevelContext(const GameDataPtr& gameData) const = 0;
    virtual void OnProgressChanged(const GameDataPtr& gameData, float progress) = 0;
};

/// Takes what `GameModeController::RequestGameStart` takes.
using RequestLevelStartDelegate = Callback<GameDataPtr, bool, const std::string&, bool>;

/// Makes a fresh strategy each time its mode becomes the actual one.
class GameModeStrategyProviderBase {
public:
    virtual ~GameModeStrategyProviderBase() = default;

    virtual std::shared_ptr<IGameModeStrategy> ProvideStrategy(RequestLevelStartDelegate requestLevelStart) = 0;
};

}  // namespace veltrix::game_services
