#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::kit {

/// Draws nothing, and keeps pointers from whatever lies beneath.
using InvisibleRaycastTarget = EmptyGraphic;

/// Its node is active for one frame each time that it is switched on.
class AutoDisableSceneObject : public Component {
private:
    void Update() override { GetNode()->SetActive(false); }
};

/// Switches all canvases and labels off when the game quits, so that nothing lays text out while fonts go away.
class RichQuitGuard : public Component {
public:
    static void Install();

private:
    void OnApplicationQuit() override;
};

}  // namespace veltrix::kit
