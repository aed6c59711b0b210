/*
 * Builds a halo around an arrow from bands along its body, fans on the outside of its turns, and
 * either a round cap or a glow around its head at the front. The pieces gather in one shared
 * buffer, which is emptied at the start of a build and handed to the mesh at its end, so two
 * builds must not overlap. Brightness is left to U; V stays 0.
 */
#include "board_view/arrows/mesh/HintGlowGeometry.h"

#include <numeric>

#include "engine/scene/Engine.h"

namespace veltrix::board_view {

namespace {

constexpr float kFanStepDegrees = 30;
constexpr float kMinFanDegrees = 0.001f * kRadToDeg;

/// The triangles of the glow being built; all glows share the one.
struct GlowTriangles {
    std::vector<Vec2> verts;
    std::vector<Vec2> uvs;
    std::vector<int32_t> indices;

    // Clearing a vector keeps its capacity, so later glows can reuse the room.
    void Clear() {
        verts.clear();
        uvs.clear();
        indices.clear();
    }

    int AddVert(Vec2 position, float u) {
        verts.push_back(position);
        uvs.emplace_back(u, 0);
        return static_cast<int>(verts.size()) - 1;
    }

    // A and B are the two ends of the band. U changes only across it, from the inner edge to the
    // outer one.
    void AddBand(Vec2 innerA, Vec2 outerA, Vec2 innerB, Vec2 outerB, float innerU, float outerU) {
        const int first = AddVert(innerA, innerU);
        AddVert(outerA, outerU);
        AddVert(innerB, innerU);
        AddVert(outerB, outerU);
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }

    // `firstSpoke` carries the radius in its length, and a negative sweep turns clockwise. The rim
    // has `steps` + 1 points.
    void AddFan(Vec2 center, Vec2 firstSpoke, float sweepDegrees, int steps) {
        const int hub = AddVert(center, 0);
        AddVert(center + firstSpoke, 1);
        for (int i = 1; i <= steps; ++i) {
            const float angle = sweepDegrees * static_cast<float>(i) / static_cast<float>(steps);
            const int rim = AddVert(center + Rotated(firstSpoke, angle), 1);
            indices.insert(indices.end(), {hub, rim - 1, rim});
        }
    }

    void AddCap(Vec2 center, Vec2 outwards, float radius, int segments) {
        // Starts on the right of `outwards` and turns left through it, so the half circle bulges
        // that way.
        AddFan(center, -LeftNormal(outwards) * radius, 180, segments);
    }

    /// Closes the gap on the outer side of a turn.
    void AddCornerFan(Vec2 joint, Vec2 incoming, Vec2 outgoing, float radius) {
        // The sign tells the outer side: a left turn is positive and opens its gap on the right.
        // An exact reversal gives 0 and gets no fan.
        const float turn = Cross(incoming, outgoing);
        const float sweep = DeltaAngle(AngleOf(incoming), AngleOf(outgoing));
        if (std::abs(turn) < 1e-5f || std::abs(sweep) < kMinFanDegrees) return;
        // A turn measured through atan2 comes out a hair off, and 45° must still round as 1.5 does, to even.
        const float share = std::round(std::abs(sweep) / kFanStepDegrees * 1e4f) / 1e4f;
        // A turn of 90 degrees takes 3 steps; one of 10 rounds to 0 and is raised to 1.
        const int steps = std::max(RoundToInt(share), 1);
        AddFan(joint, LeftNormal(incoming) * (turn > 0 ? -radius : radius), sweep, steps);
    }
};

void AddBodyGlow(const HintGlowShape& shape, Vec2 end, GlowTriangles& glow) {
    const Polyline& path = shape.path;
    const float radius = shape.halfWidth + shape.glowWidth;
    for (int i = 1; i < path.Count(); ++i) {
        // A portal jump is no part of the body: a band across it would glow over the board between the mouths.
        if (path.HasBreakAt(i)) continue;
        const Vec2 from = path.points[i - 1];
        // The last step runs to the head's base, or to the shifted end, instead of the path's last
        // point.
        const Vec2 to = i == path.Count() - 1 ? end : path.points[i];
        const Vec2 direction = Normalized(to - from);
        const Vec2 side = LeftNormal(direction) * radius;
        // Two bands share the centre line, where U is 0, and reach the rim on either side.
        glow.AddBand(from, from + side, to, to + side, 0, 1);
        glow.AddBand(from, from - side, to, to - side, 0, 1);
        // After a jump there is no body before this step to turn from.
        if (i > 1 && !path.HasBreakAt(i - 1)) glow.AddCornerFan(from, path.StepDirection(i - 1), direction, radius);
    }
    glow.AddCap(path.points[0], -path.StepDirection(1), radius, shape.capSegments);
}

void AddHeadGlow(const HintGlowShape& shape, Vec2 base, Vec2 direction, GlowTriangles& glow) {
    const std::span<const Vec2> outline = shape.headOutline;
    const size_t count = outline.size();
    if (count < 3) return;
    const Vec2 center = std::accumulate(outline.begin(), outline.end(), Vec2(0)) / static_cast<float>(count);
    const float radius = shape.halfWidth + shape.glowWidth;
    // The head's edge is as bright as the body's.
    const float edgeU = radius > 1e-4f ? shape.halfWidth / radius : 0;
    // The nearest point of the arrow's axis, but never behind the head's base.
    const auto onAxis = [&](Vec2 point) {
        return base + direction * std::max(0.0f, glm::dot(direction, point - base));
    };

    for (size_t i = 0; i < count; ++i) {
        // Adding `count` first keeps the unsigned index from wrapping below 0.
        const Vec2 previous = outline[(i + count - 1) % count];
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % count];
        Vec2 outwards = LeftNormal(Normalized(to - from)) * shape.glowWidth;
        // The outline may run either way round, so the side that faces away from its mean point is
        // chosen.
        if (glm::dot((from + to) / 2.0f - center, outwards) < 0) outwards = -outwards;

        // The first band fills the head from the axis to its edge; the second carries the halo on
        // from there.
        glow.AddBand(onAxis(from), from, onAxis(to), to, 0, edgeU);
        glow.AddBand(from, from + outwards, to, to + outwards, edgeU, 1);
        glow.AddCornerFan(from, Normalized(from - previous), Normalized(to - from), shape.glowWidth);
    }
}

}  // namespace

void BuildHintGlowMesh(const HintGlowShape& shape, Mesh& mesh) {
    // Comes before the check, so that a path too short to draw leaves an empty mesh and not the
    // previous halo.
    mesh.Clear();
    if (shape.path.Count() < 2) return;
    auto& glow = Engine::State<GlowTriangles>();
    glow.Clear();

    const Vec2 direction = shape.path.StepDirection(shape.path.Count() - 1);
    const Vec2 end = shape.path.points.back() + direction * shape.headOffset;
    AddBodyGlow(shape, end, glow);
    if (shape.headOutline.empty()) {
        glow.AddCap(end, direction, shape.halfWidth + shape.glowWidth, shape.capSegments);
    } else {
        AddHeadGlow(shape, end, direction, glow);
    }

    mesh.SetVertices(glow.verts);
    mesh.SetUvs(glow.uvs);
    mesh.SetIndices(glow.indices);
}

}  // namespace veltrix::board_view
