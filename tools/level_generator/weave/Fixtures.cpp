/*
 * Places zones, portals and redirects on an empty draft by random tries, and later gives some
 * drawn arrows a second head. Zones go first, because the search for a fixture's site refuses
 * cells that lie in a zone. Tries are limited, so a narrow shape may end up with fewer fixtures
 * than wanted. The second heads need the finished draft, since they are chosen by the steps at
 * which arrows leave and by what lies on their ways.
 */
#include "level_generator/weave/Fixtures.h"

namespace veltrix::level_generator {
namespace {

using levels::ArrowMechanic;

constexpr int kTries = 60;

/// Whether the rectangle and a rim of one cell are all open and in no zone.
bool IsSpacious(const Canvas& canvas, Vec2Int low, Vec2Int high) {
    // The rim of a rectangle at the field's edge falls on the Outside ring, which is not Open, so
    // whatever is placed keeps at least one cell away from the edge.
    for (int y = low.y - 1; y <= high.y + 1; ++y) {
        for (int x = low.x - 1; x <= high.x + 1; ++x) {
            const Plot& plot = canvas[canvas.SpotOf({x, y})];
            if (plot.ground != Ground::Open || plot.zone != Plot::kNone) return false;
        }
    }
    return true;
}

void PlaceZone(Draft& draft, int area, Random& random) {
    constexpr int kRegionsPerZone = 128;
    Canvas& canvas = draft.canvas;
    for (int tried = 0; tried < kTries; ++tried) {
        // Smaller with every try, for shapes that are narrow.
        const int side = static_cast<int>(std::sqrt(area * 0.11f)) - tried / 12;
        // An area of 900 gives a base side of 9, and `tried / 12` takes off up to 4 over the 60
        // tries. No side goes below 4.
        const Vec2Int size = glm::max(Vec2Int{side + random.Range(-1, 3), side + random.Range(-1, 2)}, 4);
        if (size.x > canvas.Size().x || size.y > canvas.Size().y) continue;
        const Vec2Int low{random.Range(0, canvas.Size().x - size.x), random.Range(0, canvas.Size().y - size.y)};
        const Vec2Int high = low + size - 1;
        if (!IsSpacious(canvas, low, high)) continue;

        // The zone's number is its index in `draft.zones`, so it has to be read before the new
        // entry is added.
        const int zone = static_cast<int>(draft.zones.size());
        draft.zones.push_back({low.x, low.y, high.x, high.y});
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                Plot& plot = canvas[canvas.SpotOf({x, y})];
                plot.zone = zone;
                // Gives the covered cells regions of their own, so that no arrow is drawn across
                // the zone's border. Region 2 becomes 130 in zone 0 and 258 in zone 1, while part
                // numbers below 128 keep the results distinct.
                plot.region += (zone + 1) * kRegionsPerZone;
            }
        }
        return;
    }
}

/// A cell in a row and a column of its own, so that no fixture shuts another's way.
std::optional<Spot> FindSite(const Canvas& canvas, std::vector<Vec2Int>& taken, Random& random) {
    constexpr int kMinDistance = 5;
    for (int tried = 0; tried < kTries; ++tried) {
        const Vec2Int cell{random.Range(0, canvas.Size().x), random.Range(0, canvas.Size().y)};
        const bool isCrowded = std::ranges::any_of(taken, [&](Vec2Int other) {
            return other.x == cell.x || other.y == cell.y || levels::CellDistance(cell, other) < kMinDistance;
        });
        // For a single cell this asks that all eight cells around it are open too, which leaves
        // room to reach the fixture from every side.
        if (isCrowded || !IsSpacious(canvas, cell, cell)) continue;
        taken.push_back(cell);
        return canvas.SpotOf(cell);
    }
    return std::nullopt;
}

// Once its ground is no longer Open, a cell cannot be drawn over. The default partner 0 is a
// corner of the Outside ring, so it is never a real mouth.
void Install(Canvas& canvas, Spot spot, Ground ground, Heading exit, Spot partner = 0) {
    canvas[spot].ground = ground;
    canvas[spot].exit = exit;
    canvas[spot].partner = partner;
}

/// The headings from a spot, the one with the fewest open cells ahead first.
std::array<Heading, 4> HeadingsByDepth(const Canvas& canvas, Spot spot) {
    auto headings = canvas.Headings();
    // Depth counts the open cells up to the ring and passes over blanks and fixtures without
    // stopping. Equal depths keep the order of `Headings()`.
    std::ranges::stable_sort(headings, {}, [&](Heading heading) {
        int depth = 0;
        for (Spot at = spot; canvas[at].ground != Ground::Outside; at += heading) {
            depth += canvas[at].ground == Ground::Open;
        }
        return depth;
    });
    return headings;
}

// The second head would set off from the tail, away from the second cell of the path. Linked
// arrows, those that stop on the way, short ones and those whose tail faces their own body are
// ruled out.
bool SuitsSecondHead(const Draft& draft, int index) {
    const DraftArrow& arrow = draft.arrows[index];
    const Spot tail = arrow.path.front();
    const Heading heading = tail - arrow.path[1];
    if (!arrow.IsPlain() || arrow.path.size() < 4 || draft.canvas.LooksAt(tail, heading, arrow.path)) return false;
    bool isBlockedForLong = false;
    bool isTroubled = false;
    draft.FollowWay(tail, heading, [&](Spot spot) {
        const Plot& plot = draft.canvas[spot];
        // Some arrow on the tail's way must leave later than this one, so that the new head is
        // still blocked when the arrow's turn comes. Any fixture, unfilled cell or part of the
        // arrow itself on that way rules it out.
        isBlockedForLong |= plot.arrow != Plot::kNone && draft.arrows[plot.arrow].step > arrow.step;
        isTroubled |= plot.arrow == index || plot.ground != Ground::Clear;
    });
    return isBlockedForLong && !isTroubled;
}

}  // namespace

void PlaceFixtures(Draft& draft, const Blueprint& blueprint, Random& random) {
    Canvas& canvas = draft.canvas;
    const int area = blueprint.stencil.Area();
    const auto wanted = [&](ArrowMechanic mechanic, int cellsEach, int most) {
        // The number grows with the area up to a cap. An area of 900 asks for 2 zones, 3 portals
        // and 7 redirects, the last cut down from 9.
        return blueprint.Uses(mechanic) ? std::min(1 + area / cellsEach, most) : 0;
    };
    for (int left = wanted(ArrowMechanic::LockedZone, 550, 3); left > 0; --left) PlaceZone(draft, area, random);

    // Arrows come out towards a near edge, which frees the way early, while there are still arrows to take it.
    std::vector<Vec2Int> taken;
    for (int left = wanted(ArrowMechanic::Portal, 380, 3); left > 0; --left) {
        const auto a = FindSite(canvas, taken, random);
        const auto b = FindSite(canvas, taken, random);
        // Both sites are found before either is installed, so no mouth is left without a partner.
        if (!a || !b) break;
        // This mouth faces one of its two shallowest sides and the other one of its two deepest,
        // which is also the side from which arrows enter that other mouth.
        Install(canvas, *a, Ground::Mouth, HeadingsByDepth(canvas, *a)[random.Range(0, 2)], *b);
        Install(canvas, *b, Ground::Mouth, HeadingsByDepth(canvas, *b)[random.Range(2, 4)], *a);
    }
    for (int left = wanted(ArrowMechanic::RedirectZone, 110, 7); left > 0; --left) {
        const auto spot = FindSite(canvas, taken, random);
        if (spot) Install(canvas, *spot, Ground::Redirect, HeadingsByDepth(canvas, *spot)[random.Range(0, 2)]);
    }
}

void AddSecondHeads(Draft& draft, Random& random) {
    std::vector<int> suitable;
    // Every arrow is tested before any path is reversed, because the test takes the front of the
    // path for the tail.
    for (int index = 0; index < std::ssize(draft.arrows); ++index) {
        if (SuitsSecondHead(draft, index)) suitable.push_back(index);
    }
    // One alone would pass for an oddity; without any, the review has the level drawn again.
    if (suitable.size() < 2) return;
    random.Shuffle(suitable);
    // At most 2 plus a twelfth of all arrows are changed: 30 arrows allow 4.
    suitable.resize(std::min(suitable.size(), 2 + draft.arrows.size() / 12));
    bool leavesByTail = true;
    for (const int index : suitable) {
        draft.arrows[index].isTwoSided = true;
        // Reversing every other chosen path makes the end by which the arrow leaves in the
        // solution alternate between the front and the back of the path.
        if (leavesByTail) std::ranges::reverse(draft.arrows[index].path);
        leavesByTail = !leavesByTail;
    }
}

}  // namespace veltrix::level_generator
