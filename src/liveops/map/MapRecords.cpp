#include "liveops/map/MapRecords.h"

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"

namespace veltrix::map {

MapSimpleEventMetaData MapSimpleEventMetaData::WithoutPackages() const {
    MapSimpleEventMetaData copy = *this;
    copy.packagesData = {};
    return copy;
}

void MapSimpleEventMetaData::TransformToFinished(bool isRemovedFromConfig) {
    if (isRemovedFromConfig) SetFlag(MapSimpleEventFlags::RemovedFromConfig);
    markedFinishedDate = core::ToUnixTimestamp(core::KTime::Now());
}

void MapSimpleEventMetaData::TransformToActual() {
    ClearFlag(MapSimpleEventFlags::RemovedFromConfig);
    markedFinishedDate = 0;
}

void MapSimpleEventMetaData::FillSyncData(MapSimpleCurrentEventSyncData& target) const {
    target.eventId = eventId;
    target.segment = segment;
    target.startDate = startDate;
    target.duration = duration;
    target.generalState = generalState;
    target.flags = flags;
    target.finishReason = finishReason;
}

bool MapSimpleEventProgressData::IsSound() const {
    if (!storage::IsStoredFraction(currentLevelProgress)) return false;
    if (levelsByStages.empty()) {
        // Never laid out on a balance, so never played.
        return !isCompleted && currentStageIndex == 0 && currentLevelLocalIndex == 0 && currentLevelGlobalIndex == 0;
    }
    uint64_t total = 0;
    for (const uint32_t count : levelsByStages) {
        // A valid balance has no empty stage, and a stage's levels are one stored list.
        if (count == 0 || !storage::IsStoredCount(count)) return false;
        total += count;
    }
    if (currentStageIndex >= levelsByStages.size() || currentLevelLocalIndex >= levelsByStages[currentStageIndex] ||
        currentLevelGlobalIndex < currentLevelLocalIndex) {
        return false;
    }
    if (!isCompleted) return currentLevelGlobalIndex < total;
    // A win of the last level leaves the place on it. A balance changed under the place may leave fewer levels
    // counted than the map has.
    return currentStageIndex + 1 == levelsByStages.size() && currentLevelLocalIndex + 1 == levelsByStages.back() &&
           currentLevelGlobalIndex <= total;
}

}  // namespace veltrix::map
