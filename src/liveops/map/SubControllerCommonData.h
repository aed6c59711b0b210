#pragma once

#include <cstdint>
#include <vector>

#include "liveops/events/EventsRecords.h"
#include "liveops/events/types/CommonEventCommonData.h"
#include "liveops/map/MapRecords.h"
#include "liveops/map/MapSimpleStorage.h"

namespace veltrix::map {

struct MapSimpleMetaTraits {
    static constexpr uint64_t kRemovedFromConfig = MapSimpleEventFlags::RemovedFromConfig;
    static constexpr uint64_t kAppearedFromSync = MapSimpleEventFlags::AppearedFromSync;
    static constexpr bool kAdoptedIsNew = true;
    /// The module's records are encoded at each change and written on a worker, behind the file's earlier writes;
    /// the session's own save waits for them.
    static constexpr bool kSavesAsync = true;
    static bool IsFinished(const MapSimpleEventMetaData& meta) { return map::IsFinished(meta.generalState); }
    static bool IsWon(const MapSimpleEventMetaData& meta) {
        return meta.finishReason == MapSimpleFinishReason::Complete;
    }
    /// An event that came from another device starts here from Idle.
    static void Adopt(MapSimpleEventMetaData& meta, const events::MasterConfigEvent&) {
        meta.generalState = MapSimpleGeneralState::Idle;
    }
};

/// The metadata of every map event the module was given, in its three lists (cached, pre-removed, finished), with
/// the module-wide flags and version.
class SubControllerCommonData final
    : public events::CommonEventCommonData<MapSimpleStorage, MapSimpleEventMetaData, MapSimpleMetaTraits> {
public:
    static constexpr std::string_view kTag = "[common]";

    explicit SubControllerCommonData(MapSimpleStorage& storage);

    /// Reads both records and stamps "1.6.0". Gives whether the type's cached configuration must go: the stored
    /// data is older than "1.5.0", a first run's "1.0.0" included, or is no version at all.
    bool Initialize();
    /// Moves every pre-removed event to the finished list and gives their packages. Both records are written at
    /// every start, with nothing to move too, so that a first run leaves both files behind.
    std::vector<events::MasterConfigEventPackage> TerminateEvents();

    using CommonEventCommonData::IsFinished;
    /// Whether the metadata tells of an end: gone from the configuration (then `byRemove`) or finished.
    static bool IsFinished(const MapSimpleEventMetaData& meta, bool& byRemove) {
        byRemove = meta.HasFlag(MapSimpleEventFlags::RemovedFromConfig);
        return byRemove || MapSimpleMetaTraits::IsFinished(meta);
    }

    /// The finished metadata as they are, for another device.
    std::vector<MapSimpleEventMetaData> GetFinishedEventsData() { return FinishedEvents(); }
    /// Adds another device's finished events that this one lacks, without their packages, and writes the finish
    /// record.
    void ApplyFinishedEventsData(const std::vector<MapSimpleEventMetaData>& finished);
};

}  // namespace veltrix::map
