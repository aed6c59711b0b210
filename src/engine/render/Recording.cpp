/*
 * Compares two recordings of a target to find which pixels must be drawn again. `StampVersions`
 * has to run before the comparison, or new contents behind an unchanged texture or mesh pointer go
 * unnoticed. `ChangedAreas` gives up unless all but the vertices' values is equal, then gathers
 * boxes around the triangles that differ; `ChangedArea` joins them into one. No value means that
 * all must be drawn, an empty list or box that no triangle differs.
 */
#include "engine/render/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace veltrix::engine {
namespace {

/// Changes closer than this are drawn as one.
constexpr int kNearPixels = 16;
/// More changes than this are drawn as one: the device passes would cost more than the pixels between.
constexpr size_t kMostAreas = 4;

// The members add up to 64 bytes, so there is no padding, whose stray values would make equal
// vertices differ in `memcmp`.
static_assert(sizeof(PackedVertex) == 64);

template <class T>
bool HaveSameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector's `data()` may be null, which `memcmp` must not be given.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// Boxes that don't meet give an inverted one: [0, 10) and [20, 30) make [20, 10), which counts as
// empty.
PixelBox PixelBox::Intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
    // Without these checks, a default box would stretch the result to pixel (0, 0).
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

std::optional<std::vector<PixelBox>> ChangedAreas(const Recording& before, const Recording& after) {
    // Drawing in part is drawing all anew there, which starts from a cleared target.
    const bool clears = !after.commands.empty() && after.commands.front().kind == DrawCommand::Kind::Clear;
    // With equal commands and indices, triangle n is the same corners of the same command in both
    // recordings, so comparing vertices is enough.
    if (!clears || before.commands != after.commands || before.properties != after.properties ||
        before.vertices.size() != after.vertices.size() || !HaveSameBytes(before.indices, after.indices)) {
        return std::nullopt;
    }
    const auto differs = [&](uint32_t index) {
        return std::memcmp(&before.vertices[index], &after.vertices[index], sizeof(PackedVertex)) != 0;
    };
    std::vector<PixelBox> boxes;
    for (const DrawCommand& command : after.commands) {
        // Commands of other kinds hold no vertices here and already compared equal, a mesh's
        // version included.
        if (command.kind != DrawCommand::Kind::Triangles) continue;
        const uint32_t end = command.firstIndex + command.indexCount;
        for (uint32_t first = command.firstIndex; first + 2 < end; first += 3) {
            const std::span<const uint32_t, 3> triangle(&after.indices[first], 3);
            if (!std::ranges::any_of(triangle, differs)) continue;
            // Where the triangle was and where it is now.
            Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            // Takes in six points, three from each recording. If their x runs from 10.3 to 20.6,
            // the box goes from 9 to 22.
            for (const uint32_t index : triangle) {
                for (const Recording* recording : {&before, &after}) {
                    const float* position = recording->vertices[index].position;
                    const Vec2 pixel = command.meshToPixel.Point({position[0], position[1]});
                    low = glm::min(low, pixel);
                    high = glm::max(high, pixel);
                }
            }
            // A pixel that an edge merely touches changes too.
            PixelBox box{static_cast<int>(std::floor(low.x)) - 1, static_cast<int>(std::floor(low.y)) - 1,
                         static_cast<int>(std::ceil(high.x)) + 1, static_cast<int>(std::ceil(high.y)) + 1};
            // Boxes near each other are one: each costs the device passes of its own.
            for (bool grew = true; grew;) {
                // A grown box can reach one that was passed over before, so the search starts
                // again until nothing is near. Each round removes a box, so it ends.
                grew = false;
                for (auto other = boxes.begin(); other != boxes.end(); ++other) {
                    // Only one of the two is widened, so a gap of 15 pixels joins them and one of
                    // 16 does not.
                    const PixelBox near{other->left - kNearPixels, other->bottom - kNearPixels,
                                        other->right + kNearPixels, other->top + kNearPixels};
                    if (near.Intersection(box).IsEmpty()) continue;
                    box = box.Union(*other);
                    boxes.erase(other);
                    grew = true;
                    // Erasing invalidates the iterator, so the loop must be left here.
                    break;
                }
            }
            boxes.push_back(box);
        }
    }
    // Counted after merging: four boxes stay apart, five become one that also covers the unchanged
    // pixels between them.
    if (boxes.size() > kMostAreas) {
        PixelBox all;
        for (const PixelBox& box : boxes) all = all.Union(box);
        boxes = {all};
    }
    return boxes;
}

std::optional<PixelBox> ChangedArea(const Recording& before, const Recording& after) {
    const auto areas = ChangedAreas(before, after);
    if (!areas) return std::nullopt;
    PixelBox all;
    for (const PixelBox& box : *areas) all = all.Union(box);
    return all;
}

// Textures, meshes and shaders compare by pointer; changed contents show only through the stamped
// versions.
bool Recording::operator==(const Recording& other) const {
    return commands == other.commands && properties == other.properties && HaveSameBytes(vertices, other.vertices) &&
           HaveSameBytes(indices, other.indices);
}

}  // namespace veltrix::engine
