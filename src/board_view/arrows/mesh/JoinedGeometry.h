#pragma once

#include "board_view/arrows/mesh/ModelGeometry.h"
#include "engine/render/Mesh.h"

namespace veltrix::board_view {

/// The buffers in which all arrows' triangles are joined. They only grow, and say so when they do.
class JoinedGeometry {
public:
    static constexpr size_t kDefaultMeshVertCount = 23'000;
    static constexpr size_t kDefaultMeshIndexCount = 57'000;

    /// Empties it, with room for all that will be appended.
    void Begin(size_t vertCount, size_t indexCount);
    void Append(const ModelGeometry& geometry);
    void UploadTo(Mesh& mesh) const;

private:
    std::vector<Vec2> _verts = std::vector<Vec2>(kDefaultMeshVertCount);
    std::vector<Color> _colors = std::vector<Color>(kDefaultMeshVertCount);
    std::vector<int32_t> _indices = std::vector<int32_t>(kDefaultMeshIndexCount);
    int32_t _vertCount = 0;
    int32_t _indexCount = 0;
};

}  // namespace veltrix::board_view
