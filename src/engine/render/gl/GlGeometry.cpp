#include "engine/render/gl/GlGeometry.h"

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

void StreamedGeometry::Upload(const Recording& recording) {
    using V = PackedVertex;
    glBindVertexArray(_array.Name());
    Fill(GL_ARRAY_BUFFER, _vertices, recording.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, recording.indices);
    Point<V>(GlProgram::Position, 2, GL_FLOAT, offsetof(V, position));
    Point<V>(GlProgram::Uv, 2, GL_FLOAT, offsetof(V, uv));
    Point<V>(GlProgram::Local, 2, GL_FLOAT, offsetof(V, local));
    Point<V>(GlProgram::VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(V, color));
    Point<V>(GlProgram::Flags, 4, GL_UNSIGNED_BYTE, offsetof(V, style));
    Point<V>(GlProgram::Parameters, 4, GL_FLOAT, offsetof(V, style.parameters));
    Point<V>(GlProgram::Radii, 4, GL_FLOAT, offsetof(V, style.radii));
}

void StreamedGeometry::Draw(const DrawCommand& command) {
    glBindVertexArray(_array.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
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
