/*
 * Empties its reference before destroying the old background, then keeps what Spawn returns.
 */
#include "screens/game/look/GameWindowBackgroundSpawner.h"

#include <utility>

namespace veltrix::screens {

void GameWindowBackgroundSpawner::Start() {
    if (Node* previous = std::exchange(_spawnedBackground, {}).Get()) Destroy(previous);
    _spawnedBackground = Spawn();
}

}  // namespace veltrix::screens
