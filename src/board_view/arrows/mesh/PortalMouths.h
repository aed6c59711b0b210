#pragma once

#include "board_view/arrows/ArrowModel.h"
#include "board_view/arrows/mesh/ModelGeometry.h"

namespace veltrix::board_view {

/// The discs in which one arrow disappears, and the cutting of its triangles at their edges.
class PortalMouths {
public:
    /// Where a piece of a geometry starts.
    struct Piece {
        int firstVertex = 0;
        int firstIndex = 0;

        static Piece Next(const ModelGeometry& geometry) { return {geometry.VertCount(), geometry.IndexCount()}; }
    };

    void Collect(const ArrowModel& model, const Affine& transform, float radius);

    /// How far an end must move along the direction to leave every disc that it starts in.
    float Inset(Vec2 end, Vec2 direction) const;
    /// Cuts the geometry's last piece, which lies within `reach` of the anchor, flat across its axis at each mouth
    /// that it touches. What is on the anchor's side stays.
    void Clip(ModelGeometry& geometry, Piece piece, Vec2 anchor, Vec2 axis, float reach);

private:
    struct Corner {
        Vec2 position;
        Color color;
    };

    void ClipToHalfPlane(ModelGeometry& geometry, Piece piece, Vec2 planePoint, Vec2 keepNormal);

    std::vector<Vec2> _centers;
    float _radius = 0;
    std::vector<Corner> _corners;
};

}  // namespace veltrix::board_view
