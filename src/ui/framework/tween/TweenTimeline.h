#pragma once

#include <span>
#include <vector>

namespace veltrix::ui {

/// How a lane is placed: after everything so far, together with the last placed step, or at its own time.
enum class QuilTweenMode { Append = 0, Join = 1, Insert = 2 };

/// One step, in seconds.
struct TweenTimelineInput {
    bool enabled = true;
    float delay = 0;
    float duration = 0;
    int loops = 1;
};

struct TweenTimelineLane {
    QuilTweenMode mode = QuilTweenMode::Append;
    float insertTime = 0;
    /// A waiting lane starts at the present end, whatever its mode.
    bool isWait = false;
    std::vector<TweenTimelineInput> steps;
    /// Its steps get times, but none is placed.
    bool skipped = false;
};

/// A step's place. The default one has no time.
struct TweenTimelineSlot {
    bool placed = false;
    bool hasTime = false;
    /// After the delay, and after the last loop.
    float startTime = 0;
    float endTime = 0;

    bool operator==(const TweenTimelineSlot&) const = default;
};

/// Lays steps out in time.
class TweenTimeline {
public:
    static constexpr TweenTimelineSlot kNoTime{};

    /// Replaces `results` with a slot for each step, lane after lane, and gives the length of the whole.
    static float Calculate(std::span<const TweenTimelineLane> lanes, std::vector<TweenTimelineSlot>& results);
    static float SlotDuration(const TweenTimelineInput& input);
    static float DeriveStart(const TweenTimelineLane& lane, float cursor, float anchor, bool hasAnchor);
};

}  // namespace veltrix::ui
