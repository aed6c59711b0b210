/*
 * Finds how far an arrow's end must be pulled back from the portal discs around it, and cuts the
 * arrow's triangles at their edges. Collect comes first, as Inset and Clip read the centres and
 * radius it stores. Clip hands the piece to ClipToHalfPlane for one near disc after another, so
 * each cut works on what the last one left.
 */
#include "board_view/arrows/mesh/PortalMouths.h"

namespace veltrix::board_view {

// The radius is not transformed, so it must already be in the space that the transform leads to.
void PortalMouths::Collect(const ArrowModel& model, const Affine& transform, float radius) {
    _radius = radius;
    _centers.clear();
    model.CollectPortalJumpEnds(_centers);
    for (Vec2& center : _centers) center = transform.Point(center);
}

float PortalMouths::Inset(Vec2 end, Vec2 direction) const {
    const float squareRadius = _radius * _radius;
    float inset = 0;
    for (const Vec2& center : _centers) {
        const float squareDistance = SquareLength(end - center);
        const float along = glm::dot(direction, end - center);
        if (squareDistance >= squareRadius || along < 0) continue;
        const float squareAcross = std::max(0.0f, squareDistance - along * along);
        // With radius 5 and an end 3 past the centre along a unit direction, this gives 5 - 3 = 2.
        // For an end 3 to the side it gives sqrt(25 - 9) = 4.
        inset = std::max(inset, std::sqrt(squareRadius - squareAcross) - along);
    }
    return inset;
}

void PortalMouths::Clip(ModelGeometry& geometry, Piece piece, Vec2 anchor, Vec2 axis, float reach) {
    for (const Vec2& center : _centers) {
        if (glm::distance(anchor, center) >= _radius + reach) continue;
        // With the centre at 0, radius 2 and the anchor at 5 along the axis, the cut lies at 2 and
        // keeps what is beyond it. An anchor at -5 keeps what is below -2.
        const Vec2 side = glm::dot(anchor - center, axis) >= 0 ? axis : -axis;
        ClipToHalfPlane(geometry, piece, center + side * _radius, side);
    }
}

void PortalMouths::ClipToHalfPlane(ModelGeometry& geometry, Piece piece, Vec2 planePoint, Vec2 keepNormal) {
    // The corners are copied out because Truncate drops the vertices they are read from. It also
    // drops whatever follows the piece's start, hence the piece must be the last one.
    _corners.clear();
    for (const int32_t index : geometry.Indices().subspan(piece.firstIndex)) {
        _corners.push_back({geometry.Verts()[index], geometry.Colors()[index]});
    }
    geometry.Truncate(piece.firstVertex, piece.firstIndex);

    // Sutherland-Hodgman: what is left of a triangle has no corners, three or four.
    for (size_t triangle = 0; triangle < _corners.size(); triangle += 3) {
        const int first = geometry.VertCount();
        for (size_t edge = 0; edge < 3; ++edge) {
            const Corner& from = _corners[triangle + edge];
            const Corner& to = _corners[triangle + (edge + 1) % 3];
            const float fromDepth = glm::dot(keepNormal, from.position - planePoint);
            const float toDepth = glm::dot(keepNormal, to.position - planePoint);
            if (fromDepth >= 0) geometry.AddVert(from.position, from.color);
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // Just one of the depths is negative here, so the divisor is never 0. Depths 3 and
                // -1 give t = 0.75.
                const float t = fromDepth / (fromDepth - toDepth);
                geometry.AddVert(Lerp(from.position, to.position, t), Lerp(from.color, to.color, t));
            }
        }
        // A fan from the first corner left. With no corners left it adds nothing, and the triangle
        // is gone.
        for (int corner = first + 2; corner < geometry.VertCount(); ++corner) {
            geometry.AddTriangle(first, corner - 1, corner);
        }
    }
}

}  // namespace veltrix::board_view
