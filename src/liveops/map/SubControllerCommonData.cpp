/*
 * Runs the module's event metadata on the shared common-data logic, giving it the storage, the
 * module's version limits and the analytics call for removed state. It adds its own saves around
 * the base's work at start and after a sync.
 */
#include "liveops/map/SubControllerCommonData.h"

#include "liveops/map/Constants.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"

namespace veltrix::map {

SubControllerCommonData::SubControllerCommonData(MapSimpleStorage& storage)
    : CommonEventCommonData(storage,
                            [](const MapSimpleEventMetaData& meta) { MapSimpleAnalytics::StateRemoved(meta); }) {}

bool SubControllerCommonData::Initialize() {
    return CommonEventCommonData::Initialize({.current = MapSimpleController::kVersions.current,
                                              .minCompatible = MapSimpleController::kVersions.minCompatible,
                                              .newRecordKeepsConfig = false});
}

std::vector<events::MasterConfigEventPackage> SubControllerCommonData::TerminateEvents() {
    // The base does the moving when an event waits in the pre-removed list; with none, the two
    // saves below stand in for it.
    if (!GetPreRemovedEvents().empty()) return CommonEventCommonData::TerminateEvents();
    SaveFinished();
    SaveCommon();
    return {};
}

void SubControllerCommonData::ApplyFinishedEventsData(const std::vector<MapSimpleEventMetaData>& finished) {
    std::vector<MapSimpleEventMetaData> copies;
    copies.reserve(finished.size());
    // Packages are stripped from copies, since the caller's list is const and keeps its own.
    for (const MapSimpleEventMetaData& meta : finished) copies.push_back(meta.WithoutPackages());
    CommonEventCommonData::ApplyFinishedEventsData(copies);
    SaveFinished();
}

}  // namespace veltrix::map
