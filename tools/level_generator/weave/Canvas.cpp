/*
 * Builds the field from a stencil, inside a ring of Outside cells that lets a step from any field
 * cell stay within the array. Blank cells start out Clear, as ways may run over them, and the rest
 * start Open.
 */
#include "level_generator/weave/Canvas.h"

#include "levels/model/Grid.h"

namespace veltrix::level_generator {

Canvas::Canvas(const Stencil& stencil) : _size(stencil.size), _stride(_size.x + 2), _plots(_stride * (_size.y + 2)) {
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            Plot& plot = _plots[SpotOf({x, y})];
            plot.region = stencil.parts[levels::CellIndex({x, y}, _size)];
            plot.ground = plot.region == Stencil::kBlank ? Ground::Clear : Ground::Open;
        }
    }
    for (Spot spot = 0; spot < SpotCount(); ++spot) {
        if (_plots[spot].ground != Ground::Clear) continue;
        for (const Heading heading : Headings()) {
            // Clear cells are just the blanks at this point. The four headings mark the cells
            // beside a blank, and each heading plus its quarter turn marks the four at its
            // corners.
            _plots[spot + heading].isOnOutline = true;
            _plots[spot + heading + Turned(heading, 1)].isOnOutline = true;
        }
    }
}

bool Canvas::LooksAt(Spot from, Heading heading, const Path& path) const {
    const Vec2Int origin = CellOf(from);
    const Vec2Int direction = DirectionOf(heading);
    return std::ranges::any_of(path, [&](Spot spot) { return levels::StepTowards(origin, CellOf(spot)) == direction; });
}

}  // namespace veltrix::level_generator
