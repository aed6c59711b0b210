#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Event.h"
#include "liveops/tournaments/TournamentsRequestedPopupType.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::tournaments {

/// What the module asks of the game about the player, and how the game tells it of won levels.
class ITournamentsAppStateSender {
public:
    virtual ~ITournamentsAppStateSender() = default;
    /// Below 1 when the game has none.
    virtual int32_t ScoreGroup() const = 0;
    /// The play buttons of the tournament screens, with the pressed button's rectangle: start the next level.
    virtual void PlayLevelRequested(Node* button) = 0;

    /// Raised by the game after every won level, with the level's score.
    Event<int32_t> OnLevelCompleted;
};

class ITournamentsUiAdapter {
public:
    virtual ~ITournamentsUiAdapter() = default;
    /// The current scene's windows, or null.
    virtual ui::IWindowsManager* GetWindowsManager() = 0;
    /// Asks the game for its one popup slot; a later request replaces an earlier one.
    virtual void RequestShowPopUp(TournamentsRequestedPopupType type) = 0;
    virtual void CancelRequestShowPopup() = 0;
    virtual void OnLeaderboardsOpened() = 0;
    virtual void OnLeaderboardsClosed() = 0;
    virtual void OpenStartScreen() = 0;
    virtual void ReturnToWinScreen(ui::TransitionPtr transition) = 0;
};

enum class TournamnetsSoundPlacement : int32_t { click = 0 };

class ITournamentsSoundsAdapter {
public:
    virtual ~ITournamentsSoundsAdapter() = default;
    virtual void SoundRequested(TournamnetsSoundPlacement placement) = 0;
};

}  // namespace veltrix::tournaments
