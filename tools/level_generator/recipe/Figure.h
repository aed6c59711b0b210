#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace veltrix::level_generator {

/// A filled primitive of a drawing, with y downwards.
class Figure {
public:
    /// One of "rect x0 y0 x1 y1", "ellipse x y rx [ry]", "polygon x y x y ...", "line radius x y x y ..." and
    /// "star x y outer inner points". Throws `std::invalid_argument` for anything else.
    static Figure Parse(std::string_view text);

    bool Contains(Vec2 point) const;
    const Rect& Bounds() const { return _bounds; }

private:
    enum class Kind { Ellipse, Polygon, Line };

    Figure(Kind kind, std::vector<Vec2> points, Vec2 radius);

    bool PolygonContains(Vec2 point) const;
    bool LineContains(Vec2 point) const;

    Kind _kind;
    std::vector<Vec2> _points;
    Vec2 _radius;
    Rect _bounds;
};

}  // namespace veltrix::level_generator
