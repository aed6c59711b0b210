#pragma once

#include "core/container/KInitializeBase.h"

namespace veltrix::app {

/// Ready when every feature is; the splash waits for it.
class FeatureListener final : public core::KInitializeBase {
public:
    FeatureListener();

private:
    void OnInitialize() override { SetInitialized(); }
};

/// Ready when everything that a checkpoint upload needs is.
class CheckpointDependencyListener final : public core::KInitializeBase {
public:
    CheckpointDependencyListener();

private:
    void OnInitialize() override { SetInitialized(); }
};

}  // namespace veltrix::app
