#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/device/BackgroundSpawner.h"

namespace veltrix::screens {

/// Puts the background of the theme and the device class under its node when it starts, in place of the one that it
/// put there before.
class GameWindowBackgroundSpawner final : public kit::BackgroundSpawner {
public:
    using BackgroundSpawner::BackgroundSpawner;

    /// Null when the settings have no template.
    Node* SpawnedBackground() const { return _spawnedBackground.Get(); }

private:
    void Start() override;

    Ref<Node> _spawnedBackground;
};

}  // namespace veltrix::screens
