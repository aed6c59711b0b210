#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "liveops/tournaments/TournamentsRequestedPopupType.h"

namespace veltrix::tournaments {
class TournamentsController;
}

namespace veltrix::game_services {

/// Holds the tournaments' popup until a screen is ready for it.
class TournamentsScreenPopupProvider : public Object {
public:
    /// The module whose popup this holds.
    virtual tournaments::TournamentsController* Controller() const = 0;
    /// Empty while nothing is pending.
    virtual std::optional<tournaments::TournamentsRequestedPopupType> PendingPopupType() const = 0;
    virtual bool TryShowPendingPopup() = 0;
    /// Whether there is a current tournament, and the player has won something in it.
    virtual bool CurrentTournamentHasAchievements() const = 0;

    /// One screen at a time listens.
    Callback<tournaments::TournamentsRequestedPopupType> OnRequestToShowPopup;
};

}  // namespace veltrix::game_services
