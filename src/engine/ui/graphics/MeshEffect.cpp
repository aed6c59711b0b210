/*
 * Passes an effect's request for a rebuild to the graphic on its node, and does nothing without
 * node or graphic.
 */
#include "engine/ui/graphics/MeshEffect.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::engine {

Graphic* MeshEffect::GetGraphic() const {
    return GetNode() ? GetNode()->GetComponent<Graphic>() : nullptr;
}

void MeshEffect::SetVerticesDirty() {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace veltrix::engine
