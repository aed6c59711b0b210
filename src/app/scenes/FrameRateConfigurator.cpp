/*
 * Hands the engine its target of 60 frames per second.
 */
#include "app/scenes/FrameRateConfigurator.h"

#include "engine/scene/Application.h"

namespace veltrix::app {

void FrameRateConfigurator::OnInitializeBeforeSceneLoad() {
    Application::SetTargetFrameRate(kFrameRate);
}

}  // namespace veltrix::app
