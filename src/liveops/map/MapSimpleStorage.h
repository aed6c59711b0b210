#pragma once

#include <string>

#include "liveops/events/types/CommonEventStorage.h"
#include "liveops/map/MapRecords.h"

namespace veltrix::map {

events::EventTypeIdentity MapSimpleIdentity();

using MapSimpleCommonDataProvider = events::CommonEventCommonDataProvider<MapSimpleCommonData>;
using MapSimpleFinishDataProvider = events::EventRecordWrapper<MapSimpleFinishData>;
/// One event's progress record, in "progresses/<event id>".
using MapSimpleEventDataProvider = events::CommonEventDataProvider<MapSimpleEventData>;

/// The module's files under "<ops root>/com.tolvane.events.map-simple". An empty stored version reads as "1.0.0".
class MapSimpleStorage final
    : public events::CommonEventStorage<MapSimpleCommonData, MapSimpleFinishData, MapSimpleEventData> {
public:
    MapSimpleStorage(storage::LocalStorage& storage, const std::string& opsRoot);
};

}  // namespace veltrix::map
