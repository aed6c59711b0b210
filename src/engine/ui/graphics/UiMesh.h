#pragma once

#include <span>
#include <vector>

#include "engine/render/Paint.h"

namespace veltrix::engine {

/// The triangles of a graphic, in its node's space.
struct UiMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Null draws plain colour.
    TexturePtr texture;

    /// Keeps the texture.
    void Clear();
    /// Gives the vertex's index.
    uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Four vertices a quad, in order around it; each becomes the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuads(std::span<const Vertex> corners);
    void AddRect(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});
};

}  // namespace veltrix::engine
