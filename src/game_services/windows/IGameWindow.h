#pragma once

#include "game_services/modes/GameDataPtr.h"

namespace veltrix::engine {
class Component;
}

namespace veltrix::game_services {

/// The game window, as the board and the game modes see it.
class IGameWindow {
public:
    virtual ~IGameWindow() = default;

    /// Goes on with a failed level after a second chance.
    virtual void ContinueGame() = 0;
    /// Makes the next hide the one that ends a won level.
    virtual void PrepareWinAnimation() = 0;
};

/// Opens and finds the game window in the current scene's windows manager.
class IGameWindowHost {
public:
    virtual ~IGameWindowHost() = default;

    virtual void OpenGameWindow(GameDataPtr gameData) = 0;
    /// Without reopening the window beneath.
    virtual void CloseGameWindow() = 0;
    /// Null unless it is open.
    virtual IGameWindow* FindGameWindow() const = 0;
    /// Active and enabled until its hide has finished; null when there is none.
    virtual Component* FindGameWindowView() const = 0;
};

}  // namespace veltrix::game_services
