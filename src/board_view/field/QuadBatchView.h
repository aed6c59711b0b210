#pragma once

#include <array>

#include "board_view/RenderViewBase.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace veltrix::board_view {

/// Draws any number of plain quads as one mesh, which is filled anew at most once a frame.
class QuadBatchView : public RenderViewBase {
public:
    const Mesh& GetMesh() const { return *_mesh; }

protected:
    QuadBatchView(std::string meshName, MaterialPtr material, int sortingOrder);

    void Awake() override;
    void RequestRebuild() { _rebuildRequested = true; }
    void Rebuild();
    /// What a requested rebuild does; a view whose quads keep their places may rewrite only the changed ones.
    virtual void Refresh() { Rebuild(); }

    /// Calls `AddQuad` for everything that shows.
    virtual void BuildQuads() = 0;
    /// The corners take the UVs (0, 0), (1, 0), (0, 1) and (1, 1).
    void AddQuad(const std::array<Vec2, 4>& corners, Color color);
    /// Replaces quad `index` of the last rebuild.
    void WriteQuad(size_t index, const std::array<Vec2, 4>& corners, Color color);
    size_t QuadCount() const { return _quadCount; }

private:
    void LateUpdate() override;

    MeshPtr _mesh;
    MaterialPtr _material;
    int _sortingOrder;
    bool _rebuildRequested = false;
    /// These only grow; the first `_quadCount` quads are in use.
    std::vector<Vec2> _vertices;
    std::vector<Color> _colors;
    std::vector<Vec2> _uvs;
    std::vector<int32_t> _indices;
    size_t _quadCount = 0;
};

}  // namespace veltrix::board_view
