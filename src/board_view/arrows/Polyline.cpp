/*
 * Measures, extends and reverses a path whose jumps are kept as indices into its points, so a
 * change to the points must keep those indices in step.
 */
#include "board_view/arrows/Polyline.h"

namespace veltrix::board_view {

float Polyline::Length() const {
    float length = 0;
    for (int i = 1; i < Count(); ++i) {
        if (!HasBreakAt(i)) length += StepLength(i);
    }
    return length;
}

Vec2 Polyline::LastDirection() const {
    for (int i = Count() - 1; i > 0; --i) {
        if (!HasBreakAt(i)) return StepDirection(i);
    }
    return {1, 0};
}

void Polyline::Clear() {
    points.clear();
    breaks.clear();
}

void Polyline::Append(Vec2 point, bool isJump) {
    if (isJump) breaks.push_back(Count());
    points.push_back(point);
}

void Polyline::AppendDistinct(Vec2 point) {
    if (points.empty() || !Coincide(points.back(), point)) points.push_back(point);
}

void Polyline::Reverse() {
    std::ranges::reverse(points);
    // A jump is marked at its later point, and reversing makes the other point the later one: of 5
    // points, a break at 2 moves to 3.
    for (int& index : breaks) index = Count() - index;
    // The mirrored indices fall, and `breaks` must rise.
    std::ranges::reverse(breaks);
}

}  // namespace veltrix::board_view
