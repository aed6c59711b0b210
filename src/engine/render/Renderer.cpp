/*
 * Settles which material a renderer draws with and what shows it, a camera or a host drawable
 * above it. Visibility and host drawing share one search up the node's parents, which is cached
 * until the scene's structure version changes.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace veltrix::engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

const MaterialPtr& Renderer::OwnMaterial() {
    // SetSharedMaterial lowers the flag again, so the next call after it copies anew.
    if (!std::exchange(_ownsMaterial, true)) _material = _material ? _material->Clone() : Material::Create();
    return _material;
}

Rect Renderer::WorldBounds() const {
    return GetNode()->LocalToWorld().Bounds(LocalBounds());
}

bool Renderer::IsSeenBy(const Camera* camera) const {
    const Drawable* host = FindHost();
    if (!host) return Drawable::IsSeenBy(camera);
    // With layer and order both 0 this is false for every camera, as the host draws it instead.
    return IsSortedByItself() && host->IsSeenBy(camera);
}

bool Renderer::IsDrawnByHost() const {
    return !IsSortedByItself() && FindHost();
}

const Drawable* Renderer::FindHost() const {
    if (std::exchange(_hostVersion, Scenes::StructureVersion()) != Scenes::StructureVersion()) {
        _host = nullptr;
        for (const Node* node = GetNode(); node && !_host; node = node->Parent()) {
            for (const Drawable* drawable : node->GetComponents<Drawable>()) {
                if (drawable->HostsRenderers()) _host = drawable;
            }
        }
    }
    // Tested on every call, outside the cache, so a changed layer counts without a new search.
    const int layer = GetNode()->Layer();
    return _host && ((kScreenLayers & MaskOfLayer(layer)) || layer == _host->GetNode()->Layer()) ? _host : nullptr;
}

}  // namespace veltrix::engine
