#include "board_view/field/DotsRenderView.h"

#include "board_view/BoardLayers.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

DotsRenderView::DotsRenderView()
    : QuadBatchView("DotsRenderView_Mesh", Material::Create(Shader::Disc()), sorting::kDots) {}

DotController* DotsRenderView::AddDot(DotModel model) {
    DotController& dot = _dots.emplace_back(std::move(model));
    dot.Model().OnChanged.Subscribe(this, &DotsRenderView::OnModelChanged);
    dot.Model().MarkDirty();
    return &dot;
}

Vec2 DotsRenderView::GetDotWorldPosition(const DotController& dot) const {
    return GetNode()->TransformPoint(dot.GetPosition());
}

void DotsRenderView::RebuildAllMesh() {
    for (DotController& dot : _dots) dot.Model().MarkDirty();
    Rebuild();
}

// Making a quad costs no more than copying a kept one, so none is kept.
void DotsRenderView::BuildQuads() {
    for (DotController& dot : _dots) {
        dot.Model().ClearDirtyFlag();
        const float r = dot.GetRadius();
        if (!dot.IsEnabled() || r <= 0) continue;
        const Vec2 p = dot.GetPosition();
        AddQuad({{{p.x - r, p.y - r}, {p.x + r, p.y - r}, {p.x - r, p.y + r}, {p.x + r, p.y + r}}}, dot.GetColor());
    }
}

}  // namespace veltrix::board_view
