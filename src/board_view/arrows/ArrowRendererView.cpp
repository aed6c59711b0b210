/*
 * Keeps one geometry per arrow and joins them in a single mesh, where each arrow owns a slot of
 * vertices and indices. Model changes only set flags and note entry indices; LateUpdate then
 * rebuilds the dirty geometries through RebuildOnlyDirty. If the arrows still fit their slots,
 * just those slots are overwritten, otherwise Relayout assigns new slots and uploads everything. A
 * model's batch index must equal its position in the entry list, since change reports are resolved
 * through it. Settings, head shape and stroke sizes meet in the geometry builder, which
 * ApplySettings replaces as a whole.
 */
#include "board_view/arrows/ArrowRendererView.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "board_view/BoardLayers.h"
#include "board_view/arrows/mesh/ArrowGeometryBuilder.h"
#include "board_view/arrows/mesh/ArrowHeadShapeFactory.h"
#include "board_view/arrows/mesh/JoinedGeometry.h"
#include "board_view/field/FieldPointsParameters.h"
#include "core/container/ProjectContext.h"
#include "engine/base/TypeKey.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game_data/config/ConfigGroups.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::board_view {

namespace {

constexpr float kWinPreviewMarginInLines = 2.5f;
constexpr float kMinWinPreviewLineWidth = 0.01f;

// Needs at least one point, as the first one seeds both corners; callers check for emptiness
// beforehand.
Rect BoundsOf(std::span<const Vec2> points) {
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

/// The edges that belong to one triangle only, as pairs of indices.
std::vector<int32_t> OutlineEdges(std::span<const int32_t> triangles) {
    // Corner i runs to the next corner of its triangle, and the third back to the first: 0 to 1, 1
    // to 2, 2 to 0.
    const auto edgeAt = [&](size_t i) { return std::pair(triangles[i], triangles[i % 3 == 2 ? i - 2 : i + 1]); };
    std::map<std::pair<int32_t, int32_t>, int> uses;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const auto [from, to] = edgeAt(i);
        // The smaller index goes first in the key, so an edge that two neighbouring triangles run
        // through in opposite directions is counted as the same one. Edges match by index, not by
        // position.
        ++uses[std::minmax(from, to)];
    }
    std::vector<int32_t> lines;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const auto [from, to] = edgeAt(i);
        if (uses[std::minmax(from, to)] == 1) lines.insert(lines.end(), {from, to});
    }
    return lines;
}

}  // namespace

struct ArrowRendererView::Entry {
    ArrowModelPtr model;
    ModelGeometry geometry;
    /// Its share of the joined mesh. There is room to spare, so that an arrow in flight rarely moves the others.
    MeshSlot slot;

    // Room is compared rather than exact size, so a geometry that shrinks or grows within its slot
    // can be rewritten in place.
    bool Fits() const { return geometry.VertCount() <= slot.vertRoom && geometry.IndexCount() <= slot.indexRoom; }
};

ArrowRendererView::ArrowRendererView(ArrowRendererSettings settings)
    : _settings(std::move(settings)), _mesh(Mesh::Create("ArrowRendererView_Mesh")) {}

// Defined here because the header only declares Entry, the builder and the head shape, and
// destroying their owners needs the complete types.
ArrowRendererView::~ArrowRendererView() = default;

void ArrowRendererView::Awake() {
    _renderer = GetNode()->GetOrAddComponent<MeshRenderer>();
    _renderer->SetMesh(_mesh);
    _renderer->SetSortingOrder(sorting::kArrows);
    // Comes after the renderer is stored, since ApplySettings hands the material to it.
    ApplySettings();
}

void ArrowRendererView::SetSettings(ArrowRendererSettings settings) {
    _settings = std::move(settings);
    ApplySettings();
    for (const Entry& entry : _entries) entry.model->MarkDirty();
}

// Runs on waking, on new settings, and from the first rebuild if there is no builder yet. The
// order matters: the head type is read first, then the shape's template is rebuilt, and the
// builder is made last from that shape.
void ArrowRendererView::ApplySettings() {
    // A null material is not passed on, so the renderer keeps the one it has.
    if (_renderer && _settings.material) _renderer->SetSharedMaterial(_settings.material);

    FieldPointsParameters& field = FieldPoints();
    const float thicknessScale = field.LineThicknessScale();
    const game_data::ArrowHeadType headType = ReadHeadType();
    if (!_headShape || headType != _cachedHeadType) _headShape = ArrowHeadShapeFactory::Create(headType);
    _cachedHeadType = headType;
    _headShape->RebuildTemplate(field, thicknessScale, _settings.roundSegments);

    const auto strokeSize = [&](float points) { return field.GetRelativeSize(thicknessScale * points); };
    const float lineWidth = field.LineWidthRelative();
    // The inner radius is the scaled setting less half the line width, and never negative: 0.3
    // with a width of 0.2 gives 0.2, while 0.05 gives 0. The gradient width is the one size here
    // converted without the thickness scale.
    const ArrowStrokeSizes sizes{
        .lineWidth = lineWidth,
        .innerRadius = std::max(0.0f, strokeSize(_settings.innerRadiusPoints) - lineWidth / 2),
        .breakGap = _settings.breakGap,
        .gradientWidth = field.GetRelativeSize(static_cast<float>(_settings.gradientWidthPoints)),
        .dashLength = strokeSize(static_cast<float>(_settings.dashLengthPoints)),
        .gapLength = strokeSize(static_cast<float>(_settings.gapLengthPoints)),
        .roundSegments = _settings.roundSegments,
    };
    _builder = std::make_unique<ArrowGeometryBuilder>(sizes, *_headShape);
}

// Falls back to the default head when there is no config or reading it throws, so an arrow can
// still be drawn. The config is read again each time settings are applied.
game_data::ArrowHeadType ArrowRendererView::ReadHeadType() {
    try {
        const auto* config = core::ProjectContext::GetInstance<game_data::ConfigGroups>();
        if (config) return config->Appearance().ArrowHeadType();
    } catch (const std::exception& failure) {
        // The flag is set by the same call that tests it, so a view reports the failure once
        // however often the read is repeated.
        if (!std::exchange(_headReadFailureReported, true)) {
            platform::ErrorAnalytics::SendHandledException(
                "config", platform::HandledExceptionReason::invalid_usage, "ArrowRendererView",
                "arrow_head_type read failed: " + TypeKey::OfObject(failure).Name());
        }
    }
    return game_data::ArrowHeadType::Default;
}

ArrowControllerPtr ArrowRendererView::AddArrow(ArrowModelPtr model) {
    if (!model) throw std::invalid_argument("model");
    // Taken before the entry is added, so the count is the index the new entry will get.
    model->SetBatchIndex(_entries.size());
    _entries.push_back({model, {}, {}});
    // The new entry has no room in the mesh yet, so it can't be written in place.
    _relayoutRequested = true;
    model->OnChanged.Subscribe(this, &ArrowRendererView::OnModelChanged);
    model->MarkDirty();
    return std::make_shared<ArrowController>(std::move(model));
}

void ArrowRendererView::RemoveArrow(ArrowModel& model) {
    // Comes before the erase, which may release the last hold on the model; the reference is not
    // used after that.
    model.OnChanged.Unsubscribe(this, &ArrowRendererView::OnModelChanged);
    if (!std::erase_if(_entries, [&](const Entry& entry) { return entry.model.get() == &model; })) return;
    // Entries behind the removed one move up, so the batch indices are dealt out anew. Indices
    // already noted in the changed list may now be stale; the relayout requested below ignores and
    // clears that list.
    for (size_t i = 0; i < _entries.size(); ++i) _entries[i].model->SetBatchIndex(i);
    _rebuildRequested = true;
    _relayoutRequested = true;
}

void ArrowRendererView::OnModelChanged(ArrowModel& model) {
    _rebuildRequested = true;
    // A pending relayout checks each entry's dirty flag, so noting single indices would be wasted.
    if (_relayoutRequested) return;
    _changed.push_back(model.BatchIndex());
    // While nothing rebuilds, the list would only grow; a relayout finds every dirty model by itself.
    if (_changed.size() > _entries.size()) {
        _relayoutRequested = true;
        _changed.clear();
    }
}

void ArrowRendererView::LateUpdate() {
    if (_rebuildRequested) RebuildOnlyDirty();
}

// Works at once instead of waiting for LateUpdate, for callers that need the mesh current on
// return.
void ArrowRendererView::RebuildAllMesh() {
    for (const Entry& entry : _entries) entry.model->MarkDirty();
    RebuildOnlyDirty();
}

// Has two ways to find work: with a relayout pending it scans the entries, otherwise it visits the
// noted indices. Those are valid there, because adding or removing an arrow requests a relayout.
void ArrowRendererView::RebuildOnlyDirty() {
    if (!_builder) ApplySettings();
    _rebuildRequested = false;
    if (_relayoutRequested) {
        for (Entry& entry : _entries) {
            if (entry.model->IsDirty()) RebuildGeometry(entry);
        }
    } else {
        _written.clear();
        for (const size_t index : _changed) {
            Entry& entry = _entries[index];
            // A model that changed twice is in the list twice.
            if (!entry.model->IsDirty()) continue;
            RebuildGeometry(entry);
            // The loop goes on after a misfit, so the remaining changed geometries are current by
            // the time Relayout copies them.
            if (!entry.Fits()) _relayoutRequested = true;
            _written.push_back(index);
        }
    }
    _changed.clear();
    // Relayout uploads the whole mesh, which makes the single slot writes below needless.
    if (_relayoutRequested) return Relayout();
    for (const size_t index : _written) WriteSlot(_entries[index]);
}

void ArrowRendererView::RebuildGeometry(Entry& entry) {
    // Built in one reused buffer and copied once, so that a new arrow allocates its lists at their final size
    // instead of growing them a vertex at a time.
    _scratch.Clear();
    // A hidden model leaves the buffer empty, and its entry takes over that empty geometry.
    if (!entry.model->IsHidden()) _builder->BuildArrowGeometry(*entry.model, _scratch);
    entry.geometry.Assign(_scratch);
    entry.model->ClearDirtyFlag();
}

void ArrowRendererView::Relayout() {
    _relayoutRequested = false;
    int vertCount = 0;
    int indexCount = 0;
    for (Entry& entry : _entries) {
        entry.slot = MeshSlot::Around(vertCount, indexCount, entry.geometry.VertCount(), entry.geometry.IndexCount());
        // Totals advance by the room and not by the used count, which keeps the spare space of one
        // slot out of the next.
        vertCount += entry.slot.vertRoom;
        indexCount += entry.slot.indexRoom;
    }
    auto& joined = Engine::State<JoinedGeometry>();
    joined.Begin(vertCount, indexCount);
    for (const Entry& entry : _entries) joined.Append(entry.geometry, entry.slot);
    joined.UploadTo(*_mesh);
}

// Needs a geometry that fits its slot, which RebuildOnlyDirty has checked before; a longer index
// list would be cut by the resize.
void ArrowRendererView::WriteSlot(const Entry& entry) {
    const MeshSlot& slot = entry.slot;
    _mesh->WriteVertices(slot.firstVert, entry.geometry.Verts(), entry.geometry.Colors());
    _slotIndices.clear();
    for (const int32_t index : entry.geometry.Indices()) _slotIndices.push_back(slot.firstVert + index);
    // Fills the rest of the slot with one repeated vertex, giving triangles without area that
    // replace leftovers of a longer geometry. With first vertex 100, indices 0, 1, 2 and room for
    // six, the slot holds 100, 101, 102, 100, 100, 100.
    _slotIndices.resize(slot.indexRoom, slot.firstVert);
    _mesh->WriteIndices(slot.firstIndex, _slotIndices);
}

Rect ArrowRendererView::DrawnBounds() const {
    std::optional<Rect> bounds;
    for (const Entry& entry : _entries) {
        // Hidden arrows have no vertices, and BoundsOf can't take an empty list.
        if (entry.geometry.VertCount() == 0) continue;
        const Rect own = BoundsOf(entry.geometry.Verts());
        bounds =
            bounds ? Rect::FromMinMax(glm::min(bounds->Min(), own.Min()), glm::max(bounds->Max(), own.Max())) : own;
    }
    return bounds.value_or(Rect());
}

void ArrowRendererView::PrepareWinState(Camera& camera, std::span<const Vec2> extraPoints) {
    std::vector<Vec2> points(extraPoints.begin(), extraPoints.end());
    for (const Entry& entry : _entries) {
        ArrowModel& model = *entry.model;
        model.RestoreOriginalGeometry();
        model.SetUseSingleColor(false);
        model.SetHeadScale(0);
        model.SetLength(0);
        // The frame is taken from the original points, because with length and head scale at zero
        // the drawn geometry no longer shows how far the arrows reach.
        points.insert(points.end(), model.OriginalPoints().begin(), model.OriginalPoints().end());
    }

    const Rect bounds = points.empty() ? DrawnBounds() : BoundsOf(points);
    const float margin = kWinPreviewMarginInLines * std::max(LineWidth(), kMinWinPreviewLineWidth);
    // Half the longer side counts, whichever axis it is on. Bounds of 10 by 6 with a margin of
    // 0.25 give 5.25; bounds of 8 by 4 give 4.25, which the default minimum raises to 5.
    const float halfExtent = std::max(bounds.width, bounds.height) / 2;
    camera.SetOrthographicSize(std::max(halfExtent + margin, _settings.minWinPreviewSize));
    // A flat camera sees every depth, so there are no clip planes to set and no depth to stand back at.
    camera.GetNode()->SetLocalPosition(bounds.Center());
    RebuildAllMesh();
}

Vec2 ArrowRendererView::GetLowestPartOfMesh() const {
    const Rect bounds = GetNode()->LocalToWorld().Bounds(DrawnBounds());
    return {bounds.Center().x, bounds.y};
}

float ArrowRendererView::LineWidth() const {
    return FieldPoints().LineWidthRelative();
}

// Like the head measures below, this is zero until ApplySettings has run for the first time.
float ArrowRendererView::InnerRadius() const {
    return _builder ? _builder->Sizes().innerRadius : 0;
}

float ArrowRendererView::HeadHalfWidth() const {
    return _headShape ? _headShape->HalfWidth() : 0;
}

float ArrowRendererView::HeadLength() const {
    return _headShape ? _headShape->Length() : 0;
}

float ArrowRendererView::HeadOffset() const {
    return _headShape ? _headShape->Offset() : 0;
}

float ArrowRendererView::HeadStandOut() const {
    return _headShape ? _headShape->HeadStandOut() : 0;
}

void ArrowRendererView::FillArrowHeadBoundary(const ArrowModel& model, std::vector<Vec2>& outline) const {
    outline.clear();
    if (_headShape) _headShape->FillBoundary(model, outline);
}

// Answers from the last rebuild, so changes still pending are not in it. The pointer leads into
// the entry list and must not be kept across adding or removing arrows.
const ModelGeometry* ArrowRendererView::FindGeometry(const ArrowModel& model) const {
    for (const Entry& entry : _entries) {
        if (entry.model.get() == &model && entry.geometry.VertCount() > 0) return &entry.geometry;
    }
    return nullptr;
}

MeshRenderer* ArrowRendererView::CreateArrowMeshRenderer(const ArrowModel& model) {
    const ModelGeometry* geometry = FindGeometry(model);
    if (!geometry) return nullptr;
    return CreateCopy(*geometry, fmt::format("ArrowBurstShape_{}", model.Index()), geometry->Indices(),
                      MeshTopology::Triangles);
}

MeshRenderer* ArrowRendererView::CreateArrowEdgeMeshRenderer(const ArrowModel& model) {
    const ModelGeometry* geometry = FindGeometry(model);
    if (!geometry) return nullptr;
    const std::vector<int32_t> edges = OutlineEdges(geometry->Indices());
    if (edges.empty()) return nullptr;
    return CreateCopy(*geometry, fmt::format("ArrowEdgeShape_{}", model.Index()), edges, MeshTopology::Lines);
}

// Needs a geometry with vertices, which FindGeometry ensures, and a renderer to take the material
// from. The copy has its own mesh, so later rebuilds of the arrow leave it unchanged.
MeshRenderer* ArrowRendererView::CreateCopy(const ModelGeometry& geometry, std::string name,
                                            std::span<const int32_t> indices, MeshTopology topology) {
    const Vec2 center = BoundsOf(geometry.Verts()).Center();
    std::vector<Vec2> verts;
    std::vector<Color> colors;
    // Vertices are stored relative to the middle of the shape and the node is moved there, so the
    // copy covers the arrow while turning and scaling about its own centre.
    for (const Vec2& vertex : geometry.Verts()) verts.push_back(vertex - center);
    for (const Color& color : geometry.Colors()) colors.push_back(color.WithAlpha(0));

    const MeshPtr mesh = Mesh::Create(name);
    mesh->SetVertices(verts);
    mesh->SetColors(colors);
    mesh->SetIndices(indices, topology);

    Node* const node = Node::Create(std::move(name), GetNode());
    node->SetLocalPosition(center);
    auto* const copy = node->AddComponent<MeshRenderer>();
    copy->SetMesh(mesh);
    copy->SetSharedMaterial(_renderer->SharedMaterial());
    return copy;
}

}  // namespace veltrix::board_view
