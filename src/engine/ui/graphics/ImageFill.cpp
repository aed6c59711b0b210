/*
 * Cuts quads down to the filled part of an image. Straight fills keep one side of a line, and
 * radial ones are put together from wedges between two lines through the centre. Both go through
 * `AddInside`, which clips each quad with `Cut` and lays the remaining polygon out as triangles.
 */
#include "engine/ui/graphics/ImageFill.h"

#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::engine {
namespace {

/// The side of a line that its normal points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

// Mixes the texture coordinates along with the position, so the picture stays in place under a cut
// instead of being squeezed.
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color.ToColor(), b.color.ToColor(), t)};
}

// Walks round the polygon, keeping corners on the right side and adding one where an edge crosses
// the line. A corner exactly on the line is kept once, as a depth of 0 makes no crossing. Depths
// of 3 and -1 put the new corner at 3 / 4 of the edge.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, const HalfPlane& keep) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - keep.point, keep.normal);
        const float toDepth = glm::dot(to.position - keep.point, keep.normal);
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth < 0) kept.push_back(Mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

void AddInside(UiMesh& mesh, std::span<const Vertex> quads, std::initializer_list<HalfPlane> region) {
    // Each run of four vertices is one quad, with its corners in order around it.
    for (size_t i = 0; i + 4 <= quads.size(); i += 4) {
        std::vector<Vertex> polygon(quads.begin() + i, quads.begin() + i + 4);
        for (const HalfPlane& side : region) polygon = Cut(polygon, side);
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vertex& corner : polygon) mesh.AddVertex(corner);
        // A fan from the first corner is enough, because cutting a convex quad leaves a convex
        // polygon. With fewer than three corners left, no triangle is added.
        for (uint32_t k = 2; k < polygon.size(); ++k) mesh.AddTriangle(first, first + k - 1, first + k);
    }
}

void AddSector(UiMesh& mesh, std::span<const Vertex> quads, const Rect& rect, const ImageFill& fill) {
    const float turn = fill.clockwise ? -1 : 1;
    // The origins are numbered in quarter turns: bottom is -90 degrees, right 0, top 90 and left
    // 180.
    const float start = -90 + 90 * static_cast<float>(fill.origin);
    const float sweep = 360 * fill.amount;
    // Angles are those of a square, stretched with the image.
    const auto side = [&](float swept, float inwards) {
        // Scaling the direction by the size makes 45 degrees point at the corner of any rectangle,
        // not just a square.
        const Vec2 edge = Rotated({1, 0}, start + turn * swept) * rect.Size();
        return HalfPlane{rect.Center(), Vec2(-edge.y, edge.x) * turn * inwards};
    };
    // Two half planes can only enclose less than half a turn.
    for (float from = 0; from < sweep; from += 90) {
        // Keeps what lies past the first edge and short of the second. An amount of 0.3 sweeps 108
        // degrees: one wedge from 0 to 90, another from 90 to 108.
        AddInside(mesh, quads, {side(from, 1), side(std::min(from + 90, sweep), -1)});
    }
}

}  // namespace

void AddFilledQuads(UiMesh& mesh, std::span<const Vertex> quads, const Rect& rect, const ImageFill& fill) {
    if (fill.method == FillMethod::None || fill.amount >= 1) return mesh.AddQuads(quads);
    if (fill.amount <= 0) return;
    if (fill.method == FillMethod::Radial) return AddSector(mesh, quads, rect, fill);

    const bool isHorizontal = fill.method == FillMethod::Horizontal;
    const bool fromFarEdge = fill.origin == (isHorizontal ? FillOrigin::Right : FillOrigin::Top);
    const Vec2 along = isHorizontal ? Vec2(1, 0) : Vec2(0, 1);
    // From the right at 0.25, in a rectangle from 0 to 200, the front is at 150 and the normal
    // keeps 150 to 200.
    const Vec2 front = rect.Min() + rect.Size() * (fromFarEdge ? 1 - fill.amount : fill.amount);
    AddInside(mesh, quads, {{front, fromFarEdge ? along : -along}});
}

}  // namespace veltrix::engine
