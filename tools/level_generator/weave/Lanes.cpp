/*
 * Keeps the ways off the field by walking them backwards, from the edge inwards. `Restart` seeds a
 * lane at each edge cell for each side it borders, and `Advance` moves the fronts on until
 * something stops them. A lane that meets a usable fixture is replaced by the branches that lead
 * into it.
 */
#include "level_generator/weave/Lanes.h"

namespace veltrix::level_generator {

std::optional<Lane> Lanes::Find(Spot front, Heading heading) const {
    for (const Lane& lane : _lanes) {
        if (lane.front == front && lane.heading == heading) return lane;
    }
    return std::nullopt;
}

void Lanes::Restart() {
    const Vec2Int size = _canvas.Size();
    const auto [right, down, left, up] = _canvas.Headings();
    _lanes.clear();
    for (int x = 0; x < size.x; ++x) {
        // Headings point out of the field, the way an arrow would leave, while the front moves
        // against them.
        _lanes.push_back({_canvas.SpotOf({x, 0}), up});
        _lanes.push_back({_canvas.SpotOf({x, size.y - 1}), down});
    }
    for (int y = 0; y < size.y; ++y) {
        _lanes.push_back({_canvas.SpotOf({0, y}), left});
        _lanes.push_back({_canvas.SpotOf({size.x - 1, y}), right});
    }
    Advance();
}

void Lanes::Advance() {
    std::vector<Lane> branches;
    for (size_t index = 0; index < _lanes.size();) {
        // `Follow` works on a reference into `_lanes`, so branches are gathered apart and added
        // after it returns. The index stays put after a removal, because the last lane has moved
        // into that place and must be followed too.
        if (Follow(_lanes[index], branches)) {
            ++index;
        } else {
            _lanes[index] = _lanes.back();
            _lanes.pop_back();
            _lanes.insert(_lanes.end(), branches.begin(), branches.end());
            branches.clear();
        }
    }
}

bool Lanes::Follow(Lane& lane, std::vector<Lane>& branches) const {
    // A lane that reaches a locked zone stops but is kept, so a later `Advance` can take it on
    // once the zone is open.
    for (; !IsLocked(lane.front); lane.front -= lane.heading) {
        const Plot& plot = _canvas[lane.front];
        if (plot.zone != Plot::kNone) {
            // The step is the latest of all cells and zones passed: cells free from steps 3, 7 and
            // 5 make the lane free from 7.
            lane.step = std::max(lane.step, _zoneSteps[plot.zone]);
            lane.crossesZone = true;
        }
        const auto branch = [&](Spot from, Heading heading, Spot bend) {
            branches.push_back({from - heading, heading, lane.step, bend, lane.crossesZone});
        };
        switch (plot.ground) {
            case Ground::Open:
            case Ground::Parked: return true;
            case Ground::Clear: lane.step = std::max<int>(lane.step, plot.step); break;
            case Ground::Redirect:
                // Arrows come out of a redirect in its exit heading only, so other lanes end here.
                // Those that do come out may have entered straight on or from either side, hence
                // three branches.
                if (plot.exit != lane.heading) return false;
                branch(lane.front, lane.heading, lane.bend);
                for (const int hand : {1, -1}) branch(lane.front, _canvas.Turned(lane.heading, hand), lane.front);
                return false;
            case Ground::Mouth:
                // An arrow enters a mouth against its exit, so the lane goes on behind the partner
                // with that exit reversed.
                if (plot.exit == lane.heading) branch(plot.partner, -_canvas[plot.partner].exit, plot.partner);
                return false;
            // A second arrow on a stop point could wait there for the first, and the first for it.
            case Ground::StopPoint:
            case Ground::Outside: return false;
        }
    }
    return true;
}

}  // namespace veltrix::level_generator
