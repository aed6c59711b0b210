/*
 * Fills the mesh with one tinted quad over the node's rectangle; a material alone is enough, so
 * the texture may be null.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::engine {

void RawImage::OnPopulateMesh(UiMesh& mesh) {
    if (!_texture && !GetMaterial()) return;
    mesh.texture = _texture;
    mesh.AddRect(GetNode()->LocalRect(), GetColor(), _uvRect);
}

}  // namespace veltrix::engine
