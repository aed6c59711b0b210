#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Namespace.h"

namespace veltrix::board_view {

/// The triangles of one arrow. Refilling it allocates nothing once it has grown.
class ModelGeometry {
public:
    /// Room for an ordinary arrow, so that building one rarely grows its lists.
    static constexpr size_t kDefaultVertCount = 310;
    static constexpr size_t kDefaultIndexCount = 800;

    ModelGeometry() {
        _verts.reserve(kDefaultVertCount);
        _colors.reserve(kDefaultVertCount);
        _indices.reserve(kDefaultIndexCount);
    }

    std::span<const Vec2> Verts() const { return _verts; }
    std::span<const Color> Colors() const { return _colors; }
    std::span<const int32_t> Indices() const { return _indices; }
    int VertCount() const { return static_cast<int>(_verts.size()); }
    int IndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(Vec2 position, Color color) {
        _verts.push_back(position);
        _colors.push_back(color);
    }

    void AddTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }

    /// Joins the last two pairs of vertices into a quad.
    void JoinLastPairs() {
        const int first = VertCount() - 4;
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 1, first + 3);
    }

    void Truncate(int vertCount, int indexCount) {
        _verts.resize(vertCount);
        _colors.resize(vertCount);
        _indices.resize(indexCount);
    }

    void Clear() { Truncate(0, 0); }

    /// Copies another's triangles. A list too short doubles, as an arrow that grows a little each frame would
    /// otherwise move its lists each time.
    void Assign(const ModelGeometry& other) {
        AssignGrowing(_verts, other._verts);
        AssignGrowing(_colors, other._colors);
        AssignGrowing(_indices, other._indices);
    }

private:
    template <class T>
    static void AssignGrowing(std::vector<T>& to, const std::vector<T>& from) {
        if (from.size() > to.capacity()) to.reserve(std::max(from.size(), 2 * to.capacity()));
        to.assign(from.begin(), from.end());
    }

    std::vector<Vec2> _verts;
    std::vector<Color> _colors;
    std::vector<int32_t> _indices;
};

}  // namespace veltrix::board_view
