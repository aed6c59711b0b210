/*
 * Resolves what a material lane points at: its graphic or renderer, the shared material on it, and
 * the name of the property to drive. `Component` and `Shared` branch on the lane's target kind and
 * give null for kinds that have no material. `Issue` builds on both to check a lane, and
 * `CollectTargets` pairs the component with the text that names its material slot.
 */
#include "ui/framework/tween/steps/QuilTweenMaterialTarget.h"

#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/framework/tween/steps/QuilTweenStepKinds.h"

namespace veltrix::ui {

using Kind = QuilTweenTargetKind;

bool QuilTweenMaterialTarget::IsMaterialKind(Kind kind) {
    return kind == Kind::RendererMaterial || kind == Kind::GraphicMaterial;
}

Object* QuilTweenMaterialTarget::Component(const QuilTweenTrack& lane) {
    switch (lane.TargetKind()) {
        case Kind::GraphicMaterial: return lane.GraphicTarget();
        case Kind::RendererMaterial: return lane.RendererTarget();
        default: return nullptr;
    }
}

std::string QuilTweenMaterialTarget::PropertyFor(const QuilTweenTrack& lane, std::string_view fallback) {
    return lane.materialProperty.empty() ? std::string(fallback) : lane.materialProperty;
}

TypeKey QuilTweenMaterialTarget::TargetType(Kind kind) {
    if (kind == Kind::GraphicMaterial) return TypeKey::Of<Graphic>();
    return kind == Kind::RendererMaterial ? TypeKey::Of<Renderer>() : TypeKey();
}

MaterialPtr QuilTweenMaterialTarget::Shared(const QuilTweenTrack& lane) {
    if (lane.TargetKind() == Kind::GraphicMaterial) {
        const Graphic* graphic = lane.GraphicTarget();
        return graphic ? graphic->GetMaterial() : nullptr;
    }
    const Renderer* renderer = lane.TargetKind() == Kind::RendererMaterial ? lane.RendererTarget() : nullptr;
    // Null also comes back for a missing renderer and for a slot other than 0, so null alone does
    // not prove that the default material is in use.
    return renderer && lane.MaterialIndex() == 0 ? renderer->SharedMaterial() : nullptr;
}

QuilTweenLaneIssue QuilTweenMaterialTarget::Issue(const QuilTweenTrack& lane, std::string_view fallback) {
    // The checks run from the target inwards and the first failure is the one reported, so a lane
    // with neither target nor property reports only the target.
    if (!Component(lane)) return QuilTweenLaneIssue::MissingTarget;
    // A renderer has one material, so only slot 0 is in range.
    if (lane.TargetKind() == Kind::RendererMaterial && lane.materialIndex != 0) {
        return QuilTweenLaneIssue::MaterialIndexOutOfRange;
    }
    const std::string property = PropertyFor(lane, fallback);
    if (property.empty()) return QuilTweenLaneIssue::MissingMaterialProperty;
    // Every material here has a main colour, white until set, and a null one is the default material.
    const MaterialPtr material = Shared(lane);
    // `_Color` passes without asking the material, which may be null. Any other name needs a
    // material that has that property.
    const bool exists = property == kDefaultColorProperty || (material && material->HasProperty(property));
    return exists ? QuilTweenLaneIssue::None : QuilTweenLaneIssue::MissingMaterialProperty;
}

QuilTweenLaneIssue QuilTweenMaterialTarget::Issue(const QuilTweenTrack& lane) {
    // With no property of its own, a colour lane is checked as `_Color`. Other actions get an
    // empty name here, which ends as a missing property once the target and slot have passed.
    return Issue(lane, lane.action == QuilTweenStepAction::Color ? kDefaultColorProperty : "");
}

std::string QuilTweenMaterialTarget::ReferenceProperty(const QuilTweenTrack& lane) {
    switch (lane.TargetKind()) {
        case Kind::GraphicMaterial: return kGraphicMaterialProperty;
        case Kind::RendererMaterial: return RendererMaterialProperty(lane.MaterialIndex());
        default: return {};
    }
}

std::string QuilTweenMaterialTarget::RendererMaterialProperty(int index) {
    return fmt::format("materials[{}]", index);
}

void QuilTweenMaterialTarget::CollectTargets(const QuilTweenTrack& lane, std::vector<QuilTweenTargetRef>& targets) {
    const std::string property = ReferenceProperty(lane);
    // Adds to the list without clearing it, and adds nothing for a lane without a component.
    if (const Object* component = Component(lane); component && !property.empty()) {
        targets.push_back({component, property});
    }
}

}  // namespace veltrix::ui
