#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace veltrix::engine {

/// Draws a mesh in one draw call.
class MeshRenderer : public Renderer {
public:
    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    MeshPtr _mesh;
};

}  // namespace veltrix::engine
