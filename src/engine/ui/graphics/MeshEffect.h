#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::engine {

class Graphic;

/// Rewrites the mesh of the graphic on its node each time that is built. Enabled effects run in component order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    /// Null when the node has none.
    Graphic* GetGraphic() const;
    /// Has the mesh built again.
    void SetVerticesDirty();

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace veltrix::engine
