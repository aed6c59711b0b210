#include "app/scenes/BootstrapSceneController.h"

#include "app/context/FeatureListener.h"
#include "app/context/VeltrixContext.h"
#include "engine/scene/Node.h"

namespace veltrix::app {

using core::ProjectContext;

void BootstrapSceneController::Start() {
    Node::Create("VeltrixContext")->AddComponent<VeltrixContext>();
    ProjectContext::AddCallback<FeatureListener>({this, &BootstrapSceneController::OnAllFeaturesInitialized});
}

void BootstrapSceneController::OnAllFeaturesInitialized(FeatureListener&) {
    _stage.InitializeWindows();
    _stage.cameraSetter.Apply();
}

}  // namespace veltrix::app
