#pragma once

#include "core/container/ComponentContextBase.h"

namespace veltrix::core {

/// Binds the services of one scene when its node wakes, and unloads them when it is destroyed.
class SceneContext : public ComponentContextBase {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace veltrix::core
