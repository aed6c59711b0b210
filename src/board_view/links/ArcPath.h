#pragma once

#include "board_view/arrows/Polyline.h"
#include "engine/render/Mesh.h"

namespace veltrix::board_view {

/// The way of a link's arc between its magnets, reduced to its bends and jumps, and the meshes that follow it.
class ArcPath {
public:
    void Set(const Polyline& way);
    void Clear() { _line.Clear(); }

    const Polyline& Line() const { return _line; }
    bool IsBent() const { return _line.Count() >= 3 || !_line.breaks.empty(); }

    /// A mitred strip, with U from 0 to 1 along it and V across; false, and an empty mesh, for a path of no length.
    bool BuildStrip(float width, Color color, Mesh& mesh);
    /// Short quads to emit from, for an emitter that scales them by (1, `width`).
    void BuildEmitter(float width, Mesh& mesh);

private:
    bool ContinuesStraightTo(Vec2 point) const;
    /// From the point to the strip's left edge, for a half width of 1.
    Vec2 StripSide(int index, float width) const;
    void JoinLastPairs();

    Polyline _line;
    std::vector<Vec2> _vertices;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<int32_t> _triangles;
};

}  // namespace veltrix::board_view
