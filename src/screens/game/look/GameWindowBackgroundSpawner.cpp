#include "screens/game/look/GameWindowBackgroundSpawner.h"

#include <utility>

namespace veltrix::screens {

void GameWindowBackgroundSpawner::Start() {
    if (Node* previous = std::exchange(_spawnedBackground, {}).Get()) Destroy(previous);
    if (const ui::Element background = _settings.GetTemplate()) _spawnedBackground = background.Build(GetNode());
}

}  // namespace veltrix::screens
