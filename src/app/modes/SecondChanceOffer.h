#pragma once

#include "engine/base/Callback.h"
#include "game_services/windows/IGameWindow.h"

namespace veltrix::app {

/// Offers the player who has just lost more lives or moves: in the store's popups while the in-app features are
/// active, else for an advertisement. Taken, the game continues; declined, `restart` runs.
void OfferSecondChance(Ref<game_services::IGameWindow> gameWindow, Action restart);

}  // namespace veltrix::app
