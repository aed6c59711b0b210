/*
 * Validates the balance data of an event and turns a segment's levels or steps into a flat,
 * ascending list of progress ranges, each tied to the items it hides and shows. The validators
 * gather their errors in one list instead of stopping at the first. `Prepare` has to run before
 * the reward lookups, because they read only `rewardsInfo`, which it fills. In the level modes
 * progress counts levels; in the step modes it counts points.
 */
#include <algorithm>

#include <fmt/format.h>

#include "liveops/events/types/ValidationErrors.h"
#include "liveops/preparation/PreparationRecords.h"

namespace veltrix::preparation {

using events::ValidationErrors;

namespace {

// A mode outside both this group and `IsStepsMode` gets no level or step checks, and `Prepare`
// builds no rewards for it.
bool IsLevelsMode(LevelsMode mode) {
    return mode == LevelsMode::Default || mode == LevelsMode::AnyLevel;
}

bool IsStepsMode(LevelsMode mode) {
    return mode == LevelsMode::ScorePoints || mode == LevelsMode::Currency;
}

bool Contains(const std::vector<uint32_t>& ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The ids of one level or step that are neither an item nor a lighting of the field.
void CheckItemIds(const std::vector<uint32_t>& hide, const std::vector<uint32_t>& show,
                  const std::vector<uint32_t>& finalHide, const std::vector<uint32_t>& itemIds,
                  const std::vector<uint32_t>& lightingIds, ValidationErrors& errors) {
    // The number in the error is the position in the list, not the item id: hide ids {4, 9} with
    // only 9 unknown give "hide_item_1_id_invalid".
    const auto check = [&](const std::vector<uint32_t>& ids, std::string_view kind) {
        for (size_t i = 0; i < ids.size(); ++i) {
            if (!Contains(itemIds, ids[i]) && !Contains(lightingIds, ids[i])) {
                errors.Add(fmt::format("{}_{}_id_invalid", kind, i));
            }
        }
    };
    check(hide, "hide_item");
    check(show, "show_item");
    check(finalHide, "final_hide_item");
}

bool IsLevelValid(const LevelBalance& level, bool canLevelIdBeEmpty, bool isLastLevel, std::string& error) {
    ValidationErrors errors;
    if (level.levelId.empty() && !canLevelIdBeEmpty) errors.Add("level_id_null");
    // Only hide and show items count here; a last level that has nothing but final hide items is
    // still rejected.
    if (isLastLevel && level.hideItemIds.empty() && level.showItemIds.empty()) errors.Add("last_level_no_items");
    return errors.Finish(error);
}

bool IsStepValid(const StepBalance& step, std::string& error) {
    ValidationErrors errors;
    if (step.hideItemIds.empty() && step.showItemIds.empty()) errors.Add("step_no_items");
    // A step of zero points would get a range in `Prepare` that ends before it starts.
    if (step.points == 0) errors.Add("step_points_zero");
    return errors.Finish(error);
}

}  // namespace

bool EventBalance::IsDataValid(std::string& error) const {
    ValidationErrors errors;
    if (static_cast<uint8_t>(levelsMode) > 3) errors.Add("wrong_levels_mode");
    if (static_cast<uint8_t>(finishEventMode) > 1) errors.Add("wrong_finish_event_mode");
    if (parallelAnimations > 1) errors.Add("wrong_parallelAnimations");
    return errors.Finish(error);
}

// Checks the segment against every mode in the list at once, so a list that mixes level and step
// modes needs both levels and steps.
bool SegmentBalance::IsDataValid(const std::vector<LevelsMode>& levelsModes, std::string& error) const {
    ValidationErrors errors;
    if (levels.empty() && steps.empty()) errors.Add("levels_and_steps_null");
    const bool checkLevels = std::ranges::any_of(levelsModes, IsLevelsMode);
    // One `Default` in the list is enough to demand filled, distinct level ids, even beside
    // `AnyLevel`.
    const bool forbidEmptyIds = std::ranges::find(levelsModes, LevelsMode::Default) != levelsModes.end();
    const bool checkSteps = std::ranges::any_of(levelsModes, IsStepsMode);
    if (checkLevels) {
        if (levels.empty()) errors.Add("levels_null");
        for (size_t i = 0; i < levels.size(); ++i) {
            std::string text;
            if (!IsLevelValid(levels[i], !forbidEmptyIds, i + 1 == levels.size(), text)) {
                errors.Add(fmt::format("levels_{}_{}", i, text));
            }
            if (!forbidEmptyIds) continue;
            // `GetLevelIndexById` returns the first match, so a second level with the same id
            // could never be found.
            for (size_t j = i + 1; j < levels.size(); ++j) {
                if (levels[j].levelId == levels[i].levelId) errors.Add(fmt::format("levels_same_id_{}_{}", i, j));
            }
        }
    }
    if (checkSteps) {
        if (steps.empty()) errors.Add("steps_null");
        for (size_t i = 0; i < steps.size(); ++i) {
            std::string text;
            if (!IsStepValid(steps[i], text)) errors.Add(fmt::format("steps_{}_{}", i, text));
            // The sum of the later steps must stay a signed 32-bit number.
            uint32_t later = 0;
            for (size_t j = i + 1; j < steps.size(); ++j) later += steps[j].points;
            if (static_cast<int32_t>(later) < 0) errors.Add("steps_points_sum_too_big");
        }
    }
    return errors.Finish(error);
}

// Levels and steps are both checked here whatever the mode, and an empty list passes.
bool SegmentBalance::IsDataValid(const std::vector<uint32_t>& itemIds, const std::vector<uint32_t>& lightingIds,
                                 std::string& error) const {
    ValidationErrors errors;
    for (size_t i = 0; i < levels.size(); ++i) {
        ValidationErrors inner;
        CheckItemIds(levels[i].hideItemIds, levels[i].showItemIds, levels[i].finalHideItemIds, itemIds, lightingIds,
                     inner);
        if (!inner.Empty()) errors.Add(fmt::format("levels_{}_{}", i, inner.Text()));
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        ValidationErrors inner;
        CheckItemIds(steps[i].hideItemIds, steps[i].showItemIds, steps[i].finalHideItemIds, itemIds, lightingIds,
                     inner);
        if (!inner.Empty()) errors.Add(fmt::format("steps_{}_{}", i, inner.Text()));
    }
    return errors.Finish(error);
}

void SegmentBalance::Prepare(LevelsMode levelsMode) {
    // Runs once per segment: a later call does nothing, even with another mode.
    if (isPrepared) return;
    isPrepared = true;
    rewardsInfo.clear();
    int32_t start = 0;
    if (IsLevelsMode(levelsMode)) {
        int32_t counter = 0;
        for (size_t p = 0; p < levels.size(); ++p) {
            const LevelBalance& level = levels[p];
            // A level without a reward gets no entry of its own but widens the range of the next
            // reward. With five levels and rewards at 1 and 4, the ranges are 0 to 1 and 2 to 4.
            if (!level.HasReward()) continue;
            rewardsInfo.push_back({counter++, start, static_cast<int32_t>(p), level.hideItemIds, level.showItemIds,
                                   level.finalHideItemIds});
            start = static_cast<int32_t>(p) + 1;
        }
    } else if (IsStepsMode(levelsMode)) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const StepBalance& step = steps[i];
            const auto points = static_cast<int32_t>(step.points);
            // Both ends of a range are inclusive: steps of 10 and 5 points give 0 to 9 and 10 to
            // 14.
            rewardsInfo.push_back({static_cast<int32_t>(i), start, start + points - 1, step.hideItemIds,
                                   step.showItemIds, step.finalHideItemIds});
            start += points;
        }
    }
    // What is on the scene at the start: the start items, and every item that a reward hides before any shows it.
    preparedStartItemIds = startItemIds;
    std::vector<uint32_t> shown = startItemIds;
    const auto walk = [&](const std::vector<uint32_t>& hide, const std::vector<uint32_t>& finalHide,
                          const std::vector<uint32_t>& show) {
        for (const std::vector<uint32_t>* ids : {&hide, &finalHide}) {
            for (uint32_t id : *ids) {
                if (!Contains(shown, id)) preparedStartItemIds.push_back(id);
            }
        }
        // Added after the hides, so an item that one level both hides and shows counts as present
        // from the start. With start items {1}, a level that hides 2 and shows 3, then one that
        // hides 3, only 2 is added.
        shown.insert(shown.end(), show.begin(), show.end());
    };
    if (IsLevelsMode(levelsMode)) {
        for (const LevelBalance& level : levels) walk(level.hideItemIds, level.finalHideItemIds, level.showItemIds);
    } else if (IsStepsMode(levelsMode)) {
        for (const StepBalance& step : steps) walk(step.hideItemIds, step.finalHideItemIds, step.showItemIds);
    }
}

int32_t SegmentBalance::GetLevelIndexById(const std::string& levelId) const {
    // Levels may have empty ids when `Default` is not among the modes, and an empty id would
    // otherwise match the first of them.
    if (levelId.empty()) return -1;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].levelId == levelId) return static_cast<int32_t>(i);
    }
    return -1;
}

// Finds the reward that the progress is working towards, relying on the ascending range ends. With
// ranges 0 to 9 and 10 to 14, progress 9 gives the first and 10 the second. Progress past the end,
// such as 20, gives the last one with `isLast` set; null means there are no rewards. The pointer
// leads into `rewardsInfo`.
const RewardInfo* SegmentBalance::GetRewardInfo(int32_t eventProgress, bool& isLast) const {
    isLast = false;
    if (rewardsInfo.empty()) return nullptr;
    for (size_t i = 0; i < rewardsInfo.size(); ++i) {
        if (rewardsInfo[i].eventProgressTo >= eventProgress) {
            isLast = i + 1 == rewardsInfo.size();
            return &rewardsInfo[i];
        }
    }
    isLast = true;
    return &rewardsInfo.back();
}

std::vector<RewardInfo> SegmentBalance::GetRewardsInfo(int32_t from, int32_t to) const {
    std::vector<RewardInfo> found;
    for (const RewardInfo& reward : rewardsInfo) {
        // Picks the rewards completed as progress moves from `from` to `to`. For a range of 0 to
        // 9, a move from 5 to 10 includes it and a move from 5 to 9 does not. As `to` is excluded,
        // back-to-back moves never return the same reward twice.
        if (reward.eventProgressTo >= from && reward.eventProgressTo < to) found.push_back(reward);
    }
    return found;
}

}  // namespace veltrix::preparation
