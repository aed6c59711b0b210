#include "ui/kit/visual/ParticleCanvasGroupAlpha.h"

#include "engine/scene/Node.h"

namespace veltrix::kit {

void ParticleCanvasGroupAlpha::Awake() {
    for (const Node* node = GetNode(); node; node = node->Parent()) {
        for (CanvasGroup* group : node->GetComponents<CanvasGroup>()) _groups.emplace_back(group);
    }
    _renderer = GetNode()->GetComponent<Renderer>();
    // Put on a node with no renderer, it has nothing to fade; reading the material would dereference null.
    if (!_renderer) return;
    const MaterialPtr& material = _renderer->SharedMaterial();
    if (material && material->HasProperty(_colorId)) _baseColor = material->GetColor(_colorId);
}

// The renderer stays enabled at alpha 0, because disabling a particle system would also clear and restart it.
void ParticleCanvasGroupAlpha::LateUpdate() {
    if (!_renderer) return;
    const float alpha = _renderer->IsDrawnByHost() ? 1 : GroupsAlpha();
    if (Approximately(alpha, _lastAlpha)) return;
    _lastAlpha = alpha;
    _renderer->Properties().SetColor(_colorId, _baseColor.WithAlpha(_baseColor.a * alpha));
}

float ParticleCanvasGroupAlpha::GroupsAlpha() const {
    float alpha = 1;
    for (const Ref<CanvasGroup>& group : _groups) {
        if (!group) continue;
        alpha *= group->Alpha();
        if (group->IgnoresParentGroups()) break;
    }
    return alpha;
}

}  // namespace veltrix::kit
