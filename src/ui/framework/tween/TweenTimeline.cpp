/*
 * Places lanes one after another while carrying two marks from lane to lane: the end of what is
 * placed so far, and the start of the last placed step, which joining lanes share.
 */
#include "ui/framework/tween/TweenTimeline.h"

#include <algorithm>

namespace veltrix::ui {

float TweenTimeline::Calculate(std::span<const TweenTimelineLane> lanes, std::vector<TweenTimelineSlot>& results) {
    results.clear();
    float end = 0;
    float anchor = 0;
    bool hasAnchor = false;
    for (const TweenTimelineLane& lane : lanes) {
        float time = DeriveStart(lane, end, anchor, hasAnchor);
        bool placedAny = false;
        for (const TweenTimelineInput& input : lane.steps) {
            const float start = time + std::max(0.0f, input.delay);
            // Time moves on for an unplaced step too, so the steps after it keep their places.
            time = start + SlotDuration(input);
            const bool placed = input.enabled && !lane.skipped;
            results.push_back({placed, true, start, time});
            if (placed) anchor = start;
            placedAny |= placed;
        }
        if (placedAny) end = std::max(end, time);
        hasAnchor |= placedAny;
    }
    return end;
}

float TweenTimeline::SlotDuration(const TweenTimelineInput& input) {
    // 0.5 s with 3 loops takes 1.5 s; a count of 0 or -1 lasts one round.
    return std::max(0.0f, input.duration) * std::max(1, input.loops);
}

float TweenTimeline::DeriveStart(const TweenTimelineLane& lane, float cursor, float anchor, bool hasAnchor) {
    if (lane.isWait) return cursor;
    if (lane.mode == QuilTweenMode::Insert) return std::max(0.0f, lane.insertTime);
    return lane.mode == QuilTweenMode::Join && hasAnchor ? anchor : cursor;
}

}  // namespace veltrix::ui
