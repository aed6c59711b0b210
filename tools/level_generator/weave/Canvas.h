#pragma once

#include <vector>

#include "level_generator/recipe/Shape.h"

namespace veltrix::level_generator {

/// An index into the canvas. A heading is the difference between two neighbouring spots.
using Spot = int;
using Heading = int;
using Path = std::vector<Spot>;

enum class Ground : uint8_t {
    /// The ring around the field.
    Outside,
    /// Still to be filled, by an arrow that leaves later than all drawn so far.
    Open,
    /// Blank, or left by an arrow that is already drawn.
    Clear,
    /// Under an arrow that waits on a stop point.
    Parked,
    Redirect,
    Mouth,
    StopPoint,
};

struct Plot {
    static constexpr int kNone = -1;

    Ground ground = Ground::Outside;
    /// An arrow stays within one region: a part of the shape, or what a zone covers of it.
    int16_t region = kNone;
    int16_t zone = kNone;
    /// The arrow that lies here when the level starts.
    int16_t arrow = kNone;
    /// The step of the solution from which the cell is free.
    int16_t step = 0;
    /// It touches a blank cell of the shape, if only by a corner.
    bool isOnOutline = false;
    /// The way of some arrow runs over it.
    bool isCrossed = false;
    /// For a redirect or a mouth: the heading in which arrows come out of it.
    int16_t exit = 0;
    /// For a mouth: the other one.
    int16_t partner = 0;
};

/// The field while it is being filled. Arrows are drawn in the order in which they can leave, so every cell is either
/// free by now or still open.
class Canvas {
public:
    explicit Canvas(const Stencil& stencil);

    Plot& operator[](Spot spot) { return _plots[spot]; }
    const Plot& operator[](Spot spot) const { return _plots[spot]; }

    Vec2Int Size() const { return _size; }
    int SpotCount() const { return static_cast<int>(_plots.size()); }
    Spot SpotOf(Vec2Int cell) const { return (cell.y + 1) * _stride + cell.x + 1; }
    Vec2Int CellOf(Spot spot) const { return {spot % _stride - 1, spot / _stride - 1}; }

    std::array<Heading, 4> Headings() const { return {1, _stride, -1, -_stride}; }
    Vec2Int DirectionOf(Heading heading) const { return {heading % _stride, heading / _stride}; }
    /// A quarter turn: clockwise for a hand of 1, the other way for -1.
    Heading Turned(Heading heading, int hand) const {
        return hand * (heading == 1 || heading == -1 ? heading * _stride : -heading / _stride);
    }

    bool IsOpen(Spot spot, int region) const {
        return _plots[spot].ground == Ground::Open && _plots[spot].region == region;
    }
    /// The neighbours that an arrow through this spot could go on to.
    int OpenNeighbours(Spot spot) const {
        const int region = _plots[spot].region;
        return IsOpen(spot + 1, region) + IsOpen(spot - 1, region) + IsOpen(spot + _stride, region) +
               IsOpen(spot - _stride, region);
    }
    /// Whether the straight line ahead of a spot meets the path.
    bool LooksAt(Spot from, Heading heading, const Path& path) const;

private:
    Vec2Int _size;
    int _stride;
    std::vector<Plot> _plots;
};

}  // namespace veltrix::level_generator
