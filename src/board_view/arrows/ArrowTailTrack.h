#pragma once

#include <optional>

#include "board_view/arrows/ArrowModel.h"

namespace veltrix::board_view {

/// The way that an arrow's tail takes: its resting body, then its flight. `across` shifts the track to its left.
/// It is a view of the model, for the moment.
class ArrowTailTrack {
public:
    struct Point {
        Vec2 position{0, 0};
        Vec2 direction{1, 0};
    };

    explicit ArrowTailTrack(const ArrowModel& model) : _model(model) {}

    /// Before the track's start and past its end, it runs straight on.
    Point GetPoint(float distance, float across) const;
    /// Replaces `output` by the joints and the ends of jumps that lie before that distance.
    void Collect(float distance, float across, Polyline& output) const;

    struct Segment {
        Vec2 from;
        Vec2 to;
        bool isJump;

        float Length() const { return glm::distance(from, to); }
        Vec2 Direction() const { return Normalized(to - from); }
        bool IsUsable() const { return !isJump && from != to; }
    };

    enum Side { Before = -1, After = 1 };

    /// The resting body's steps, then the flight's.
    int SegmentCount() const;
    Segment GetSegment(int index) const;
    /// Of the nearest usable segment on that side, unless a jump comes first.
    std::optional<Vec2> AdjacentDirection(int index, Side side) const;
    /// The sideways offset at that end of a segment, mitred with its neighbour.
    Vec2 NodeShift(int index, Side side, float across) const;

private:
    const ArrowModel& _model;
};

}  // namespace veltrix::board_view
