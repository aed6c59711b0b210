#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "liveops/preparation/screen/IPreparationScreenEvent.h"
#include "liveops/preparation/settings/EventPreparationFieldSettings.h"

namespace veltrix::preparation {

enum class EventPreparationStepState : int32_t {
    Completed = 0,
    Current = 1,
    Locked = 2,
    CompletedLast = 3,
    /// Never built from progress: an item that has shown nothing yet counts as coming from it.
    CurrentEmpty = 4,
};

/// What one step item shows.
struct EventPreparationStepData {
    int32_t StepId = 0;
    EventPreparationStepState State = EventPreparationStepState::Locked;
    std::string Text;
    /// 0..1.
    float Progress = 0;

    /// Progresses closer than 0.0001 count as the same.
    bool operator==(const EventPreparationStepData& other) const;
};

/// One reward step reached since the progress was last shown.
struct EventPreparationAwardedLevelInfo {
    /// The step's `eventProgressTo`.
    int32_t LevelIndex = 0;
    /// The step's index.
    int32_t RewardIndex = 0;
    std::vector<uint32_t> HideItemIds;
    std::vector<uint32_t> ShowItemIds;
    std::vector<uint32_t> FinalHideItemIds;
    bool IsNew = true;
    bool IsLast = false;
};

/// The steps of a balance within progress bounds, and the step that holds a progress.
class PreparationScreenSteps {
public:
    /// The steps with from ≤ `eventProgressTo` < to, in order.
    static std::vector<const PreparationScreenRewardStep*> GetRewardsInfo(const IPreparationScreenEvent& event,
                                                                          int from, int to);
    /// The first step whose `eventProgressTo` ≥ progress, else the last; none without steps.
    static const PreparationScreenRewardStep* GetRewardInfo(const IPreparationScreenEvent& event, int progress);
};

/// The event screen's progress queries.
class EventPreparationScreenHelper {
public:
    /// The items visible at the progress last shown.
    static std::vector<uint32_t> GetOpenedItemsIds(const IPreparationScreenEvent& event);
    /// The items whose pictures must be loaded before the screen opens: the visible ones and those the replay shows.
    static std::vector<uint32_t> GetCurrentItemsWithSpritesIds(const IPreparationScreenEvent& event,
                                                               const EventPreparationItemsSettings& itemsSettings);
    static std::vector<EventPreparationAwardedLevelInfo> GetNewAwardedLevelsInfo(const IPreparationScreenEvent& event);
    /// The panel's step data and the current step's index.
    static std::pair<std::vector<EventPreparationStepData>, int> GetDataForLevelsPanel(
        const IPreparationScreenEvent& event, int eventProgress, bool isWin, bool needFullProgress);
    /// "{0}/{1}".
    static std::string GetProgressText(int progress, int count);
};

}  // namespace veltrix::preparation
