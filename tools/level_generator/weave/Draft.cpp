/*
 * Turns a draft into level data. The arrows are sorted first, because the zone keys have to be
 * translated into the new order, and the fixtures are then read off the canvas.
 */
#include "level_generator/weave/Draft.h"

#include <numeric>

namespace veltrix::level_generator {
namespace {

levels::ArrowData ToArrowData(const DraftArrow& arrow, const Canvas& canvas) {
    levels::ArrowData data{.twoSided = arrow.isTwoSided, .linkGroup = arrow.linkGroup};
    const Path& path = arrow.path;
    for (size_t i = 0; i < path.size(); ++i) {
        // Only the two ends and the corners are written, counted from 1. A path over 0,0 then 1,0
        // then 2,0 then 2,1 becomes 1,1 then 3,1 then 3,2.
        const bool isInsideRun = i > 0 && i + 1 < path.size() && path[i] - path[i - 1] == path[i + 1] - path[i];
        if (isInsideRun) continue;
        const Vec2Int cell = canvas.CellOf(path[i]);
        data.positions.insert(data.positions.end(), {cell.x + 1, cell.y + 1});
    }
    return data;
}

void AddFixtures(const Canvas& canvas, levels::LevelData& level) {
    for (Spot spot = 0; spot < canvas.SpotCount(); ++spot) {
        const Plot& plot = canvas[spot];
        if (!plot.isCrossed || plot.ground == Ground::Clear) continue;
        const Vec2Int cell = canvas.CellOf(spot);
        const Vec2Int exit = canvas.DirectionOf(plot.exit);
        if (plot.ground == Ground::StopPoint) level.stopPoints.push_back({cell.x, cell.y});
        if (plot.ground == Ground::Redirect) level.redirectZones.push_back({cell.x, cell.y, exit.x, -exit.y});
        // Both mouths of a pair pass here, and the one with the lower spot writes the portal for
        // both. The level data has y pointing the other way than the canvas, and a mouth stores
        // the reverse of its exit, so an exit of 0,1 is written as 0,1 here but as 0,-1 for a
        // redirect.
        if (plot.ground == Ground::Mouth && spot < plot.partner) {
            const Vec2Int other = canvas.CellOf(plot.partner);
            const Vec2Int otherExit = canvas.DirectionOf(canvas[plot.partner].exit);
            level.portals.push_back({cell.x, cell.y, -exit.x, exit.y, other.x, other.y, -otherExit.x, otherExit.y});
        }
    }
}

}  // namespace

levels::LevelData Draft::ToLevel() const {
    levels::LevelData level{.fieldWidth = canvas.Size().x, .fieldHeight = canvas.Size().y, .lockedZones = zones};
    std::vector<int> order(arrows.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int arrow) { return arrows[arrow].path.front(); });
    for (const int arrow : order) level.arrows.push_back(ToArrowData(arrows[arrow], canvas));
    for (levels::LockedZoneData& zone : level.lockedZones) {
        // A key is an index into the draft's arrows and becomes the place of that arrow in
        // `order`. With an order of 2, 0, 1, key 0 turns into 1.
        for (int32_t& key : zone.keyArrowIndices) key = std::ranges::find(order, key) - order.begin();
    }
    AddFixtures(canvas, level);
    return level;
}

}  // namespace veltrix::level_generator
