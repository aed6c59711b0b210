/*
 * Passes its mesh and paint to the draw list; without a mesh the bounds are a default `Rect`.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace veltrix::engine {

Rect MeshRenderer::LocalBounds() const {
    return _mesh ? _mesh->GetBounds() : Rect();
}

void MeshRenderer::Draw(DrawList& list) {
    list.AddMesh(_mesh, MakePaint());
}

}  // namespace veltrix::engine
