#pragma once

#include "engine/base/Object.h"
#include "game_services/features/IAwardsFeature.h"

namespace veltrix::tournaments {
class TournamentsController;
}

namespace veltrix::game_services {

class TournamentsScreenPopupProvider;

/// The game's side of the tournaments.
class ITournamentsFacade : public IAwardsFeature {
public:
    /// Both are null while the feature is off.
    virtual tournaments::TournamentsController* Controller() const = 0;
    virtual TournamentsScreenPopupProvider* PopUpProvider() const = 0;

    /// The score is the number of arrows of the level.
    virtual void OnLevelCompleted(int32_t score) = 0;
};

/// Bound while the tournaments are off.
class DummyTournamentsFacade : public Object, public ITournamentsFacade {
public:
    bool IsEnabled() const override { return false; }
    awards::ActiveOptions AwardsOption() const override { return awards::ActiveOptions::None; }
    tournaments::TournamentsController* Controller() const override { return nullptr; }
    TournamentsScreenPopupProvider* PopUpProvider() const override { return nullptr; }
    void OnLevelCompleted(int32_t) override {}
};

}  // namespace veltrix::game_services
