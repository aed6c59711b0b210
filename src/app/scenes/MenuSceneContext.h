#pragma once

#include "app/scenes/SceneStage.h"
#include "core/container/SceneContext.h"

namespace veltrix::app {

/// The services of the main menu and its tabs.
class MenuSceneContext final : public core::SceneContext {
public:
    explicit MenuSceneContext(SceneStage stage) : _stage(std::move(stage)) {}

private:
    void InitContainer() override;

    SceneStage _stage;
};

}  // namespace veltrix::app
