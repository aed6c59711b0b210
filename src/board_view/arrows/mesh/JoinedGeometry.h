#pragma once

#include "board_view/arrows/mesh/ModelGeometry.h"
#include "engine/render/Mesh.h"

namespace veltrix::board_view {

/// Where one arrow lies in the joined mesh. Its unused indices make empty triangles.
struct MeshSlot {
    int32_t firstVert = 0;
    int32_t vertRoom = 0;
    int32_t firstIndex = 0;
    int32_t indexRoom = 0;

    /// Room for the counts and a quarter more, since an arrow's outline changes as it flies.
    static MeshSlot Around(int32_t firstVert, int32_t firstIndex, int32_t vertCount, int32_t indexCount);
};

/// The buffers in which all arrows' triangles are joined. They only grow, and say so when they do.
class JoinedGeometry {
public:
    static constexpr size_t kDefaultMeshVertCount = 23'000;
    static constexpr size_t kDefaultMeshIndexCount = 57'000;

    JoinedGeometry();

    /// Empties it, with room for all that will be appended.
    void Begin(size_t vertCount, size_t indexCount);
    /// Fills the slot, which begins where the last one ended.
    void Append(const ModelGeometry& geometry, const MeshSlot& slot);
    void UploadTo(Mesh& mesh) const;

private:
    // Room for the default counts is kept but not filled: a first level needs a few hundred of them, and filled
    // room would be resident from the start.
    std::vector<Vec2> _verts;
    std::vector<Color> _colors;
    std::vector<int32_t> _indices;
    int32_t _vertCount = 0;
    int32_t _indexCount = 0;
};

}  // namespace veltrix::board_view
