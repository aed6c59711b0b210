/*
 * Collects quads from a derived view into buffers and uploads them as one mesh. Requests made
 * during a frame are gathered into one `Refresh` in the late update, while `Rebuild` may also be
 * called directly. The buffers keep their largest size, so a steady batch allocates nothing here.
 */
#include "board_view/field/QuadBatchView.h"

#include <utility>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

QuadBatchView::QuadBatchView(std::string meshName, MaterialPtr material, int sortingOrder)
    : _mesh(Mesh::Create(std::move(meshName))), _material(std::move(material)), _sortingOrder(sortingOrder) {}

void QuadBatchView::Awake() {
    auto* renderer = GetNode()->AddComponent<MeshRenderer>();
    renderer->SetMesh(_mesh);
    renderer->SetSharedMaterial(_material);
    renderer->SetSortingOrder(_sortingOrder);
}

void QuadBatchView::LateUpdate() {
    // The flag falls before the refresh, so a request made while quads are being rewritten lasts
    // until the next frame.
    if (std::exchange(_rebuildRequested, false)) Refresh();
}

void QuadBatchView::Rebuild() {
    _rebuildRequested = false;
    _quadCount = 0;
    BuildQuads();

    _mesh->Clear();
    // The buffers may still hold quads of a larger batch: after 10 quads and then 3, only 12
    // vertices and 18 indices go out.
    _mesh->SetVertices(std::span(_vertices).first(_quadCount * 4));
    _mesh->SetUvs(std::span(_uvs).first(_quadCount * 4));
    _mesh->SetColors(std::span(_colors).first(_quadCount * 4));
    _mesh->SetIndices(std::span(_indices).first(_quadCount * 6));
}

void QuadBatchView::AddQuad(const std::array<Vec2, 4>& corners, Color color) {
    const size_t first = _quadCount++ * 4;
    // Quads are added in order, so `first` is either inside the buffers or exactly at their end.
    // The third quad starts at vertex 8 and has the indices 8, 9, 10, 10, 9, 11.
    if (first == _vertices.size()) {
        // UVs and indices depend only on a quad's place in the batch, so they are written once.
        const auto base = static_cast<int32_t>(first);
        _indices.insert(_indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        _uvs.insert(_uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        _vertices.resize(first + 4);
        _colors.resize(first + 4);
    }
    for (size_t i = 0; i < 4; ++i) {
        _vertices[first + i] = corners[i];
        _colors[first + i] = color;
    }
}

void QuadBatchView::WriteQuad(size_t index, const std::array<Vec2, 4>& corners, Color color) {
    const std::array colors{color, color, color, color};
    // Goes to the mesh alone; the buffers keep the old corners until `BuildQuads` fills them
    // again.
    _mesh->WriteVertices(index * 4, corners, colors);
}

}  // namespace veltrix::board_view
