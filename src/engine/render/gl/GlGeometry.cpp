/*
 * Copies vertices and indices into GL buffers and issues the indexed draw calls, for a recording's
 * triangles and for meshes that keep buffers of their own. For a partial redraw, the upload first
 * drops triangles whose bounds miss the area, then tests whether the rest pair up into rectangles
 * that cover pixels whole, which lets the device do without multisampling. Each recorded command
 * gets one range in the index buffer, in command order, so a draw finds its range by the command's
 * index and needs the upload of the same recording before it. A mesh is uploaded again only when
 * its version differs from the one last drawn.
 */
#include "engine/render/gl/GlGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/gl/GlProgram.h"

namespace veltrix::engine::gl {
namespace {

// The index buffer binding belongs to the bound vertex array, so the caller must bind its own
// array before filling one.
template <class Range>
void Fill(GLenum kind, GlBuffer& buffer, const Range& items) {
    glBindBuffer(kind, buffer.Name());
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(*items.data())), items.data(), GL_DYNAMIC_DRAW);
}

/// Whether the two triangles, in pixels, are the halves of an upright rectangle that covers the area's pixels either
/// whole or not at all, and shade alike on both sides of the diagonal they share.
bool AreWholePixelHalves(const Recording& recording, const uint32_t* first, const uint32_t* second,
                         const Affine& toPixel, const PixelBox& area) {
    std::array<uint32_t, 4> corners{};
    // Slots 0 and 1 take the shared corners, slot 2 the first triangle's own and slot 3 the
    // second's. Indices 0, 1, 2 and 2, 3, 0 give 0, 2, 1, 3.
    int shared = 0, own = 2;
    for (int i = 0; i < 3; ++i) {
        const bool isShared = std::find(second, second + 3, first[i]) != second + 3;
        if (isShared && shared < 2) corners[shared++] = first[i];
        if (!isShared && own < 3) corners[own++] = first[i];
    }
    for (int i = 0; i < 3; ++i) {
        if (std::find(first, first + 3, second[i]) == first + 3) corners[3] = second[i];
    }
    // Three shared corners leave `own` at 2, and a single one leaves `shared` at 1, so neither
    // passes.
    if (shared != 2 || own != 3 || corners[3] == corners[2]) return false;

    std::array<Vec2, 4> pixel;
    std::array<const PackedVertex*, 4> vertex{};
    for (int i = 0; i < 4; ++i) {
        vertex[i] = &recording.vertices[corners[i]];
        pixel[i] = toPixel.Point({vertex[i]->position[0], vertex[i]->position[1]});
    }
    // The shared corners and the other two are each a diagonal: apart on both axes, on the same two lines.
    const Vec2 low = glm::min(pixel[0], pixel[1]), high = glm::max(pixel[0], pixel[1]);
    if (low.x == high.x || low.y == high.y) return false;
    if (glm::min(pixel[2], pixel[3]) != low || glm::max(pixel[2], pixel[3]) != high) return false;
    // With equal bounds, corner 2 may still lie on corner 0 or on corner 1. For a diagonal from
    // (0, 0) to (4, 2) it has to be (4, 0) or (0, 2), which matches corner 0 on exactly one axis.
    if ((pixel[2].x == pixel[0].x) == (pixel[2].y == pixel[0].y)) return false;
    // A side that crosses the area off a pixel edge would cover the pixels beside it in part.
    const auto isClear = [](float side, int from, int to) {
        // For an area from 10 to 20, sides at 9.5 and 12 pass, but 12.5 does not.
        return side <= from || side >= to || side == std::floor(side);
    };
    if (!isClear(low.x, area.left, area.right) || !isClear(high.x, area.left, area.right) ||
        !isClear(low.y, area.bottom, area.top) || !isClear(high.y, area.bottom, area.top)) {
        return false;
    }
    // On the diagonal a pixel's samples fall to both halves, which must then give it one colour.
    const auto isAffine = [&](float(PackedVertex::* field)[2]) {
        for (int i = 0; i < 2; ++i) {
            // Values that run evenly over a rectangle have equal sums at the ends of both
            // diagonals. The comparison is exact, so a rounding difference merely refuses the
            // pair.
            if ((vertex[0]->*field)[i] + (vertex[1]->*field)[i] != (vertex[2]->*field)[i] + (vertex[3]->*field)[i]) {
                return false;
            }
        }
        return true;
    };
    const auto channels = [&](int i) {
        const Color32 color = vertex[i]->color;
        return glm::ivec4(color.r, color.g, color.b, color.a);
    };
    const auto isSameStyle = [&](const PackedVertex* other) {
        return std::memcmp(&other->style, &vertex[0]->style, sizeof(other->style)) == 0;
    };
    return isAffine(&PackedVertex::uv) && isAffine(&PackedVertex::local) &&
           channels(0) + channels(1) == channels(2) + channels(3) &&
           std::all_of(vertex.begin() + 1, vertex.end(), isSameStyle);
}

// Reads from the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertices are filled first.
// Only colours are normalized, 255 becoming 1.0; other bytes reach the shader as their plain
// values.
template <class Vertex>
void Point(GlProgram::Attribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, attribute == GlProgram::VertexColor, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

void StreamedGeometry::Upload(const Recording& recording, const PixelBox& area, bool isWhole) {
    _taken.clear();
    _takenIndices.clear();
    // A whole upload skips the pair test and never claims whole pixels. In a partial one, a single
    // failing command settles the answer for all.
    _areWholePixels = !isWhole;
    for (const DrawCommand& command : recording.commands) {
        const bool hasTriangles = command.kind == DrawCommand::Kind::Triangles;
        if (isWhole || !hasTriangles) {
            // Commands without triangles still get an entry, an empty one, to keep `_taken` in
            // step with the commands.
            _taken.push_back({command.firstIndex, hasTriangles ? command.indexCount : 0});
            continue;
        }
        // A small area, such as a clock's digits, meets few of them, and the driver would set up every one.
        const auto first = static_cast<uint32_t>(_takenIndices.size());
        const uint32_t end = command.firstIndex + command.indexCount;
        for (uint32_t index = command.firstIndex; index + 2 < end; index += 3) {
            Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (uint32_t corner = index; corner < index + 3; ++corner) {
                const float* position = recording.vertices[recording.indices[corner]].position;
                const Vec2 pixel = command.meshToPixel.Point({position[0], position[1]});
                low = glm::min(low, pixel);
                high = glm::max(high, pixel);
            }
            // Samples lie inside pixels, so a triangle that only touches the area's edge covers none of them.
            if (high.x <= area.left || low.x >= area.right || high.y <= area.bottom || low.y >= area.top) continue;
            // Vertices are uploaded in full, so the copied indices stay valid, and their order
            // keeps overlapping triangles blending as recorded.
            _takenIndices.insert(_takenIndices.end(), &recording.indices[index], &recording.indices[index] + 3);
        }
        _taken.push_back({first, static_cast<uint32_t>(_takenIndices.size()) - first});
        // Six indices make a pair. Both halves of an upright rectangle have the same bounds, so
        // the test above keeps or drops them together.
        if (_taken.back().count % 6 != 0) _areWholePixels = false;
        for (uint32_t pair = first; _areWholePixels && pair < _takenIndices.size(); pair += 6) {
            _areWholePixels = AreWholePixelHalves(recording, &_takenIndices[pair], &_takenIndices[pair + 3],
                                                  command.meshToPixel, area);
        }
    }

    using V = PackedVertex;
    glBindVertexArray(_array.Name());
    Fill(GL_ARRAY_BUFFER, _vertices, recording.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, isWhole ? recording.indices : _takenIndices);
    Point<V>(GlProgram::Position, 2, GL_FLOAT, offsetof(V, position));
    Point<V>(GlProgram::Uv, 2, GL_FLOAT, offsetof(V, uv));
    Point<V>(GlProgram::Local, 2, GL_FLOAT, offsetof(V, local));
    Point<V>(GlProgram::VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(V, color));
    Point<V>(GlProgram::Flags, 4, GL_UNSIGNED_BYTE, offsetof(V, style));
    Point<V>(GlProgram::Parameters, 4, GL_FLOAT, offsetof(V, style.parameters));
    Point<V>(GlProgram::Radii, 4, GL_FLOAT, offsetof(V, style.radii));
}

void StreamedGeometry::Draw(size_t command) {
    const Taken& taken = _taken[command];
    glBindVertexArray(_array.Name());
    // The offset is in bytes: a range that starts at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(taken.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(taken.first * sizeof(uint32_t)));
}

void UploadedMesh::Draw(const DrawCommand& command) {
    const Mesh& mesh = *command.mesh;
    if (!mesh.IsDrawable()) return;
    glBindVertexArray(_array.Name());
    // `Upload` fills and describes the vertex array bound just above. A mesh that is not drawable
    // returns earlier, leaving its new version to be noticed later.
    if (std::exchange(_version, mesh.Version()) != mesh.Version()) Upload(mesh);

    const Texture* texture = command.textures[0].get();
    // No array is enabled for the flags, so this one value serves every vertex. It is context
    // state rather than part of the vertex array, hence set for each draw.
    glVertexAttrib4f(GlProgram::Flags, texture ? 0 : PackedVertex::kNoTexture, PackedVertex::Plain,
                     command.isMeshAdditive, texture && !texture->IsPremultiplied());
    glDrawElements(mesh.Topology() == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES,
                   static_cast<GLsizei>(mesh.Indices().size()), GL_UNSIGNED_INT, nullptr);
}

void UploadedMesh::Upload(const Mesh& mesh) {
    const auto positions = mesh.Vertices();
    const auto uvs = mesh.Uvs();
    const auto colors = mesh.Colors();
    _interleaved.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        // Missing UVs become zero and missing colours the default `Color`, so either list may be
        // shorter than the positions.
        _interleaved[i] = {positions[i], i < uvs.size() ? uvs[i] : Vec2(0), i < colors.size() ? colors[i] : Color()};
    }

    using V = MeshVertex;
    Fill(GL_ARRAY_BUFFER, _vertices, _interleaved);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.Indices());
    Point<V>(GlProgram::Position, 2, GL_FLOAT, offsetof(V, position));
    Point<V>(GlProgram::Uv, 2, GL_FLOAT, offsetof(V, uv));
    // A mesh vertex has no local coordinates of its own, so its position is read for both.
    Point<V>(GlProgram::Local, 2, GL_FLOAT, offsetof(V, position));
    Point<V>(GlProgram::VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(V, color));
}

}  // namespace veltrix::engine::gl
