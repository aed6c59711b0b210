#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace veltrix::kit {

/// The parts of a face by name. Several parts may share one.
using FaceParts = std::vector<std::string>;

/// One tween for each of some parts. "Start" values are those that a part has when the play begins.
struct FaceChange {
    enum class Kind {
        Position,
        PositionFromStart,
        YFromStart,
        /// From wherever the part is when the tween begins.
        MoveBy,
        Size,
        Scale,
        ScaleY,
        /// Angles are signed and local, and a tween runs through their whole difference. The tables give every other
        /// angle within half a turn of its start, so that this is also the shortest way there; only full turns go
        /// further.
        Rotation,
        RotationFromStart,
        TurnBy,
        Alpha,
        Active,
    };

    FaceParts parts;
    Kind kind;
    /// A single number fills both lanes.
    Vec2 value;
    /// Set at once, as the play begins.
    std::optional<float> from;
    /// The part whose start counts, if not the moved one.
    std::string reference;
};

/// `Unset` is the tween library's own default.
enum class FaceEase { Both, In, Out, Default, Linear, OutBack, Unset };

/// The changes that share a time span, in seconds. Of two that drive one property, the later shows.
struct FaceRow {
    float start;
    float end;
    FaceEase ease;
    std::vector<FaceChange> changes;
    /// Passes back and forth, each as long as the span.
    int loops = 1;
};

/// A face's animation.
struct FaceTimeline {
    float length = 0;
    std::vector<FaceRow> rows;
    /// Alphas to put back before each play, which restoring the parts does not cover.
    std::vector<FaceChange> resets;
    /// Over the whole timeline.
    FaceEase ease = FaceEase::Linear;
    int loops = 1;
};

inline constexpr int kFaceCount = 16;
/// The flying pieces of face 15, named "Fragment0" and so on.
inline constexpr int kFragmentCount = 6;

/// `number` is from 1 to `kFaceCount`.
const FaceTimeline& TimelineOfFace(int number);

}  // namespace veltrix::kit
