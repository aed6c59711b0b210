/*
 * Treats the resting body and the launch flight as one line of numbered segments, measured from
 * the tail. GetPoint finds the place and direction at a distance, and Collect gathers the nodes
 * passed before it; both can shift the result sideways by the same NodeShift. AdjacentDirection
 * supplies the neighbouring direction that makes shifted segments meet at a corner.
 */
#include "board_view/arrows/ArrowTailTrack.h"

namespace veltrix::board_view {

namespace {

/// Below this, one plus the cosine of a turn, a mitre would reach too far.
constexpr float kMinMitreDivisor = 0.25f;

int StepCount(const Polyline& line) {
    return std::max(line.Count() - 1, 0);
}

}  // namespace

ArrowTailTrack::Point ArrowTailTrack::GetPoint(float distance, float across) const {
    std::optional<int> lastUsable;
    // Uses up the distance segment by segment: with lengths 2 and 3, a distance of 4 lies 2 into
    // the second, two thirds along.
    for (int i = 0; i < SegmentCount(); ++i) {
        const Segment segment = GetSegment(i);
        if (!segment.IsUsable()) continue;
        if (distance <= segment.Length()) {
            const Vec2 start = segment.from + NodeShift(i, Before, across);
            // Negative distances can only arrive at the first usable segment, which is extended
            // straight backwards.
            if (distance < 0) return {start + distance * segment.Direction(), segment.Direction()};
            const Vec2 end = segment.to + NodeShift(i, After, across);
            return {Lerp(start, end, distance / segment.Length()), segment.Direction()};
        }
        distance -= segment.Length();
        lastUsable = i;
    }
    if (!lastUsable) return {_model.Points().empty() ? _model.TailPosition() : _model.Points().front()};
    // Past the end, what remains of the distance runs on straight from the last usable segment.
    const Segment last = GetSegment(*lastUsable);
    return {last.to + distance * last.Direction() + NodeShift(*lastUsable, After, across), last.Direction()};
}

void ArrowTailTrack::Collect(float distance, float across, Polyline& output) const {
    output.Clear();
    if (distance <= 0) return;
    for (int i = 0; i < SegmentCount(); ++i) {
        const Segment segment = GetSegment(i);
        // A jump uses up no distance. Each of its ends is shifted by the direction on its own
        // side, or not at all if there is none.
        if (segment.isJump) {
            output.AppendDistinct(segment.from + across * LeftNormal(AdjacentDirection(i, Before).value_or(Vec2(0))));
            output.Append(segment.to + across * LeftNormal(AdjacentDirection(i, After).value_or(Vec2(0))), true);
        } else if (segment.IsUsable()) {
            // A node exactly at the distance is left out, as is the start of the track.
            if (distance <= segment.Length()) return;
            distance -= segment.Length();
            output.AppendDistinct(segment.to + NodeShift(i, After, across));
        }
    }
}

int ArrowTailTrack::SegmentCount() const {
    return StepCount(_model.RestPath()) + StepCount(_model.LaunchFlightPath());
}

ArrowTailTrack::Segment ArrowTailTrack::GetSegment(int index) const {
    const int bodySteps = StepCount(_model.RestPath());
    const Polyline& line = index < bodySteps ? _model.RestPath() : _model.LaunchFlightPath();
    // With four resting points there are three body steps, so index 3 is the flight's first.
    const int from = index < bodySteps ? index : index - bodySteps;
    return {line.points[from], line.points[from + 1], line.HasBreakAt(from + 1)};
}

std::optional<Vec2> ArrowTailTrack::AdjacentDirection(int index, Side side) const {
    for (index += side; index >= 0 && index < SegmentCount(); index += side) {
        const Segment segment = GetSegment(index);
        // Stopping at a jump keeps a corner from being mitred against a direction beyond the
        // portal.
        if (segment.isJump) break;
        if (segment.IsUsable()) return segment.Direction();
    }
    return std::nullopt;
}

Vec2 ArrowTailTrack::NodeShift(int index, Side side, float across) const {
    if (across == 0) return {0, 0};
    const Vec2 direction = GetSegment(index).Direction();
    if (const auto neighbour = AdjacentDirection(index, side)) {
        const float divisor = 1 + glm::dot(direction, *neighbour);
        // At a right angle the divisor is 1 and the shift about 1.41 times `across`; straight on,
        // it is 2 and the shift equals `across`. Sharper turns below the limit use the segment's
        // plain normal.
        if (divisor >= kMinMitreDivisor) return across * LeftNormal(direction + *neighbour) / divisor;
    }
    return across * LeftNormal(direction);
}

}  // namespace veltrix::board_view
