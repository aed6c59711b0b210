/*
 * Turns an event's progress and its reward steps into what the screen draws: visible items,
 * pictures to load, newly reached steps and the step panel. The queries select steps by
 * `eventProgressTo` within a half-open range. Normally the opened items use the steps below the
 * last shown progress and the replay uses those from it on, so no step falls into both. Nothing is
 * stored here; each call reads the event again.
 */
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"

namespace veltrix::preparation {
namespace {

// Removes one occurrence only: 5, 7, 5 without 5 leaves 7, 5. An id that is not in the list
// changes nothing.
void RemoveFirst(std::vector<uint32_t>& ids, uint32_t id) {
    const auto found = std::ranges::find(ids, id);
    if (found != ids.end()) ids.erase(found);
}

/// The ids that are not lighting entries, in order.
void AppendNotLighting(std::vector<uint32_t>& result, const std::vector<uint32_t>& ids,
                       const std::vector<EventPreparationLightingSettings>& lighting) {
    // Repeated ids are kept, and with no lighting entries all of them pass.
    for (const uint32_t id : ids) {
        if (std::ranges::none_of(lighting, [id](const auto& entry) { return entry.id == id; })) result.push_back(id);
    }
}

/// A fraction that stays 0 for a step without size, so that a malformed balance draws an empty ring.
float Fraction(int value, int count) {
    // The casts keep the division from being done in whole numbers, where 1/3 would give 0.
    return count > 0 ? static_cast<float>(value) / static_cast<float>(count) : 0.0f;
}

}  // namespace

bool EventPreparationStepData::operator==(const EventPreparationStepData& other) const {
    return StepId == other.StepId && State == other.State && Text == other.Text &&
           std::abs(Progress - other.Progress) < 0.0001f;
}

std::vector<const PreparationScreenRewardStep*> PreparationScreenSteps::GetRewardsInfo(
    const IPreparationScreenEvent& event, int from, int to) {
    std::vector<const PreparationScreenRewardStep*> steps;
    for (const PreparationScreenRewardStep& step : event.RewardSteps()) {
        // The lower bound is included and the upper one is not. With steps ending at 2, 5 and 9,
        // the range 2 to 5 gives only the first. The pointers refer to the event's own steps, so
        // they must not be kept past a change to those.
        if (from <= step.eventProgressTo && step.eventProgressTo < to) steps.push_back(&step);
    }
    return steps;
}

const PreparationScreenRewardStep* PreparationScreenSteps::GetRewardInfo(const IPreparationScreenEvent& event,
                                                                         int progress) {
    const auto& steps = event.RewardSteps();
    if (steps.empty()) return nullptr;
    // Relies on the steps being in ascending order. With ends 2, 5 and 9, progress 3 finds the
    // step ending at 5, and progress 12 falls back to the one ending at 9.
    const auto found =
        std::ranges::find_if(steps, [progress](const auto& step) { return step.eventProgressTo >= progress; });
    return found != steps.end() ? &*found : &steps.back();
}

std::vector<uint32_t> EventPreparationScreenHelper::GetOpenedItemsIds(const IPreparationScreenEvent& event) {
    std::vector<uint32_t> ids = event.StartItemIds();
    // The added 1 takes in a step that ends exactly at the current progress. In the other case a
    // step ending at the last shown progress is left out, because GetNewAwardedLevelsInfo starts
    // with it.
    const int bound = event.NeedSkipFinishPopup() ? event.EventProgress() + 1 : event.LastAwardedEventProgress();
    for (const PreparationScreenRewardStep* step : PreparationScreenSteps::GetRewardsInfo(event, 0, bound)) {
        // Steps are applied in order, so a later one can hide what an earlier one showed. Within a
        // step hiding comes first, so an id that it both hides and shows ends up visible.
        for (const uint32_t id : step->hideItemIds) RemoveFirst(ids, id);
        for (const uint32_t id : step->finalHideItemIds) RemoveFirst(ids, id);
        ids.insert(ids.end(), step->showItemIds.begin(), step->showItemIds.end());
    }
    return ids;
}

std::vector<uint32_t> EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(
    const IPreparationScreenEvent& event, const EventPreparationItemsSettings& itemsSettings) {
    const std::vector<EventPreparationLightingSettings> lighting = itemsSettings.Lighting();
    std::vector<uint32_t> ids;
    AppendNotLighting(ids, GetOpenedItemsIds(event), lighting);
    // A step counts as passed once the progress is beyond its end. On a win the bound goes one
    // further, so that a final step ending at the progress itself is included.
    const int to = event.EventProgress() + (event.IsWin() ? 1 : 0);
    for (const PreparationScreenRewardStep* step :
         PreparationScreenSteps::GetRewardsInfo(event, event.LastAwardedEventProgress(), to)) {
        // The steps' hide lists are not applied here: an item that the replay removes is on screen
        // until then and still needs its picture.
        AppendNotLighting(ids, step->showItemIds, lighting);
    }
    return ids;
}

std::vector<EventPreparationAwardedLevelInfo> EventPreparationScreenHelper::GetNewAwardedLevelsInfo(
    const IPreparationScreenEvent& event) {
    std::vector<EventPreparationAwardedLevelInfo> infos;
    // With steps ending at 2, 5 and 9, last shown progress 3 and progress 6, only the step ending
    // at 5 is new. At progress 9 the last step is added only on a win.
    const int to = event.EventProgress() + (event.IsWin() ? 1 : 0);
    for (const PreparationScreenRewardStep* step :
         PreparationScreenSteps::GetRewardsInfo(event, event.LastAwardedEventProgress(), to)) {
        infos.push_back({step->eventProgressTo, step->index, step->hideItemIds, step->showItemIds,
                         step->finalHideItemIds, true, false});
    }
    // Marked after the loop, since only then is it known which step closes the replay.
    if (!infos.empty()) infos.back().IsLast = true;
    return infos;
}

std::pair<std::vector<EventPreparationStepData>, int> EventPreparationScreenHelper::GetDataForLevelsPanel(
    const IPreparationScreenEvent& event, int eventProgress, bool isWin, bool needFullProgress) {
    using enum EventPreparationStepState;
    std::vector<EventPreparationStepData> data;
    // Stays 0 when no step holds the progress, for example when it lies beyond the last step.
    int current = 0;
    for (const PreparationScreenRewardStep& step : event.RewardSteps()) {
        const int from = step.eventProgressFrom;
        const int to = step.eventProgressTo;
        // Both ends belong to the step, so one from 3 to 5 has a count of 3.
        const int count = to - from + 1;
        if (to < eventProgress) {
            data.push_back({step.index, Completed, "", 1});
        } else if (eventProgress < from) {
            data.push_back({step.index, Locked, "", 0});
        } else {
            current = step.index;
            if (isWin) {
                data.push_back({step.index, CompletedLast, "", 1});
            } else if (needFullProgress) {
                // Plain progress cannot fill the current step: from 3 to 5 it reads at most 2/3,
                // and progress 6 already makes the step Completed. This flag draws it as 3/3
                // instead.
                data.push_back({step.index, Current, GetProgressText(count, count), 1});
            } else {
                // For a step from 3 to 5, progress 4 gives the text 1/3 and a ring about 0.33
                // full.
                data.push_back({step.index, Current, GetProgressText(eventProgress - from, count),
                                Fraction(eventProgress - from, count)});
            }
        }
    }
    return {std::move(data), current};
}

std::string EventPreparationScreenHelper::GetProgressText(int progress, int count) {
    return Format("{0}/{1}", progress, count);
}

}  // namespace veltrix::preparation
