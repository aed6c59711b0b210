#pragma once

#include <cstdint>

namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::tournaments {

/// What the module asks of the game about the player.
class ITournamentsAppStateSender {
public:
    virtual ~ITournamentsAppStateSender() = default;
    /// Below 1 when the game has none.
    virtual int32_t ScoreGroup() const = 0;
};

class ITournamentsUiAdapter {
public:
    virtual ~ITournamentsUiAdapter() = default;
    virtual ui::IWindowsManager* GetWindowsManager() = 0;
};

enum class TournamnetsSoundPlacement : int32_t { click = 0 };

class ITournamentsSoundsAdapter {
public:
    virtual ~ITournamentsSoundsAdapter() = default;
    virtual void SoundRequested(TournamnetsSoundPlacement placement) = 0;
};

}  // namespace veltrix::tournaments
