/*
 * Lists the living drawables in order of creation, which removal preserves, and by default tests
 * visibility by matching the node's layer against the camera's mask.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace veltrix::engine {
namespace {

std::vector<Drawable*> sDrawables;

}  // namespace

Drawable::Drawable() {
    sDrawables.push_back(this);
}

Drawable::~Drawable() {
    std::erase(sDrawables, this);
}

std::span<Drawable* const> Drawable::All() {
    return sDrawables;
}

bool Drawable::IsSeenBy(const Camera* camera) const {
    return camera && (camera->CullingMask() & MaskOfLayer(GetNode()->Layer()));
}

}  // namespace veltrix::engine
