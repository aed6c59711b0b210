#include "board_view/arrows/mesh/JoinedGeometry.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace veltrix::board_view {

namespace {

template <class T>
void EnsureArraySize(std::vector<T>& buffer, size_t needed, std::string_view name) {
    if (buffer.size() >= needed) return;
    buffer.resize(std::max(needed, 2 * buffer.size()));
    Log::Warning(fmt::format("[ArrowRendererView] {} growing to {}", name, buffer.size()));
}

}  // namespace

void JoinedGeometry::Begin(size_t vertCount, size_t indexCount) {
    EnsureArraySize(_verts, vertCount, "Mesh Verts");
    EnsureArraySize(_colors, vertCount, "Mesh Colors");
    EnsureArraySize(_indices, indexCount, "Mesh Indices");
    _vertCount = 0;
    _indexCount = 0;
}

void JoinedGeometry::Append(const ModelGeometry& geometry) {
    std::ranges::copy(geometry.Verts(), _verts.begin() + _vertCount);
    std::ranges::copy(geometry.Colors(), _colors.begin() + _vertCount);
    std::ranges::transform(geometry.Indices(), _indices.begin() + _indexCount,
                           [base = _vertCount](int32_t index) { return base + index; });
    _vertCount += geometry.VertCount();
    _indexCount += geometry.IndexCount();
}

void JoinedGeometry::UploadTo(Mesh& mesh) const {
    mesh.SetVertices(std::span(_verts).first(_vertCount));
    mesh.SetColors(std::span(_colors).first(_vertCount));
    mesh.SetIndices(std::span(_indices).first(_indexCount));
}

}  // namespace veltrix::board_view
