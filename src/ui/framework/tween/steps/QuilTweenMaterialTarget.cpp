#include "ui/framework/tween/steps/QuilTweenMaterialTarget.h"

#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::ui {

bool QuilTweenMaterialTarget::IsMaterialKind(QuilTweenTargetKind kind) {
    return kind == QuilTweenTargetKind::RendererMaterial || kind == QuilTweenTargetKind::GraphicMaterial;
}

std::string QuilTweenMaterialTarget::PropertyOrColor(const QuilTweenTrack& lane) {
    return lane.materialProperty.empty() ? kDefaultColorProperty : lane.materialProperty;
}

MaterialPtr QuilTweenMaterialTarget::Shared(const QuilTweenTrack& lane) {
    if (const auto* graphic = lane.TargetAs<Graphic>()) return graphic->GetMaterial();
    const auto* renderer = lane.TargetAs<Renderer>();
    return renderer && lane.MaterialIndex() == 0 ? renderer->SharedMaterial() : nullptr;
}

QuilTweenLaneIssue QuilTweenMaterialTarget::Issue(const QuilTweenTrack& lane) {
    if (lane.MaterialIndex() != 0) return QuilTweenLaneIssue::MaterialIndexOutOfRange;
    const std::string property =
        lane.action == QuilTweenStepAction::Color ? PropertyOrColor(lane) : lane.materialProperty;
    const MaterialPtr material = Shared(lane);
    const bool exists = property == kDefaultColorProperty || (material && material->HasProperty(property));
    return exists ? QuilTweenLaneIssue::None : QuilTweenLaneIssue::MissingMaterialProperty;
}

}  // namespace veltrix::ui
