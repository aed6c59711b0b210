/*
 * Tests upright boxes for overlap and works out how far one may slide along an axis before it
 * meets another.
 */
#include "core/extensions/BoundsExt.h"

namespace veltrix::core {

namespace {

constexpr float kGap = 0.0085f;
constexpr float kDirectionToleranceSquared = 9.9999994e-11f;

}  // namespace

bool ContainsXY(const Rect& box, Vec2 point) {
    // The point is tested as a box of no size, which the inclusive comparisons still let match,
    // even on an edge.
    return IntersectsXY(box, {point.x, point.y, 0, 0});
}

bool IntersectsXY(const Rect& first, const Rect& second, Vec2 offset) {
    const Vec2 min = second.Min() + offset;
    const Vec2 max = second.Max() + offset;
    return first.Min().x <= max.x && first.Max().x >= min.x && first.Min().y <= max.y && first.Max().y >= min.y;
}

// The direction must be a unit axis vector; a diagonal one matches neither axis and gives zero.
// With the obstacle's left edge at 5, the mover's right edge at 3 and direction (1, 0), an offset
// of 2.5 reaches 5.5 and gives 5 - 0.0085 - 3 = 1.9915, while an offset of 1 gives 0.
Vec2 AllowableDistanceXY(const Rect& obstacle, const Rect& moving, Vec2 offset, Vec2 direction) {
    const auto heads = [&](Vec2 axis) {
        return glm::dot(direction - axis, direction - axis) < kDirectionToleranceSquared;
    };
    Vec2 distance{0, 0};
    for (const int axis : {0, 1}) {
        const Vec2 forward = axis == 0 ? Vec2(1, 0) : Vec2(0, 1);
        if (heads(forward) && obstacle.Min()[axis] <= offset[axis] + moving.Max()[axis]) {
            distance[axis] = (obstacle.Min()[axis] - kGap) - moving.Max()[axis];
        } else if (heads(-forward) && obstacle.Max()[axis] >= offset[axis] + moving.Min()[axis]) {
            distance[axis] = (obstacle.Max()[axis] + kGap) - moving.Min()[axis];
        }
    }
    return distance;
}

}  // namespace veltrix::core
