/*
 * Builds an arrow head's outline once in the head's own frame, then places it on the board for
 * each arrow. RebuildTemplate must run before the rest, since it fills the outline, its centre and
 * the measures that the others read. EmitGeometry turns the placed outline into a fan of
 * triangles, while FillBoundary gives the outline alone. Both go through Placement, so the mesh
 * and the boundary agree.
 */
#include "board_view/arrows/mesh/RoundedTriangleArrowHead.h"

#include <numeric>

#include "board_view/field/FieldPointsParameters.h"

namespace veltrix::board_view {

namespace {

struct Corner {
    Vec2 position;
    float radius;
};

// Adds the arc that touches both edges at the corner, from the edge to `previous` round to the
// edge to `next`. It adds segments + 1 points, both touching points included, and divides by
// `segments`, which must therefore be at least 1 for a rounded corner.
void AppendRoundedCorner(Vec2 previous, Corner corner, Vec2 next, int segments, std::vector<Vec2>& outline) {
    const Vec2 vertex = corner.position;
    if (corner.radius <= 0) return outline.push_back(vertex);

    const Vec2 toPrevious = Normalized(previous - vertex);
    const Vec2 toNext = Normalized(next - vertex);
    const float halfAngle = std::acos(Clamp(glm::dot(toPrevious, toNext), -1, 1)) / 2;
    const float shorterEdge = std::min(glm::distance(previous, vertex), glm::distance(next, vertex));
    float radius = corner.radius;
    // The arc touches each edge at radius / tan(halfAngle) from the vertex. A radius that would
    // put this at or past the end of the shorter edge shrinks until it falls at 0.999 of that
    // edge.
    if (radius / std::tan(halfAngle) >= shorterEdge) radius = std::tan(halfAngle) * 0.999f * shorterEdge;
    const float tangentDistance = radius / std::tan(halfAngle);

    // On a straight line the two directions cancel out and their sum has no direction to
    // normalise, so the normal stands in for the bisector.
    const Vec2 bisector = Coincide(toPrevious, -toNext) ? LeftNormal(toPrevious) : Normalized(toPrevious + toNext);
    const Vec2 center = vertex + radius / std::sin(halfAngle) * bisector;
    const float start = AngleOf(vertex + tangentDistance * toPrevious - center);
    const float sweep = DeltaAngle(start, AngleOf(vertex + tangentDistance * toNext - center));
    for (int i = 0; i <= segments; ++i) {
        outline.push_back(center +
                          Rotated({radius, 0}, start + sweep * static_cast<float>(i) / static_cast<float>(segments)));
    }
}

std::vector<Vec2> BuildBoundaryPoints(const std::vector<Corner>& corners, int segments) {
    std::vector<Vec2> outline;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        // Adding `count` before taking 1 keeps the unsigned index from wrapping: with 3 corners,
        // corner 0 follows corner 2.
        const Vec2 previous = corners[(i + count - 1) % count].position;
        AppendRoundedCorner(previous, corners[i], corners[(i + 1) % count].position, segments, outline);
    }
    return outline;
}

}  // namespace

void RoundedTriangleArrowHead::RebuildTemplate(FieldPointsParameters& fieldPoints, float thicknessScale,
                                               int roundSegments) {
    const auto toCells = [&](int points) {
        return fieldPoints.GetRelativeSize(static_cast<float>(points) * thicknessScale);
    };
    // The width has to be set before HalfWidth() is used below, which reads it.
    _headWidth = toCells(_proportions.widthPoints);
    _headLength = toCells(_proportions.lengthPoints);
    _headOffset = toCells(_proportions.offsetPoints);
    const float tailIndent = toCells(_proportions.tailIndentPoints);

    _headStandOut = _headLength + _headOffset;
    // Takes off the distance from the sharp tip at which its rounding begins, with HalfWidth() /
    // length as the tangent of half the tip's angle. Length 1, half-width 0.5 and radius 0.1 take
    // off 0.2.
    if (_proportions.tipCornerRadius > 0) _headStandOut -= _proportions.tipCornerRadius * _headLength / HalfWidth();

    // The corners run from the tip to the left base corner, the notch if there is one, and the
    // right base corner. Their radii are used as they are, being in cells already, so
    // `thicknessScale` does not change them.
    std::vector<Corner> corners{{{_headLength, 0}, _proportions.tipCornerRadius},
                                {{-tailIndent, HalfWidth()}, _proportions.baseCornerRadius}};
    if (tailIndent > 0) corners.push_back({{0, 0}, 0});
    corners.push_back({{-tailIndent, -HalfWidth()}, _proportions.baseCornerRadius});
    _headTemplate = BuildBoundaryPoints(corners, std::max(roundSegments, 1));

    // A notched head is not convex, and its mean might not see all of its outline.
    const Vec2 sum = std::accumulate(_headTemplate.begin(), _headTemplate.end(), Vec2(0));
    _headTemplateCenter = tailIndent > 0 ? Vec2(_headLength / 2, 0) : sum / static_cast<float>(_headTemplate.size());
}

Affine RoundedTriangleArrowHead::Placement(Vec2 end, Vec2 previous, const ArrowModel& model) const {
    // The vector's length carries the scale, so the head's width, length and offset all grow with
    // it. At scale 2, an offset of 0.1 puts the base's centre 0.2 past the end.
    const Vec2 forward = Normalized(end - previous) * (model.HeadScale() * model.scale * model.geometryScale);
    return {forward, LeftNormal(forward), end + forward * _headOffset};
}

void RoundedTriangleArrowHead::EmitGeometry(Vec2 end, Vec2 previous, const ArrowModel& model, Color color,
                                            ModelGeometry& geometry) const {
    const Affine placement = Placement(end, previous, model);
    const int center = geometry.VertCount();
    geometry.AddVert(placement.Point(_headTemplateCenter), color);
    for (const Vec2& point : _headTemplate) geometry.AddVert(placement.Point(point), color);

    const int count = static_cast<int>(_headTemplate.size());
    // The outline's points follow the centre, at center + 1 to center + count. The remainder
    // closes the fan: with 3 points, i = 3 joins the third back to the first. An empty template
    // gives no triangles.
    for (int i = 1; i <= count; ++i) geometry.AddTriangle(center, center + i % count + 1, center + i);
}

void RoundedTriangleArrowHead::FillBoundary(const ArrowModel& model, std::vector<Vec2>& outline) const {
    // Cleared before the checks, so that a head that is not shown leaves an empty outline rather
    // than the last one.
    outline.clear();
    const std::vector<Vec2>& points = model.Points();
    if (model.HeadScale() <= 0 || points.size() < 2) return;
    const Affine placement = Placement(points.back(), points[points.size() - 2], model);
    for (const Vec2& point : _headTemplate) outline.push_back(placement.Point(point));
}

}  // namespace veltrix::board_view
