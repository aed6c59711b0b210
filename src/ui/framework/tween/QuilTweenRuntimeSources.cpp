/*
 * Supplies materials and clip poses to sequences that really play, and remembers what it changed
 * so that it can be undone. Graphics get a recorded copy of their material, which Destroy swaps
 * back. Animators are switched off at their first pose and get their earlier state back on
 * release.
 */
#include "ui/framework/tween/QuilTweenRuntimeSources.h"

#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::ui {

MaterialPtr QuilTweenRuntimeMaterials::MaterialFor(const QuilTweenTrack& lane) {
    if (lane.TargetKind() == QuilTweenTargetKind::GraphicMaterial) return GraphicMaterial(lane.GraphicTarget());
    return lane.TargetKind() == QuilTweenTargetKind::RendererMaterial ? RendererMaterial(lane) : nullptr;
}

MaterialPtr QuilTweenRuntimeMaterials::RendererMaterial(const QuilTweenTrack& lane) {
    Renderer* renderer = lane.RendererTarget();
    // A renderer has one material slot.
    return renderer && lane.MaterialIndex() == 0 ? renderer->OwnMaterial() : nullptr;
}

MaterialPtr QuilTweenRuntimeMaterials::GraphicMaterial(Graphic* graphic) {
    if (!graphic) return nullptr;
    for (const Clone& clone : _clones) {
        // One copy for each graphic, so that lanes which animate the same graphic work on the same
        // material.
        if (clone.graphic == graphic) return clone.instance;
    }
    const MaterialPtr original = graphic->GetMaterial();
    // Null is the default material, which a graphic always draws with, so it is copied like any other.
    const MaterialPtr instance = original ? original->Clone() : Material::Create();
    instance->SetName(instance->Name() + " (QuilTween Instance)");
    // The original is kept even when null, so that Destroy can give the default material back.
    _clones.push_back({graphic, original, instance});
    graphic->SetMaterial(instance);
    return instance;
}

void QuilTweenRuntimeMaterials::Destroy() {
    // The list is emptied first, so a second call finds nothing to restore.
    for (const auto& [graphic, original, instance] : std::exchange(_clones, {})) {
        // The graphic may be gone by now, or wear a material set since, which must stay.
        if (graphic && graphic->GetMaterial() == instance) graphic->SetMaterial(original);
    }
}

void QuilTweenRuntimeClips::Pose(ClipPlayer* animator, const Clip* clip, float time) {
    if (!animator || !clip) return;
    if (Find(animator) == _bound.end()) {
        // The state is recorded only at the first pose. Later on the animator is off by this
        // class's own doing, and recording that would leave it off after release.
        _bound.push_back({animator, animator->IsEnabled()});
        animator->SetEnabled(false);
    }
    clip->Sample(*animator->GetNode(), time);
}

void QuilTweenRuntimeClips::Release(ClipPlayer* animator) {
    const auto bound = Find(animator);
    if (bound == _bound.end()) return;
    if (animator) animator->SetEnabled(bound->wasEnabled);
    // The entry goes even when its animator no longer exists, since ReleaseAll loops until the
    // list is empty.
    _bound.erase(bound);
}

void QuilTweenRuntimeClips::ReleaseAll() {
    while (!_bound.empty()) Release(_bound.back().animator);
}

std::vector<QuilTweenRuntimeClips::Bound>::iterator QuilTweenRuntimeClips::Find(const ClipPlayer* animator) {
    return std::ranges::find(_bound, animator, [](const Bound& bound) { return bound.animator.Get(); });
}

}  // namespace veltrix::ui
