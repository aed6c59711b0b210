#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events/states/CommonEventFinishConditions.h"
#include "liveops/map/Constants.h"
#include "storage/Schema.h"
#include "storage/SerializerFacade.h"

/// What the map event keeps on disk, reads from its Levels package and exchanges with another device. The field
/// indices and class ids are the stored format: an index keeps its type for ever.
namespace veltrix::map {

namespace ids = Constants::DataModel;

// The framework's shared life runs the map's events: the same numbers, its own types.
using MapSimpleGeneralState = events::CommonEventGeneralState;
using MapSimpleFinishReason = events::CommonEventFinishReason;

constexpr bool IsActive(MapSimpleGeneralState state) {
    return state == MapSimpleGeneralState::Active;
}
constexpr bool IsFinished(MapSimpleGeneralState state) {
    return state == MapSimpleGeneralState::Finished;
}

/// Bits of an event's metadata `flags`; the unnamed bits are carried unchanged.
namespace MapSimpleEventFlags {
inline constexpr uint64_t ConditionsPassed = 0x1;
inline constexpr uint64_t RemovedFromConfig = 0x2;
inline constexpr uint64_t SegmentSelected = 0x4;
inline constexpr uint64_t Terminated = 0x8;
/// Carried, never set by this type.
inline constexpr uint64_t LastChangeUsed = 0x10;
inline constexpr uint64_t AppearedFromSync = 0x20;
inline constexpr uint64_t ConditionsPassedFromSync = 0x40;
inline constexpr uint64_t BannerShown = 0x400;
inline constexpr uint64_t BannerShownWithReadyResources = 0x800;
inline constexpr uint64_t BannerShownAfterFinish = 0x1000;
inline constexpr uint64_t BannerDisappearShown = 0x2000;
inline constexpr uint64_t ScreenShown = 0x100000;
inline constexpr uint64_t FinishPopupShown = 0x200000;
}  // namespace MapSimpleEventFlags

/// Bits of the module record's `flags`.
namespace MapSimpleCommonFlags {
/// The map tutorial has been shown once, for every map event.
inline constexpr uint64_t TutorialShown = 0x1;
}  // namespace MapSimpleCommonFlags

// The balance, as the Levels package carries it; the game never writes it.

struct MapSimpleEventBalanceMeta {
    /// Every play request then asks for a universal level.
    bool isUniversal = false;

    events::EventLevelMode LevelMode() const {
        return isUniversal ? events::EventLevelMode::Universal : events::EventLevelMode::Self;
    }

    static constexpr auto Schema = storage::Record<ids::MapSimpleEventBalanceMetaClassId>(
        "MapSimpleEventBalanceMeta", storage::Field<1>(&MapSimpleEventBalanceMeta::isUniversal));
};

struct MapSimpleEventBalanceAward {
    /// Matches the `value` of a configured award.
    uint32_t awardValue = 0;
    /// 1-based over the whole map: the completed level that grants it.
    uint32_t level = 0;

    static constexpr auto Schema = storage::Record<ids::MapSimpleEventBalanceAwardClassId>(
        "MapSimpleEventBalanceAward", storage::Field<1>(&MapSimpleEventBalanceAward::awardValue),
        storage::Field<2>(&MapSimpleEventBalanceAward::level));
};

struct MapSimpleEventBalanceReward {
    /// An `events::EventsRewardType`, as one byte.
    uint8_t rewardType = 0;
    uint32_t level = 0;
    uint32_t amount = 0;

    static constexpr auto Schema = storage::Record<ids::MapSimpleEventBalanceRewardClassId>(
        "MapSimpleEventBalanceReward", storage::Field<1>(&MapSimpleEventBalanceReward::rewardType),
        storage::Field<2>(&MapSimpleEventBalanceReward::level),
        storage::Field<3>(&MapSimpleEventBalanceReward::amount));
};

struct MapSimpleEventBalanceLevel {
    std::string levelId;
    uint32_t difficulty = 0;

    static constexpr auto Schema = storage::Record<ids::MapSimpleEventBalanceLevelClassId>(
        "MapSimpleEventBalanceLevel", storage::Field<1>(&MapSimpleEventBalanceLevel::levelId),
        storage::Field<2>(&MapSimpleEventBalanceLevel::difficulty));
};

struct MapSimpleEventBalanceStage {
    /// In play order.
    std::vector<MapSimpleEventBalanceLevel> levels;

    static constexpr auto Schema = storage::Record<ids::MapSimpleEventBalanceStageClassId>(
        "MapSimpleEventBalanceStage", storage::ArrayField<1>(&MapSimpleEventBalanceStage::levels));
};

struct MapSimpleEventBalanceData {
    static constexpr std::string_view kFullName = "Tolvane.Events.MapSimple.MapSimpleEventBalanceData";

    MapSimpleEventBalanceMeta meta;
    /// The medals, in level order.
    std::vector<MapSimpleEventBalanceAward> awards;
    std::vector<MapSimpleEventBalanceReward> rewards;
    /// In map order.
    std::vector<MapSimpleEventBalanceStage> stages;

    static constexpr auto Schema =
        storage::Record<ids::MapSimpleEventBalanceDataClassId, ids::MapSimpleEventBalanceDataContainerId>(
            "MapSimpleEventBalanceData", storage::Field<1>(&MapSimpleEventBalanceData::meta),
            storage::ArrayField<2>(&MapSimpleEventBalanceData::awards),
            storage::ArrayField<3>(&MapSimpleEventBalanceData::rewards),
            storage::ArrayField<4>(&MapSimpleEventBalanceData::stages));
};

// The module's records.

struct MapSimpleEventPackagesData {
    /// The package versions the event runs on.
    std::vector<events::MasterConfigEventPackage> current;
    /// Newer versions waiting to replace entries of `current`.
    std::vector<events::MasterConfigEventPackage> update;

    static constexpr auto Schema = storage::Record<ids::MapSimpleEventPackagesDataClassId>(
        "MapSimpleEventPackagesData", storage::ArrayField<1>(&MapSimpleEventPackagesData::current),
        storage::ListField<2>(&MapSimpleEventPackagesData::update));
};

struct MapSimpleCurrentEventSyncData;

/// The saved meta of one event, shared by the common data, the finish data and the sync blob.
struct MapSimpleEventMetaData {
    uint32_t eventId = 0;
    /// Unix seconds at which it started; 0 before.
    uint32_t startDate = 0;
    uint32_t duration = 0;
    MapSimpleGeneralState generalState = MapSimpleGeneralState::Idle;
    uint64_t flags = 0;
    MapSimpleFinishReason finishReason = MapSimpleFinishReason::None;
    /// Unix seconds at which it was marked removed from the configuration; 0 otherwise.
    uint32_t markedFinishedDate = 0;
    std::string analyticsId;
    /// The balance segment it plays; 0 is the default balance.
    uint8_t segment = 0;
    MapSimpleEventPackagesData packagesData;

    /// A copy of every field but the packages, which start empty: a plain copy keeps them.
    MapSimpleEventMetaData WithoutPackages() const;

    bool HasFlag(uint64_t bits) const { return (flags & bits) == bits; }
    void SetFlag(uint64_t bits) { flags |= bits; }
    void ClearFlag(uint64_t bits) { flags &= ~bits; }
    uint32_t FinishDate() const { return startDate + duration; }

    /// Marks it as gone from the configuration when asked, and stamps the moment now.
    void TransformToFinished(bool isRemovedFromConfig);
    /// Back in the configuration.
    void TransformToActual();
    void FillSyncData(MapSimpleCurrentEventSyncData& target) const;

    static constexpr auto Schema = storage::Record<ids::MapSimpleEventMetaDataClassId>(
        "MapSimpleEventMetaData", storage::Field<1>(&MapSimpleEventMetaData::eventId),
        storage::Field<2>(&MapSimpleEventMetaData::startDate), storage::Field<3>(&MapSimpleEventMetaData::duration),
        storage::Field<4>(&MapSimpleEventMetaData::generalState), storage::Field<5>(&MapSimpleEventMetaData::flags),
        storage::Field<6>(&MapSimpleEventMetaData::finishReason),
        storage::Field<7>(&MapSimpleEventMetaData::markedFinishedDate),
        storage::Field<8>(&MapSimpleEventMetaData::analyticsId), storage::Field<9>(&MapSimpleEventMetaData::segment),
        storage::Field<10>(&MapSimpleEventMetaData::packagesData));
};

/// The module record: the events it holds and the module-wide marks.
struct MapSimpleCommonData {
    static constexpr std::string_view kFullName = "Tolvane.Events.MapSimple.MapSimpleCommonData";

    /// Of the saved module data; empty counts as "1.0.0".
    std::string version;
    std::vector<MapSimpleEventMetaData> cachedEvents;
    /// Finished or gone from the configuration, waiting for termination.
    std::vector<MapSimpleEventMetaData> preRemovedEvents;
    uint64_t flags = 0;
    bool migrationComplete = false;

    bool IsSound() const {
        return events::AreStoredLivesSound(cachedEvents) && events::AreStoredLivesSound(preRemovedEvents);
    }

    static constexpr auto Schema =
        storage::Record<ids::MapSimpleCommonDataClassId, ids::MapSimpleCommonDataContainerId>(
            "MapSimpleCommonData", storage::Field<1>(&MapSimpleCommonData::version),
            storage::ListField<2>(&MapSimpleCommonData::cachedEvents),
            storage::ListField<3>(&MapSimpleCommonData::preRemovedEvents),
            storage::Field<4>(&MapSimpleCommonData::flags), storage::Field<5>(&MapSimpleCommonData::migrationComplete));
};

/// Terminated events, kept for good so that none runs twice.
struct MapSimpleFinishData {
    static constexpr std::string_view kFullName = "Tolvane.Events.MapSimple.MapSimpleFinishData";

    std::vector<MapSimpleEventMetaData> finishedEvents;

    bool IsSound() const { return events::AreStoredLivesSound(finishedEvents); }

    static constexpr auto Schema =
        storage::Record<ids::MapSimpleFinishDataClassId, ids::MapSimpleFinishDataContainerId>(
            "MapSimpleFinishData", storage::ListField<1>(&MapSimpleFinishData::finishedEvents));
};

struct MapSimpleEventProgressData {
    /// Every level of the map is done.
    bool isCompleted = false;
    /// Levels of each stage, in stage order.
    std::vector<uint32_t> levelsByStages;
    /// 0-based, inside the current stage.
    uint32_t currentLevelLocalIndex = 0;
    uint32_t currentStageIndex = 0;
    /// 0-based, over all stages.
    uint32_t currentLevelGlobalIndex = 0;
    /// Of the current level, 0 to 1.
    float currentLevelProgress = 0;
    /// A reached stage, reward or award that the screen has not played back yet.
    bool hasUnwatchedStep = false;

    /// The place lies on the stages it was laid out on, as every move and every new balance leave it.
    bool IsSound() const;

    static constexpr auto Schema = storage::Record<ids::MapSimpleEventProgressDataClassId>(
        "MapSimpleEventProgressData", storage::Field<1>(&MapSimpleEventProgressData::isCompleted),
        storage::ArrayField<2>(&MapSimpleEventProgressData::levelsByStages),
        storage::Field<3>(&MapSimpleEventProgressData::currentLevelLocalIndex),
        storage::Field<4>(&MapSimpleEventProgressData::currentStageIndex),
        storage::Field<5>(&MapSimpleEventProgressData::currentLevelGlobalIndex),
        storage::Field<6>(&MapSimpleEventProgressData::currentLevelProgress),
        storage::Field<7>(&MapSimpleEventProgressData::hasUnwatchedStep));
};

/// One event's player-side record.
struct MapSimpleEventData {
    static constexpr std::string_view kFullName = "Tolvane.Events.MapSimple.MapSimpleEventData";

    /// The onboarding step reached in this event.
    uint32_t onboarding = 0;
    MapSimpleEventProgressData progressData;

    bool IsSound() const { return progressData.IsSound(); }

    static constexpr auto Schema = storage::Record<ids::MapSimpleEventDataClassId, ids::MapSimpleEventDataContainerId>(
        "MapSimpleEventData", storage::Field<1>(&MapSimpleEventData::onboarding),
        storage::Field<2>(&MapSimpleEventData::progressData));
};

// The sync blob.

struct MapSimpleCurrentEventSyncData {
    uint32_t eventId = 0;
    uint8_t segment = 0;
    uint32_t startDate = 0;
    uint32_t duration = 0;
    MapSimpleGeneralState generalState = MapSimpleGeneralState::Idle;
    uint64_t flags = 0;
    MapSimpleFinishReason finishReason = MapSimpleFinishReason::None;
    uint32_t onboarding = 0;
    bool isCompleted = false;
    uint32_t currentLevelLocalIndex = 0;
    uint32_t currentStageIndex = 0;
    uint32_t currentLevelGlobalIndex = 0;
    float currentLevelProgress = 0;
    bool hasUnwatchedStep = false;

    static constexpr auto Schema = storage::Record<ids::MapSimpleCurrentEventSyncDataClassId>(
        "MapSimpleCurrentEventSyncData", storage::Field<1>(&MapSimpleCurrentEventSyncData::eventId),
        storage::Field<2>(&MapSimpleCurrentEventSyncData::segment),
        storage::Field<3>(&MapSimpleCurrentEventSyncData::startDate),
        storage::Field<4>(&MapSimpleCurrentEventSyncData::duration),
        storage::Field<5>(&MapSimpleCurrentEventSyncData::generalState),
        storage::Field<6>(&MapSimpleCurrentEventSyncData::flags),
        storage::Field<7>(&MapSimpleCurrentEventSyncData::finishReason),
        storage::Field<8>(&MapSimpleCurrentEventSyncData::onboarding),
        storage::Field<9>(&MapSimpleCurrentEventSyncData::isCompleted),
        storage::Field<10>(&MapSimpleCurrentEventSyncData::currentLevelLocalIndex),
        storage::Field<11>(&MapSimpleCurrentEventSyncData::currentStageIndex),
        storage::Field<12>(&MapSimpleCurrentEventSyncData::currentLevelGlobalIndex),
        storage::Field<13>(&MapSimpleCurrentEventSyncData::currentLevelProgress),
        storage::Field<14>(&MapSimpleCurrentEventSyncData::hasUnwatchedStep));
};

/// The module's state for another device.
struct MapSimpleSyncData {
    static constexpr std::string_view kFullName = "Tolvane.Events.MapSimple.MapSimpleSyncData";

    bool tutorialShown = false;
    /// Metas of terminated events.
    std::vector<MapSimpleEventMetaData> finishedEvents;
    std::vector<MapSimpleCurrentEventSyncData> currentEvents;

    static constexpr auto Schema = storage::Record<ids::MapSimpleSyncDataClassId, ids::MapSimpleSyncDataContainerId>(
        "MapSimpleSyncData", storage::Field<1>(&MapSimpleSyncData::tutorialShown),
        storage::ListField<2>(&MapSimpleSyncData::finishedEvents),
        storage::ListField<3>(&MapSimpleSyncData::currentEvents));
};

using MapSimpleCommonDataSerializer =
    storage::SerializerFacade<"MapSimpleCommonDataSerializer", MapSimpleCommonData, MapSimpleFinishData>;
using MapSimpleEventDataSerializer = storage::SerializerFacade<"MapSimpleEventDataSerializer", MapSimpleEventData>;
using MapSimpleBalanceSerializer = storage::SerializerFacade<"MapSimpleBalanceSerializer", MapSimpleEventBalanceData>;
using MapSimpleSyncDataSerializer = storage::SerializerFacade<"MapSimpleSyncDataSerializer", MapSimpleSyncData>;

}  // namespace veltrix::map
