/*
 * Works out where an arrow's body lies after sliding some distance along its own shape and then
 * along its flight. `Move` finds the new tail by walking the resting body, or the flight once the
 * tail has passed the resting head, and lays points from there towards the head. `Trim` then fits
 * the result to the wanted length at the head's end. Jumps use up no distance in these walks.
 */
#include "board_view/arrows/ArrowMotion.h"

namespace veltrix::board_view {

namespace {

// A step of no length yields its start, which avoids a division by zero.
Vec2 PointOnStep(const Polyline& line, int index, float distance) {
    const float length = line.StepLength(index);
    return Lerp(line.points[index - 1], line.points[index], length > 0 ? distance / length : 0);
}

// Two coinciding points have no direction, and normalizing a zero vector would give NaN; any unit
// vector will do there.
Vec2 DirectionOrRight(Vec2 step) {
    return step == Vec2(0) ? Vec2(1, 0) : Normalized(step);
}

}  // namespace

// Take a rest path of (0, 0), (3, 0), (3, 2) without a flight. At distance 1 the tail moves to (1,
// 0), the corner (3, 0) stays, and the head goes to (3, 3), so the length is still 5. At distance
// 4 the first step uses up 3, the tail lands on (3, 1), and the corner is gone.
void ArrowMotion::Move(Polyline& moved) const {
    if (Approximately(distance, 0)) {
        moved = rest;
        return;
    }
    moved.Clear();
    if (distance > restLength) return MovePastRestHead(distance - restLength, moved);

    const int last = rest.Count() - 1;
    float remaining = distance;
    for (int step = 1; step <= last; ++step) {
        if (rest.HasBreakAt(step)) continue;
        if (remaining > rest.StepLength(step)) {
            remaining -= rest.StepLength(step);
            continue;
        }
        moved.Append(PointOnStep(rest, step, remaining));
        // The resting head is no corner: the way goes straight on through it.
        for (int i = step; i < last; ++i) moved.Append(rest.points[i], rest.HasBreakAt(i));
        if (rest.HasBreakAt(last)) moved.breaks.push_back(moved.Count());
        if (HasFlight()) {
            AdvanceAlongFlight(1, flight.points[0], distance, moved);
        } else {
            moved.Append(rest.points[last] + distance * rest.LastDirection());
        }
        return;
    }
    // Rounding has carried the tail past the last step.
    MovePastRestHead(0, moved);
}

// `over` is how far the tail is beyond the resting head. It is spent step by step along the
// flight; a tail beyond the flight's end continues straight in its last direction.
void ArrowMotion::MovePastRestHead(float over, Polyline& moved) const {
    if (!HasFlight()) {
        moved.Append(rest.points.back() + over * rest.LastDirection());
        moved.Append(rest.points.back() + (over + length) * rest.LastDirection());
        return;
    }
    for (int step = 1; step < flight.Count(); ++step) {
        if (flight.HasBreakAt(step)) continue;
        if (over > flight.StepLength(step)) {
            over -= flight.StepLength(step);
            continue;
        }
        const Vec2 start = flight.points[step - 1];
        const Vec2 tail = start + over * DirectionOrRight(flight.points[step] - start);
        moved.Append(tail);
        return AdvanceAlongFlight(step, tail, length, moved);
    }
    const Vec2 tail = flight.points.back() + over * flight.LastDirection();
    moved.Append(tail);
    moved.Append(tail + length * flight.LastDirection());
}

// Lays the points from `from` up to the head, which ends `remaining` further on. `next` is the
// flight point being approached.
void ArrowMotion::AdvanceAlongFlight(int next, Vec2 from, float remaining, Polyline& moved) const {
    const int last = flight.Count() - 1;
    for (; next <= last; ++next) {
        const Vec2 to = flight.points[next];
        if (flight.HasBreakAt(next)) {
            // Both mouths are added, the far one marked as a break, so that no line is drawn
            // between them. `remaining` is left as it is.
            moved.AppendDistinct(flight.points[next - 1]);
            moved.Append(to, true);
        } else {
            const float gap = glm::length(to - from);
            if (remaining <= gap) return moved.Append(from + remaining * DirectionOrRight(to - from));
            remaining -= gap;
            // The last point is left out because the head flies straight on through it.
            if (next != last) moved.Append(to);
        }
        from = to;
    }
    moved.Append(from + remaining * flight.StepDirection(last));
}

// For a body (0, 0), (3, 0), (3, 2) cut to 4, the first step covers 3 and the second gives the
// last 1, so the head ends at (3, 1). A length of 0 keeps two points, both at the tail.
void ArrowMotion::Trim(const Polyline& moved, Polyline& trimmed) const {
    trimmed = moved;
    if (moved.Count() < 2 || Approximately(length, restLength)) return;
    if (length > restLength) {
        trimmed.points.back() += (length - restLength) * moved.LastDirection();
        return;
    }
    float covered = 0;
    for (int step = 1; step < moved.Count(); ++step) {
        if (moved.HasBreakAt(step)) continue;
        if (covered + moved.StepLength(step) >= length) {
            trimmed.points.resize(step + 1);
            trimmed.points.back() = PointOnStep(moved, step, length - covered);
            // Breaks beyond the cut would refer to points that no longer exist.
            std::erase_if(trimmed.breaks, [step](int index) { return index > step; });
            return;
        }
        covered += moved.StepLength(step);
    }
}

}  // namespace veltrix::board_view
