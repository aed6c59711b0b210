/*
 * Keeps a list of shared line models and a cached quad for each at the same index. A changed model
 * only requests a rebuild, which runs in the late update; removing, clearing and changing the
 * global parameters rebuild at once. Every path ends in `BuildQuads`, which renews stale quads and
 * hands all visible ones to the batch.
 */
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
    // Outside the game scene nothing binds it; the lines then keep their own width rather than fail at the rebuild.
    _lineParamsProvider = core::ProjectContext::TryGetInstance<LineParamsProvider>();
}

LineController LineRendererView::AddLine(LineModelPtr model) {
    if (!model) throw std::invalid_argument("model");
    _models.push_back(model);
    // Subscribed before the line is marked dirty, so the view hears that event as well.
    model->OnChanged.Subscribe(this, &LineRendererView::OnModelChanged);
    model->MarkDirty();
    _modelGeometries.resize(_models.size());
    RequestRebuild();
    return LineController(std::move(model));
}

void LineRendererView::RemoveLine(const LineModelPtr& model) {
    const auto found = std::ranges::find(_models, model);
    if (found == _models.end()) return;
    // This comes before the erase because `model` may be a reference into `_models`, obtained from
    // `Lines()`, and would then no longer name this line.
    model->OnChanged.Unsubscribe(this, &LineRendererView::OnModelChanged);
    const auto index = found - _models.begin();
    _models.erase(found);
    // Erased at the same index, to keep each remaining quad beside its own line.
    if (index < std::ssize(_modelGeometries)) _modelGeometries.erase(_modelGeometries.begin() + index);
    RebuildAll();
}

void LineRendererView::Clear() {
    // Callers may hold the models longer than the view does, so their events must stop reaching
    // it.
    for (const LineModelPtr& model : _models) model->OnChanged.Unsubscribe(this, &LineRendererView::OnModelChanged);
    _models.clear();
    _modelGeometries.clear();
    Rebuild();
}

void LineRendererView::RebuildAll() {
    // Each event requests a rebuild, but `Rebuild` clears the request, so the work is not repeated
    // in the late update.
    for (const LineModelPtr& model : _models) model->MarkDirty();
    Rebuild();
}

void LineRendererView::SetGlobalParameters(float defaultWidth) {
    _lineWidth = std::max(defaultWidth, 0.0f);
    RebuildAll();
}

void LineRendererView::SetFieldDimensions(int width, int height) {
    _fieldSize = {std::max(width, 1), std::max(height, 1)};
    RebuildAll();
}

LineRendererView::ModelGeometry LineRendererView::BuildGeometry(const LineModel& line) const {
    const float width = line.GetWidth() > 0 ? line.GetWidth() : _lineWidth;
    const Vec2 from = line.GetFrom();
    const Vec2 to = line.GetTo();
    // An empty result means nothing to draw. The length test also keeps `Normalized` from a zero
    // vector.
    if (!line.GetEnabled() || width <= 0 || SquareLength(to - from) <= kMaxSquareLengthOfNothing) return {};
    const float multiplier = _lineParamsProvider ? _lineParamsProvider->LineWidthMultiplier() : 1;
    // The multiplier applies to a line's own width and to the default alike: 0.06 with a
    // multiplier of 2 reaches 0.06 to each side of the line.
    const Vec2 side = LeftNormal(Normalized(to - from)) * (width / 2 * multiplier);
    return {.verts = {from - side, from + side, to - side, to + side}, .colors = std::vector(4, line.GetColor())};
}

// Only the lines that changed are built again; the batch is then filled with every line's quad.
void LineRendererView::BuildQuads() {
    _modelGeometries.resize(_models.size());
    for (size_t i = 0; i < _models.size(); ++i) {
        LineModel& line = *_models[i];
        ModelGeometry& geometry = _modelGeometries[i];
        // Empty geometry belongs to a new slot or a line that drew nothing; trying it again costs
        // little.
        if (line.IsDirty() || geometry.verts.empty()) {
            geometry = BuildGeometry(line);
            line.ClearDirtyFlag();
        }
        if (geometry.verts.empty()) continue;
        AddQuad({geometry.verts[0], geometry.verts[1], geometry.verts[2], geometry.verts[3]}, geometry.colors[0]);
    }
}

}  // namespace veltrix::board_view
