/*
 * Simplifies a polyline and turns it into meshes: a continuous textured strip, and a finely
 * divided surface for an emitter. `Set` must come first, since both builders read the line it
 * stores. They also share the vertex and triangle buffers, which each clears before filling.
 * Breaks in the line stay open in both meshes.
 */
#include "board_view/links/ArcPath.h"

#include <limits>

namespace veltrix::board_view {

namespace {

constexpr float kMaxMiterScale = 3;
/// Points of the path closer than this are one.
constexpr float kPathPointEpsilon = 1e-4f;
// The smallest positive float, so comparing with it in effect only rules out zero and negative
// lengths.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr float kStraightCross = 1e-4f;
constexpr float kStarsMeshStep = 0.25f;

}  // namespace

// Drops repeated points and merges straight runs: (0, 0), (1, 0), (2, 0), (2, 1) becomes (0, 0),
// (2, 0), (2, 1). A point at a break is kept even if it repeats the one before, as it starts a new
// stretch.
void ArcPath::Set(const Polyline& way) {
    _line.Clear();
    for (int i = 0; i < way.Count(); ++i) {
        const Vec2 point = way.points[i];
        if (i == 0 || way.HasBreakAt(i)) {
            _line.Append(point, i > 0);
        } else if (SquareLength(point - _line.points.back()) < kPathPointEpsilon * kPathPointEpsilon) {
            continue;
        } else if (ContinuesStraightTo(point)) {
            _line.points.back() = point;
        } else {
            _line.Append(point);
        }
    }
}

bool ArcPath::ContinuesStraightTo(Vec2 point) const {
    const int last = _line.Count() - 1;
    // A direction needs two joined points, so the second point of a stretch is never merged away.
    if (last < 1 || _line.HasBreakAt(last)) return false;
    const Vec2 incoming = _line.points[last] - _line.points[last - 1];
    const Vec2 outgoing = point - _line.points[last];
    // The cross product is also near 0 when the path doubles back; the positive dot product keeps
    // that turning point.
    return std::abs(Cross(incoming, outgoing)) < kStraightCross && glm::dot(incoming, outgoing) > 0;
}

// Gives the direction from the path's middle to the strip's edge at a point. It is longer than 1
// at a mitred corner, so that the strip keeps its width on both steps.
Vec2 ArcPath::StripSide(int index, float width) const {
    const auto drawnLength = [this](int step) {
        // Steps beyond either end or across a break count as 0, which makes the point an end of
        // its stretch.
        return step > 0 && step < _line.Count() && !_line.HasBreakAt(step) ? _line.StepLength(step) : 0;
    };
    const float inLength = drawnLength(index);
    const float outLength = drawnLength(index + 1);
    if (outLength <= 0) return LeftNormal(inLength > 0 ? _line.StepDirection(index) : Vec2(1, 0));
    const Vec2 outgoing = _line.StepDirection(index + 1);
    if (inLength <= 0) return LeftNormal(outgoing);

    const Vec2 tangent = Normalized(_line.StepDirection(index) + outgoing);
    // A path that turns straight back has no bisector, so the outgoing step decides.
    if (tangent == Vec2(0)) return LeftNormal(outgoing);
    // A mitre on a step shorter than the strip is wide would fold the strip over.
    if (width > std::min(inLength, outLength)) return LeftNormal(tangent);
    // The dot product is the cosine of half the turn: a right angle gives 0.707 and a side 1.414
    // long. The limit stops sharper turns at 3.
    return LeftNormal(tangent) / std::max(glm::dot(outgoing, tangent), 1 / kMaxMiterScale);
}

// Needs at least two pairs in `_vertices`; with six vertices it joins 2, 3, 4 and 5.
void ArcPath::JoinLastPairs() {
    const int first = static_cast<int>(_vertices.size()) - 4;
    _triangles.insert(_triangles.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

bool ArcPath::BuildStrip(float width, Color color, Mesh& mesh) {
    mesh.Clear();
    const float total = _line.Length();
    // The mesh is already empty here, so a path without length leaves no old strip behind, and
    // `total` can divide below.
    if (total <= kEpsilon) return false;
    _vertices.clear();
    _uvs.clear();
    _triangles.clear();

    float walked = 0;
    for (int i = 0; i < _line.Count(); ++i) {
        const bool isJoined = i > 0 && !_line.HasBreakAt(i);
        if (isJoined) walked += _line.StepLength(i);
        const Vec2 side = StripSide(i, width) * (width / 2);
        _vertices.insert(_vertices.end(), {_line.points[i] - side, _line.points[i] + side});
        // U follows the distance walked, not the point count: steps of 3 and 1 give 0, 0.75 and 1.
        _uvs.insert(_uvs.end(), {Vec2(walked / total, 0), Vec2(walked / total, 1)});
        if (isJoined) JoinLastPairs();
    }
    _colors.assign(_vertices.size(), color);
    mesh.SetVertices(_vertices);
    mesh.SetUvs(_uvs);
    mesh.SetColors(_colors);
    mesh.SetIndices(_triangles);
    return true;
}

void ArcPath::BuildEmitter(float width, Mesh& mesh) {
    if (width <= kEpsilon) return;
    _vertices.clear();
    _triangles.clear();
    // Dividing by this shrinks y by `width`, so scaling the mesh by (1, width) restores the path's
    // shape. The check above keeps the divisor from being 0.
    const Vec2 emitterScale(1, width);
    for (int i = 1; i < _line.Count(); ++i) {
        if (_line.HasBreakAt(i) || _line.StepLength(i) <= kEpsilon) continue;
        const Vec2 side = LeftNormal(_line.StepDirection(i)) * (width / 2);
        // No quad is longer than the mesh step: a length of 0.6 gives 3 quads of 0.2.
        const int quads = std::max(1, CeilToInt(_line.StepLength(i) / kStarsMeshStep));
        for (int edge = 0; edge <= quads; ++edge) {
            const Vec2 point =
                Lerp(_line.points[i - 1], _line.points[i], static_cast<float>(edge) / static_cast<float>(quads));
            _vertices.insert(_vertices.end(), {(point - side) / emitterScale, (point + side) / emitterScale});
            // The first pair of each step stays unjoined to the step before, so corners here have
            // no mitre.
            if (edge > 0) JoinLastPairs();
        }
    }
    mesh.SetVertices(_vertices);
    mesh.SetIndices(_triangles);
}

}  // namespace veltrix::board_view
