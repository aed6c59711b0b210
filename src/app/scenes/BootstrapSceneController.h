#pragma once

#include "app/scenes/SceneStage.h"
#include "engine/scene/Component.h"

namespace veltrix::game_services {
class CoreLevelsWrapper;
}

namespace veltrix::app {

class FeatureListener;

/// Takes the program from its first frame, through the splash, to the menu or the first level.
class BootstrapSceneController final : public Component {
public:
    explicit BootstrapSceneController(SceneStage stage) : _stage(std::move(stage)) {}

private:
    void Start() override;
    Routine BindRootContext();
    void OnAllFeaturesInitialized(FeatureListener& features);
    void OnSplashPerformed();
    void LoadFirstLevel(game_services::CoreLevelsWrapper& levels);
    Routine LoadFirstLevelWithRetry(game_services::CoreLevelsWrapper& levels);
    static void HandleColdStart();

    SceneStage _stage;
};

}  // namespace veltrix::app
