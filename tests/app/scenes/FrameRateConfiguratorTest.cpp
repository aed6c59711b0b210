#include <gtest/gtest.h>

#include "app/scenes/FrameRateConfigurator.h"
#include "engine/scene/Application.h"

namespace veltrix::app {
namespace {

// Whatever the rate was before, start-up leaves the engine at 60 frames a second.
TEST(FrameRateConfiguratorTest, StartUpSetsTheEngineToSixtyFramesASecond) {
    const int before = Application::TargetFrameRate();
    Application::SetTargetFrameRate(120);
    FrameRateConfigurator::OnInitializeBeforeSceneLoad();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    Application::SetTargetFrameRate(before);
}

}  // namespace
}  // namespace veltrix::app
