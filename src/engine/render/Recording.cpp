#include "engine/render/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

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

PixelBox PixelBox::Union(const PixelBox& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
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
            command.textureVersions[slot] = command.textures[slot]->RedrawVersion();
        }
        if (command.mesh) command.meshVersion = command.mesh->Version();
    }
}

int Recording::DrawCallCount() const {
    return static_cast<int>(std::ranges::count_if(commands, [](const DrawCommand& command) {
        return command.kind == DrawCommand::Kind::Triangles || command.kind == DrawCommand::Kind::Mesh;
    }));
}

std::optional<PixelBox> ChangedArea(const Recording& before, const Recording& after) {
    // Drawing in part is drawing all anew there, which starts from a cleared target.
    const bool clears = !after.commands.empty() && after.commands.front().kind == DrawCommand::Kind::Clear;
    if (!clears || before.commands != after.commands || before.properties != after.properties ||
        before.vertices.size() != after.vertices.size() || !HaveSameBytes(before.indices, after.indices)) {
        return std::nullopt;
    }
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const auto take = [&](const PackedVertex& vertex, const Affine& toPixel) {
        const Vec2 pixel = toPixel.Point({vertex.position[0], vertex.position[1]});
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    };
    const auto differs = [&](uint32_t index) {
        return std::memcmp(&before.vertices[index], &after.vertices[index], sizeof(PackedVertex)) != 0;
    };
    for (const DrawCommand& command : after.commands) {
        if (command.kind != DrawCommand::Kind::Triangles) continue;
        const uint32_t end = command.firstIndex + command.indexCount;
        for (uint32_t first = command.firstIndex; first + 2 < end; first += 3) {
            const std::span<const uint32_t, 3> triangle(&after.indices[first], 3);
            if (!std::ranges::any_of(triangle, differs)) continue;
            // Where the triangle was and where it is now.
            for (const uint32_t index : triangle) {
                take(before.vertices[index], command.meshToPixel);
                take(after.vertices[index], command.meshToPixel);
            }
        }
    }
    if (low.x > high.x) return PixelBox{};
    // A pixel that an edge merely touches changes too.
    return PixelBox{static_cast<int>(std::floor(low.x)) - 1, static_cast<int>(std::floor(low.y)) - 1,
                    static_cast<int>(std::ceil(high.x)) + 1, static_cast<int>(std::ceil(high.y)) + 1};
}

bool Recording::operator==(const Recording& other) const {
    return commands == other.commands && properties == other.properties && HaveSameBytes(vertices, other.vertices) &&
           HaveSameBytes(indices, other.indices);
}

}  // namespace veltrix::engine
