/*
 * Sizes and places children in one line, reporting the group's own sizes through GetLayoutSizes
 * and positioning children through SetLayout. Both work per axis on sizes from MeasureChild. Along
 * the line, the sharing mode turns those sizes into ramps, and FillUp finds the one level at which
 * the ramps fill the room. Across the line each child is sized on its own. Both routes end in
 * PlaceInCell, which aligns a child inside the cell it was given.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include <numeric>

#include "engine/scene/Node.h"

namespace veltrix::engine {
namespace {

using Requests = std::vector<LayoutSizes>;

/// A size that grows with a level shared by all children, between two bounds.
struct Ramp {
    float low = 0;
    float high = 0;
    float slope = 0;
    float base = 0;

    // Never decreases as the level rises while the slope is not negative, which the search in
    // FillUp depends on.
    float At(float level) const { return Clamp(base + slope * level, low, high); }
};

/// The sizes at the level where they add up to `room`, or as near as their bounds allow.
std::vector<float> FillUp(const std::vector<Ramp>& ramps, float room) {
    // The sum is linear between the levels at which some ramp meets a bound.
    std::vector<float> levels{0};
    for (const Ramp& ramp : ramps) {
        // A flat ramp meets no bound at any particular level, and dividing by its slope would
        // fail.
        if (ramp.slope <= 0) continue;
        levels.push_back((ramp.low - ramp.base) / ramp.slope);
        // The upper bound is cut to the room, so that an unlimited maximum still gives a finite
        // level to interpolate from.
        levels.push_back((std::min(ramp.high, std::max(room, ramp.low)) - ramp.base) / ramp.slope);
    }
    std::ranges::sort(levels);
    const auto sumAt = [&](float level) {
        float sum = 0;
        for (const Ramp& ramp : ramps) sum += ramp.At(level);
        return sum;
    };
    // Finds the first level whose sum reaches the room. If there is none, the last level is used
    // and some room stays unfilled; if it is the very first, that level is used as it is.
    const auto above = std::ranges::partition_point(levels, [&](float level) { return sumAt(level) < room; });
    float level = above == levels.end() ? levels.back() : *above;
    if (above != levels.begin() && above != levels.end()) {
        const float below = *std::prev(above);
        // Between two neighbouring levels the sum is a straight line, so interpolation hits the
        // room: with sums 30 at level 0 and 70 at level 1, a room of 50 gives level 0.5.
        level = Lerp(below, level, InverseLerp(sumAt(below), sumAt(level), room));
    }

    std::vector<float> sizes;
    for (const Ramp& ramp : ramps) sizes.push_back(ramp.At(level));
    return sizes;
}

// Below the preferred total, level 0 is every minimum and level 1 every preferred size: minimums
// 10 and 20 with preferred 30 and 40 in a room of 50 give 20 and 30. Otherwise children grow from
// their preferred size by their flexibility: 10 with weight 1 and 20 with weight 2 in a room of 60
// give 20 and 40.
std::vector<float> ShareProportionally(const Requests& requests, float room) {
    float preferred = 0;
    for (const LayoutSizes& request : requests) preferred += request.preferred;
    std::vector<Ramp> ramps;
    for (const LayoutSizes& each : requests) {
        ramps.push_back(room < preferred ? Ramp{each.min, each.preferred, each.preferred - each.min, each.min}
                                         : Ramp{each.preferred, each.max, each.flexible, each.preferred});
    }
    return FillUp(ramps, room);
}

// Flexible children start from zero, not from their preferred size, so their sizes follow the
// weights until a bound stops them.
std::vector<float> ShareByWeight(const Requests& requests, float room) {
    float needed = 0;
    for (const LayoutSizes& request : requests) needed += request.flexible > 0 ? request.min : request.preferred;
    const bool isTight = room < needed;
    std::vector<Ramp> ramps;
    for (const LayoutSizes& each : requests) {
        if (each.flexible > 0) {
            // In a tight room flexible children are pinned to their minimum, and only the others
            // give way.
            ramps.push_back({each.min, isTight ? each.min : each.max, each.flexible});
        } else {
            // With slope 1 and base 0 the level is a common cap on size, so the largest shrinks
            // first: preferred 100 and 40 with no minimum in a room of 100 become 60 and 40.
            ramps.push_back({isTight ? each.min : each.preferred, each.preferred, 1});
        }
    }
    return FillUp(ramps, room);
}

}  // namespace

LayoutSizes LinearLayoutGroup::GetLayoutSizes(Axis axis) const {
    const bool isWeighted = _sharing == SpaceSharing::Weighted;
    const std::vector<Node*> children = LayoutChildren();
    LayoutSizes total{.min = 0, .preferred = 0, .flexible = 0};
    float largestShare = 0;
    for (const Node* child : children) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        if (axis != _direction) {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
            continue;
        }
        total.min += sizes.min;
        // A flexible child already at its maximum cannot grow with its share, so it counts with
        // its preferred size like a fixed one.
        if (isWeighted && sizes.flexible > 0 && sizes.preferred < sizes.max) {
            largestShare = std::max(largestShare, sizes.preferred / sizes.flexible);
            total.flexible += sizes.flexible;
        } else {
            total.preferred += sizes.preferred;
            if (!isWeighted) total.flexible += sizes.flexible;
        }
    }
    // Shares are equal per weight, so the neediest flexible child decides how much all of them take.
    total.preferred += largestShare * total.flexible;
    if (isWeighted) total.flexible = 0;

    // The size is unsigned, so without the test for no children the subtraction would wrap to a
    // huge count.
    const float gaps = axis == _direction && !children.empty() ? _spacing * (children.size() - 1) : 0;
    // Negative spacing could pull the sum below zero. The minimum is settled first because the
    // preferred size is then kept from falling below it.
    total.min = std::max(total.min + gaps + Padding().Total(axis), 0.0f);
    total.preferred = std::max(total.preferred + gaps + Padding().Total(axis), total.min);
    return total;
}

void LinearLayoutGroup::SetLayout(Axis axis) {
    std::vector<Node*> children = LayoutChildren();
    // PlaceAlong subtracts one from the number of children and relies on there being at least one.
    if (children.empty()) return;
    if (_reversed) std::ranges::reverse(children);
    axis == _direction ? PlaceAlong(children) : PlaceAcross(children, axis);
}

LayoutSizes LinearLayoutGroup::MeasureChild(const Node& child, Axis axis) const {
    const float own = Along(child.Size(), axis);
    LayoutSizes sizes = ControlsChildSize(axis) ? Layout::Measure(child, axis) : LayoutSizes{own, own, 0};
    // Applies to children that keep their own size too: their cell grows, and PlaceInCell aligns
    // them within it. A flexibility above 0 is kept.
    if (ForcesExpand(axis) && sizes.flexible <= 0) sizes.flexible = 1;
    return sizes;
}

void LinearLayoutGroup::PlaceAlong(const std::vector<Node*>& children) {
    Requests requests;
    for (const Node* child : children) requests.push_back(MeasureChild(*child, _direction));
    const float gaps = _spacing * (children.size() - 1);
    const float room = InnerSize(_direction) - gaps;
    const std::vector<float> sizes =
        _sharing == SpaceSharing::Weighted ? ShareByWeight(requests, room) : ShareProportionally(requests, room);

    const float used = std::accumulate(sizes.begin(), sizes.end(), gaps);
    // When the children overflow, the offset is asked for as if they filled the line exactly.
    float position = StartOffset(_direction, std::min(used, InnerSize(_direction)));
    for (size_t i = 0; i < children.size(); ++i) {
        PlaceInCell(*children[i], _direction, position, sizes[i]);
        position += sizes[i] + _spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(const std::vector<Node*>& children, Axis axis) {
    for (Node* child : children) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        const bool spans =
            _sharing == SpaceSharing::Weighted ? ForcesExpand(axis) || sizes.preferred <= 0 : sizes.flexible > 0;
        // With an inner size of 100, a child with minimum 20 and preferred 60 gets 60; if it spans
        // and its maximum is 80, it gets 80.
        const float size = Clamp(InnerSize(axis), sizes.min, spans ? sizes.max : sizes.preferred);
        PlaceInCell(*child, axis, StartOffset(axis, size), size);
    }
}

void LinearLayoutGroup::PlaceInCell(Node& child, Axis axis, float position, float cellSize) {
    const float size = ControlsChildSize(axis) ? cellSize : Along(child.Size(), axis);
    // A child of 60 in a cell of 100 with alignment 0.5 moves by 20. A controlled child fills its
    // cell, so the alignment term is zero.
    SetChildAlongAxis(child, axis, position + (cellSize - size) * AlignmentOnAxis(axis), size);
}

}  // namespace veltrix::engine
