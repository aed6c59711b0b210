/*
 * Packs the geometry of many arrows into one mesh. `Begin` makes room for the totals and resets
 * the counts, `Append` then writes each arrow into its slot, and `UploadTo` passes on what has
 * been filled. Slots should adjoin and be appended in rising order, because the last one sets the
 * counts.
 */
#include "board_view/arrows/mesh/JoinedGeometry.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace veltrix::board_view {

namespace {

// Buffers only grow, at least doubling their capacity, so that repeated small increases don't
// reallocate each time.
template <class T>
void EnsureArraySize(std::vector<T>& buffer, size_t needed, std::string_view name) {
    if (buffer.size() >= needed) return;
    if (needed > buffer.capacity()) {
        buffer.reserve(std::max(needed, 2 * buffer.capacity()));
        Log::Warning(fmt::format("[ArrowRendererView] {} growing to {}", name, buffer.capacity()));
    }
    // Only within the room kept: what no level has needed yet is never written, so it takes no memory.
    buffer.resize(needed);
}

template <class T>
std::vector<T> Reserved(size_t count) {
    std::vector<T> buffer;
    buffer.reserve(count);
    return buffer;
}

}  // namespace

JoinedGeometry::JoinedGeometry()
    : _verts(Reserved<Vec2>(kDefaultMeshVertCount)),
      _colors(Reserved<Color>(kDefaultMeshVertCount)),
      _indices(Reserved<int32_t>(kDefaultMeshIndexCount)) {}

void JoinedGeometry::Begin(size_t vertCount, size_t indexCount) {
    EnsureArraySize(_verts, vertCount, "Mesh Verts");
    EnsureArraySize(_colors, vertCount, "Mesh Colors");
    EnsureArraySize(_indices, indexCount, "Mesh Indices");
    _vertCount = 0;
    _indexCount = 0;
}

// Adds a quarter of spare room, rounded up, in whole triangles for the indices: 10 vertices get 13
// places, and 30 indices get 30 + 3 * 3 = 39.
MeshSlot MeshSlot::Around(int32_t firstVert, int32_t firstIndex, int32_t vertCount, int32_t indexCount) {
    if (vertCount == 0) return {firstVert, 0, firstIndex, 0};
    const int32_t spareTriangles = (indexCount / 3 + 3) / 4;
    return {firstVert, vertCount + (vertCount + 3) / 4, firstIndex, indexCount + 3 * spareTriangles};
}

// The geometry must fit its slot, as the copies don't check for room.
void JoinedGeometry::Append(const ModelGeometry& geometry, const MeshSlot& slot) {
    const auto verts = std::span(_verts).subspan(slot.firstVert, slot.vertRoom);
    const auto colors = std::span(_colors).subspan(slot.firstVert, slot.vertRoom);
    const auto indices = std::span(_indices).subspan(slot.firstIndex, slot.indexRoom);
    // Spare vertices repeat the first one, so that they leave the bounds alone.
    std::ranges::fill(std::ranges::copy(geometry.Verts(), verts.begin()).out, verts.end(),
                      geometry.VertCount() > 0 ? geometry.Verts().front() : Vec2(0));
    std::ranges::fill(std::ranges::copy(geometry.Colors(), colors.begin()).out, colors.end(), Color::Clear());
    // Indices count from the arrow's own first vertex, so they are moved by the slot's start.
    // Spare ones all name that same vertex, and such triangles have no area.
    std::ranges::fill(std::ranges::transform(geometry.Indices(), indices.begin(),
                                             [base = slot.firstVert](int32_t index) { return base + index; })
                          .out,
                      indices.end(), slot.firstVert);
    _vertCount = slot.firstVert + slot.vertRoom;
    _indexCount = slot.firstIndex + slot.indexRoom;
}

// The buffers may be longer than this build needs, so only the filled front is passed on.
void JoinedGeometry::UploadTo(Mesh& mesh) const {
    mesh.SetVertices(std::span(_verts).first(_vertCount));
    mesh.SetColors(std::span(_colors).first(_vertCount));
    mesh.SetIndices(std::span(_indices).first(_indexCount));
}

}  // namespace veltrix::board_view
