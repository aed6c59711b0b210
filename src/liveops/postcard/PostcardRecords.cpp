#include "liveops/postcard/PostcardRecords.h"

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

}  // namespace veltrix::postcard
