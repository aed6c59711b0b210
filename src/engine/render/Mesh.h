#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace veltrix::engine {

enum class MeshTopology { Triangles, Lines };

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Geometry that stays on the GPU until it changes. Both faces are drawn. Refilling it allocates nothing.
class Mesh {
public:
    static MeshPtr Create(std::string name = {});

    const std::string& Name() const { return _name; }

    void Clear();
    void SetVertices(std::span<const Vec2> vertices);
    /// Vertices without a UV get (0, 0).
    void SetUvs(std::span<const Vec2> uvs);
    /// Vertices without a colour are white. Components are clamped to 0..1 when drawn.
    void SetColors(std::span<const Color> colors);
    /// Throws `std::out_of_range` when an index names no vertex, so set the vertices first.
    void SetIndices(std::span<const int32_t> indices, MeshTopology topology = MeshTopology::Triangles);

    /// Overwrite a part in place, so that a mesh of many pieces costs only what changed. The counts stay; a write
    /// beyond them throws `std::out_of_range`. The bounds grow to take in what is written, and shrink only at the
    /// next `SetVertices`.
    void WriteVertices(size_t first, std::span<const Vec2> vertices, std::span<const Color> colors);
    /// Each index must name one of the vertices.
    void WriteIndices(size_t first, std::span<const int32_t> indices);

    std::span<const Vec2> Vertices() const { return _vertices; }
    std::span<const Vec2> Uvs() const { return _uvs; }
    std::span<const Color> Colors() const { return _colors; }
    std::span<const int32_t> Indices() const { return _indices; }
    MeshTopology Topology() const { return _topology; }

    /// A box around the vertices; always up to date, and tight after `SetVertices`.
    const Rect& GetBounds() const { return _bounds; }
    /// False without indices, or when fewer vertices were set after them than they need.
    bool IsDrawable() const { return !_indices.empty() && _verticesNeeded <= _vertices.size(); }
    /// Grows with every change.
    uint32_t Version() const { return _version; }

private:
    std::string _name;
    std::vector<Vec2> _vertices;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<int32_t> _indices;
    MeshTopology _topology = MeshTopology::Triangles;
    Rect _bounds;
    size_t _verticesNeeded = 0;
    uint32_t _version = 1;
};

}  // namespace veltrix::engine
