#include "liveops/postcard/PostcardRecords.h"

#include <algorithm>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"

namespace veltrix::postcard {

void PostcardEventMetaData::TransformToFinished(bool removedFromConfig) {
    if (removedFromConfig) SetFlag(PostcardEventFlags::RemovedFromConfig);
    markedFinishedDate = core::ToUnixTimestamp(core::KTime::Now());
}

void PostcardEventMetaData::TransformToActual() {
    ClearFlag(PostcardEventFlags::RemovedFromConfig);
    markedFinishedDate = 0;
}

void PostcardEventMetaData::FillSyncData(PostcardCurrentEventSyncData& data) const {
    data.eventId = eventId;
    data.segment = segment;
    data.startDate = startDate;
    data.duration = duration;
    data.generalState = generalState;
    data.flags = flags;
    data.finishReason = finishReason;
}

bool PostcardEventData::IsSound() const {
    const PostcardEventProgressData& progress = progressData;
    // The stage's own count is part of the count over all stages.
    if (progress.currentStageCompletedCounter > progress.completedLevelGlobalCounter) return false;
    // The stages come in one stored list of the balance. A won card keeps its last stage when a later balance has
    // fewer, since a balance leaves a completed progress as it is.
    if (!storage::IsStoredCount(stagesCount) ||
        (stagesCount != 0 && !progress.isCompleted && progress.currentStageIndex >= stagesCount)) {
        return false;
    }
    if (progress.levelsTotalCached != 0 && progress.completedLevelGlobalCounter > progress.levelsTotalCached) {
        return false;
    }
    return std::ranges::all_of(progress.levelsProgress, [](const PostcardLevelProgressData& level) {
        return storage::IsStoredUpTo(level.state, PostcardLevelState::Complete) &&
               storage::IsStoredFraction(level.levelProgress);
    });
}

}  // namespace veltrix::postcard
