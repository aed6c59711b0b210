#include "board_view/field/DotsRenderView.h"

#include <algorithm>
#include <utility>

#include "board_view/BoardLayers.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

DotsRenderView::DotsRenderView()
    : QuadBatchView("DotsRenderView_Mesh", Material::Create(Shader::Disc()), sorting::kDots) {}

DotController* DotsRenderView::AddDot(DotModel model) {
    DotController& dot = _dots.emplace_back(std::move(model));
    dot.Model().SetBatchIndex(_dots.size() - 1);
    _layoutChanged = true;
    dot.Model().OnChanged.Subscribe(this, &DotsRenderView::OnModelChanged);
    dot.Model().MarkDirty();
    return &dot;
}

Vec2 DotsRenderView::GetDotWorldPosition(const DotController& dot) const {
    return GetNode()->TransformPoint(dot.GetPosition());
}

void DotsRenderView::RebuildAllMesh() {
    for (DotController& dot : _dots) dot.Model().MarkDirty();
    _layoutChanged = true;
    Refresh();
}

void DotsRenderView::OnModelChanged(DotModel& model) {
    RequestRebuild();
    if (_layoutChanged) return;
    _changed.push_back(model.BatchIndex());
    // Beyond this, rebuilding everything is cheaper than the list.
    if (_changed.size() > std::max<size_t>(64, _dots.size() / 4)) _layoutChanged = true;
}

namespace {

/// Collapsed to its centre while it does not show.
std::array<Vec2, 4> CornersOf(const DotController& dot) {
    const float r = dot.IsEnabled() ? std::max(dot.GetRadius(), 0.0f) : 0;
    const Vec2 p = dot.GetPosition();
    return {{{p.x - r, p.y - r}, {p.x + r, p.y - r}, {p.x - r, p.y + r}, {p.x + r, p.y + r}}};
}

}  // namespace

void DotsRenderView::Refresh() {
    if (std::exchange(_layoutChanged, false) || QuadCount() != _dots.size()) {
        _changed.clear();
        return Rebuild();
    }
    for (const size_t index : _changed) {
        DotController& dot = _dots[index];
        // A dot that changed twice is in the list twice.
        if (!dot.Model().IsDirty()) continue;
        dot.Model().ClearDirtyFlag();
        WriteQuad(index, CornersOf(dot), dot.GetColor());
    }
    _changed.clear();
}

// Making a quad costs no more than copying a kept one, so none is kept.
void DotsRenderView::BuildQuads() {
    for (DotController& dot : _dots) {
        dot.Model().ClearDirtyFlag();
        AddQuad(CornersOf(dot), dot.GetColor());
    }
}

}  // namespace veltrix::board_view
