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

}  // namespace veltrix::map
