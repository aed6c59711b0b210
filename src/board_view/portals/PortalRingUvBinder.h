#pragma once

#include "engine/base/Namespace.h"
#include "engine/scene/Component.h"

namespace veltrix::board_view {

/// Tells the shader of its node's sprite renderer where the sprite lies in its texture.
class PortalRingUvBinder : public Component {
public:
    void Bind();

private:
    void OnEnable() override { Bind(); }
};

}  // namespace veltrix::board_view
