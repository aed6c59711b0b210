/*
 * Keeps a saved list of the days the game was opened and derives the player's segment from the
 * wins on them. A win goes to the last entry, so a day is opened before the win is added. Each
 * method that changes the list saves it at once.
 */
#include "game_data/segmentation/SegmentationDataManager.h"

#include <algorithm>

namespace veltrix::game_data {

namespace {

constexpr size_t kCountedDays = 7;

}  // namespace

template class DataManagerBase<SegmentationData>;

SegmentationDataManager::SegmentationDataManager(storage::LocalStorage& storage,
                                                 const SegmentationConfigGroup& segmentationConfig)
    : DataManagerBase(storage, "segmentation_data"), _segmentationConfig(segmentationConfig) {}

void SegmentationDataManager::Init(DateTime date) {
    // Without the emptiness test the first entry would never be made, because an empty list
    // reports the current time as last opened. A clock set back to an earlier day adds nothing,
    // which keeps the list in date order.
    if (!Data().daysData.empty() && date.Date() <= LastOpenedDate().Date()) return;
    Data().daysData.push_back({.timestamp = date.ticks});
    SaveData();
}

DateTime SegmentationDataManager::LastOpenedDate() const {
    const auto& days = Data().daysData;
    return days.empty() ? DateTime::UtcNow() : DateTime{days.back().timestamp};
}

void SegmentationDataManager::AddLevelFinished(GameMode mode, std::string levelId) {
    // Also opens an entry when there is none yet, where the win would otherwise be written past the end of the list.
    Init(DateTime::UtcNow());
    Data().daysData.back().finishedLevels.push_back({mode, std::move(levelId)});
    SaveData();
}

int SegmentationDataManager::CurrentSegment() const {
    const std::span days(Data().daysData);
    int64_t finished = 0;
    // Counts entries, not calendar days, so days without play do not push wins out. `last` needs a
    // count within the size, hence the minimum.
    for (const auto& day : days.last(std::min(days.size(), kCountedDays))) finished += std::ssize(day.finishedLevels);
    const auto& thresholds = _segmentationConfig.LevelsThresholds();
    // With thresholds 5 and 10, 7 wins give 1 and 10 wins give 2.
    const auto notReached = std::ranges::find_if(thresholds, [&](int32_t threshold) { return finished < threshold; });
    return static_cast<int>(notReached - thresholds.begin());
}

void SegmentationDataManager::TrimDaysData(int keepCount) {
    auto& days = Data().daysData;
    // A negative count is taken as 0 and empties the list; 10 entries with a count of 7 lose the
    // first 3.
    const auto surplus = std::ssize(days) - std::max(keepCount, 0);
    if (surplus <= 0) return;
    days.erase(days.begin(), days.begin() + surplus);
    SaveData();
}

}  // namespace veltrix::game_data
