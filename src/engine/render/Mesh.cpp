/*
 * Fills a mesh's arrays, keeps a box around its vertices and raises the version with each change,
 * which lets recordings that stamped an older version differ. Indices are checked against the
 * vertices present at that moment, so vertices go in first. The checks precede the copying: a call
 * that throws `std::out_of_range` leaves the mesh and its version as they were.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace veltrix::engine {

MeshPtr Mesh::Create(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->_name = std::move(name);
    return mesh;
}

// The vectors keep their capacity for the next filling. The version counts on instead of starting
// over, so the emptied mesh isn't taken for an earlier state; name and topology stay.
void Mesh::Clear() {
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _indices.clear();
    _bounds = {};
    _verticesNeeded = 0;
    ++_version;
}

void Mesh::SetVertices(std::span<const Vec2> vertices) {
    _vertices.assign(vertices.begin(), vertices.end());
    // Starting from the first vertex rather than zero keeps the origin out of the box of a mesh
    // that lies far from it.
    Vec2 min = vertices.empty() ? Vec2(0) : vertices.front();
    Vec2 max = min;
    for (const Vec2& vertex : vertices) {
        if (vertex.x < min.x) min.x = vertex.x;
        if (vertex.x > max.x) max.x = vertex.x;
        if (vertex.y < min.y) min.y = vertex.y;
        if (vertex.y > max.y) max.y = vertex.y;
    }
    _bounds = Rect::FromMinMax(min, max);
    ++_version;
}

void Mesh::WriteVertices(size_t first, std::span<const Vec2> vertices, std::span<const Color> colors) {
    // Colours have their own count: writing even one to a mesh without colours throws.
    if (first + vertices.size() > _vertices.size() || first + colors.size() > _colors.size()) {
        throw std::out_of_range(fmt::format("A write to mesh '{}' is beyond its vertices", _name));
    }
    std::ranges::copy(vertices, _vertices.begin() + static_cast<ptrdiff_t>(first));
    std::ranges::copy(colors, _colors.begin() + static_cast<ptrdiff_t>(first));
    if (!vertices.empty()) {
        // Starts from the old box: with a right edge at 10, a vertex written at 12 moves it to 12,
        // one at 4 leaves it.
        Vec2 min = _bounds.Min();
        Vec2 max = _bounds.Max();
        for (const Vec2& vertex : vertices) {
            min = glm::min(min, vertex);
            max = glm::max(max, vertex);
        }
        _bounds = Rect::FromMinMax(min, max);
    }
    ++_version;
}

void Mesh::WriteIndices(size_t first, std::span<const int32_t> indices) {
    if (first + indices.size() > _indices.size()) {
        throw std::out_of_range(fmt::format("A write to mesh '{}' is beyond its indices", _name));
    }
    for (const int32_t index : indices) {
        // The cast lets one comparison catch negative indices too.
        if (static_cast<uint32_t>(index) >= _vertices.size()) {
            throw std::out_of_range(
                fmt::format("An index of mesh '{}' is beyond its {} vertices", _name, _vertices.size()));
        }
    }
    std::ranges::copy(indices, _indices.begin() + static_cast<ptrdiff_t>(first));
    ++_version;
}

void Mesh::SetUvs(std::span<const Vec2> uvs) {
    _uvs.assign(uvs.begin(), uvs.end());
    ++_version;
}

void Mesh::SetColors(std::span<const Color> colors) {
    _colors.assign(colors.begin(), colors.end());
    ++_version;
}

void Mesh::SetIndices(std::span<const int32_t> indices, MeshTopology topology) {
    // One more than the highest index: 0, 2, 1 need 3 vertices. No indices need none, so an empty
    // span passes even on an empty mesh.
    size_t needed = 0;
    for (const int32_t index : indices) {
        // A negative index becomes a huge one.
        const size_t count = size_t{static_cast<uint32_t>(index)} + 1;
        if (count > needed) needed = count;
    }
    if (needed > _vertices.size()) {
        throw std::out_of_range(
            fmt::format("An index of mesh '{}' is beyond its {} vertices", _name, _vertices.size()));
    }
    _indices.assign(indices.begin(), indices.end());
    _topology = topology;
    _verticesNeeded = needed;
    ++_version;
}

}  // namespace veltrix::engine
