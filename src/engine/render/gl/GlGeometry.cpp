#include "engine/render/gl/GlGeometry.h"

#include <limits>

#include "engine/render/gl/GlProgram.h"

namespace veltrix::engine::gl {
namespace {

template <class Range>
void Fill(GLenum kind, GlBuffer& buffer, const Range& items) {
    glBindBuffer(kind, buffer.Name());
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(*items.data())), items.data(), GL_DYNAMIC_DRAW);
}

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
    for (const DrawCommand& command : recording.commands) {
        const bool hasTriangles = command.kind == DrawCommand::Kind::Triangles;
        if (isWhole || !hasTriangles) {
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
            _takenIndices.insert(_takenIndices.end(), &recording.indices[index], &recording.indices[index] + 3);
        }
        _taken.push_back({first, static_cast<uint32_t>(_takenIndices.size()) - first});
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
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(taken.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(taken.first * sizeof(uint32_t)));
}

void UploadedMesh::Draw(const DrawCommand& command) {
    const Mesh& mesh = *command.mesh;
    if (!mesh.IsDrawable()) return;
    glBindVertexArray(_array.Name());
    if (std::exchange(_version, mesh.Version()) != mesh.Version()) Upload(mesh);

    const Texture* texture = command.textures[0].get();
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
        _interleaved[i] = {positions[i], i < uvs.size() ? uvs[i] : Vec2(0), i < colors.size() ? colors[i] : Color()};
    }

    using V = MeshVertex;
    Fill(GL_ARRAY_BUFFER, _vertices, _interleaved);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.Indices());
    Point<V>(GlProgram::Position, 2, GL_FLOAT, offsetof(V, position));
    Point<V>(GlProgram::Uv, 2, GL_FLOAT, offsetof(V, uv));
    Point<V>(GlProgram::Local, 2, GL_FLOAT, offsetof(V, position));
    Point<V>(GlProgram::VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(V, color));
}

}  // namespace veltrix::engine::gl
