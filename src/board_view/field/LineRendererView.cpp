#include "board_view/field/LineRendererView.h"

#include <stdexcept>

#include "board_view/BoardLayers.h"
#include "board_view/arrows/Polyline.h"
#include "core/container/ProjectContext.h"

namespace veltrix::board_view {
namespace {

/// A line no longer than this draws nothing: it has no direction to take its width from.
constexpr float kMaxSquareLengthOfNothing = 1e-8f;

}  // namespace

LineRendererView::LineRendererView(float defaultWidth)
    : QuadBatchView("LineRendererView_Mesh", nullptr, sorting::kLines), _lineWidth(defaultWidth) {}

void LineRendererView::Awake() {
    QuadBatchView::Awake();
    _lineParamsProvider = core::ProjectContext::TryGetInstance<LineParamsProvider>();
}

LineController LineRendererView::AddLine(LineModelPtr model) {
    if (!model) throw std::invalid_argument("model");
    _models.push_back(model);
    model->OnChanged.Subscribe(this, &LineRendererView::OnModelChanged);
    model->MarkDirty();
    return model;
}

void LineRendererView::RemoveLine(const LineModelPtr& model) {
    const auto found = std::ranges::find(_models, model);
    if (found == _models.end()) return;
    model->OnChanged.Unsubscribe(this, &LineRendererView::OnModelChanged);
    _models.erase(found);
    Rebuild();
}

void LineRendererView::Clear() {
    if (_models.empty()) return;
    for (const LineModelPtr& model : _models) model->OnChanged.Unsubscribe(this, &LineRendererView::OnModelChanged);
    _models.clear();
    Rebuild();
}

void LineRendererView::SetGlobalParameters(float defaultWidth) {
    _lineWidth = std::max(defaultWidth, 0.0f);
    Rebuild();
}

void LineRendererView::SetFieldDimensions(int width, int height) {
    _fieldSize = {std::max(width, 1), std::max(height, 1)};
    Rebuild();
}

void LineRendererView::BuildQuads() {
    const float multiplier = _lineParamsProvider ? _lineParamsProvider->LineWidthMultiplier() : 1;
    for (const LineModelPtr& line : _models) {
        line->ClearDirtyFlag();
        const float width = line->GetWidth() > 0 ? line->GetWidth() : _lineWidth;
        const Vec2 from = line->GetFrom();
        const Vec2 to = line->GetTo();
        if (!line->GetEnabled() || width <= 0 || SquareLength(to - from) <= kMaxSquareLengthOfNothing) continue;
        const Vec2 side = LeftNormal(Normalized(to - from)) * (width / 2 * multiplier);
        AddQuad({from - side, from + side, to - side, to + side}, line->GetColor());
    }
}

}  // namespace veltrix::board_view
