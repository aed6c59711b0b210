/*
 * Declares a scene container that is handed its stage at construction and binds its services in
 * one override.
 */
#pragma once

#include "app/scenes/SceneStage.h"
#include "core/container/SceneContext.h"

namespace veltrix::app {

/// Everything that plays one level.
class GameSceneContext final : public core::SceneContext {
public:
    explicit GameSceneContext(SceneStage stage) : _stage(std::move(stage)) {}

private:
    void InitContainer() override;

    SceneStage _stage;
};

}  // namespace veltrix::app
