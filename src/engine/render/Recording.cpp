#include "engine/render/Recording.h"

#include <cstring>

namespace veltrix::engine {
namespace {

static_assert(sizeof(PackedVertex) == 64);

template <class T>
bool HaveSameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

PixelBox PixelBox::Intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

void Recording::Clear() {
    vertices.clear();
    indices.clear();
    properties.clear();
    commands.clear();
}

void Recording::StampVersions() {
    for (DrawCommand& command : commands) {
        for (int slot = 0; slot < command.textureCount; ++slot) {
            command.textureVersions[slot] = command.textures[slot]->Version();
        }
        if (command.mesh) command.meshVersion = command.mesh->Version();
    }
}

int Recording::DrawCallCount() const {
    return static_cast<int>(std::ranges::count_if(commands, [](const DrawCommand& command) {
        return command.kind == DrawCommand::Kind::Triangles || command.kind == DrawCommand::Kind::Mesh;
    }));
}

bool Recording::operator==(const Recording& other) const {
    return commands == other.commands && properties == other.properties && HaveSameBytes(vertices, other.vertices) &&
           HaveSameBytes(indices, other.indices);
}

}  // namespace veltrix::engine
