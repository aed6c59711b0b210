/*
 * Appends vertices and triangle indices to a graphic's mesh. Each addition goes behind what is
 * there, so earlier indices stay valid until the mesh is cleared.
 */
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

uint32_t UiMesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void UiMesh::AddQuads(std::span<const Vertex> corners) {
    // Indices count from the mesh's current end: with 8 vertices present, a quad adds 8, 9, 10 and
    // 10, 11, 8. Fewer than four corners left over are ignored.
    for (size_t i = 0; i + 4 <= corners.size(); i += 4) {
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin() + i, corners.begin() + i + 4);
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
}

void UiMesh::AddRect(const Rect& rect, Color32 color, const Rect& uv) {
    const Vertex corners[] = {{rect.Min(), uv.Min(), color},
                              {{rect.x, rect.Max().y}, {uv.x, uv.Max().y}, color},
                              {rect.Max(), uv.Max(), color},
                              {{rect.Max().x, rect.y}, {uv.Max().x, uv.y}, color}};
    AddQuads(corners);
}

}  // namespace veltrix::engine
