#pragma once

#include "engine/base/Callback.h"
#include "game_services/features/IRewardedFacade.h"
#include "game_services/windows/IGameWindow.h"

namespace veltrix::game_services {
class SoundManager;
}

namespace veltrix::app {

/// Offers the player who has just lost more lives or moves: in the store's popups while the in-app features are
/// active, else for an advertisement. Taken, the game continues; declined, `restart` runs. Without `sounds`, silently.
void OfferSecondChance(Ref<game_services::IRewardedFacade> rewarded, Ref<game_services::SoundManager> sounds,
                       Ref<game_services::IGameWindow> gameWindow, Action restart);

}  // namespace veltrix::app
