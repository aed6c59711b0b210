#pragma once

#include <memory>
#include <string>
#include <vector>

#include "liveops/awards/ActiveOptions.h"
#include "liveops/awards/AwardTypes.h"
#include "storage/Schema.h"

namespace veltrix::awards {

/// What the two kinds of award share. Their class ids are the module data's own numbering.
struct AbstractAwardModel {
    virtual ~AbstractAwardModel() = default;

    /// Never 0 on a real award.
    uint32_t awardId = 0;
    AwardType type = AwardType::None;
    AwardState state = AwardState::None;
    AwardSeconds receivedTimestamp = 0;
    /// False on an Accepted award means "new".
    bool isWatched = false;
    /// Still to be posted to the user-profile server.
    bool isSyncRequired = false;

    static constexpr auto Schema = storage::Record<19>(
        "AbstractAwardModel", storage::Field<1>(&AbstractAwardModel::awardId),
        storage::Field<2>(&AbstractAwardModel::type), storage::Field<3>(&AbstractAwardModel::state),
        storage::Field<4>(&AbstractAwardModel::receivedTimestamp), storage::Field<5>(&AbstractAwardModel::isWatched),
        storage::Field<6>(&AbstractAwardModel::isSyncRequired));
};

/// A month's cup: its days to complete and the days completed.
struct AwardChallengeModel : AbstractAwardModel {
    int32_t requiredValue = 0;
    int32_t currentValue = 0;

    bool IsComplete() const { return requiredValue > 0 && requiredValue == currentValue; }

    static constexpr auto Schema = storage::Record<20>("AwardChallengeModel", AbstractAwardModel::Schema,
                                                       storage::Field<7>(&AwardChallengeModel::requiredValue),
                                                       storage::Field<8>(&AwardChallengeModel::currentValue));
};

/// A trophy of an event, a tournament or a postcard event.
struct AwardEventModel : AbstractAwardModel {
    /// Made empty by a claim; awards migrated from the legacy record have none.
    AwardParams additionalParams;

    static constexpr auto Schema = storage::Record<21>("AwardEventModel", AbstractAwardModel::Schema,
                                                       storage::Field<7>(&AwardEventModel::additionalParams));
};

using AwardChallengePtr = std::shared_ptr<AwardChallengeModel>;
using AwardEventPtr = std::shared_ptr<AwardEventModel>;
using AwardPtr = std::shared_ptr<AbstractAwardModel>;

/// An award that some module wants pictures of while the player does not own it.
struct CachedAwardData {
    AwardResourceType resourceType = AwardResourceType::Thumbnail;
    /// Seconds since 1970 on the device clock.
    uint32_t addToCacheTimestamp = 0;

    static constexpr auto Schema =
        storage::Record<23>("CachedAwardData", storage::Field<1>(&CachedAwardData::resourceType),
                            storage::Field<2>(&CachedAwardData::addToCacheTimestamp));
};

/// An award whose pictures a module asks to keep, by kind. Nothing stores it: the pending table above holds the same.
struct AwardToCache {
    uint32_t awardId = 0;
    AwardResourceType resourceType = AwardResourceType::Thumbnail;
};

/// The file "ModuleData".
struct AwardsDataModel {
    /// As "2.7.1".
    std::string versionStr;
    ActiveOptions options = ActiveOptions::None;
    bool isChallengesMigrated = false;
    bool isEventsMigrated = false;
    bool isDataMigratedFromLegacy = false;
    bool isDataMigratedToAwardsApi = false;
    /// The last unwatched total announced.
    int32_t totalUnwatched = 0;
    std::vector<AwardChallengePtr> challengeModels;
    std::vector<AwardEventPtr> eventModels;
    bool isMigrateTo240 = false;
    /// Pending awards by id.
    OrderedMap<uint32_t, CachedAwardData> cachedAwards;

    static constexpr auto Schema = storage::Record<1, 10>(
        "AwardsDataModel", storage::Field<1>(&AwardsDataModel::versionStr),
        storage::Field<2>(&AwardsDataModel::options), storage::Field<3>(&AwardsDataModel::isChallengesMigrated),
        storage::Field<4>(&AwardsDataModel::isEventsMigrated),
        storage::Field<5>(&AwardsDataModel::isDataMigratedFromLegacy),
        storage::Field<6>(&AwardsDataModel::isDataMigratedToAwardsApi),
        storage::Field<7>(&AwardsDataModel::totalUnwatched), storage::ListField<8>(&AwardsDataModel::challengeModels),
        storage::ListField<9>(&AwardsDataModel::eventModels), storage::Field<10>(&AwardsDataModel::isMigrateTo240),
        storage::Field<11>(&AwardsDataModel::cachedAwards));
};

/// The award list as a cloud save keeps it: received times by award id.
struct AwardsSyncData {
    OrderedMap<uint32_t, AwardSeconds> challengeAwardsDict;
    OrderedMap<uint32_t, AwardSeconds> eventAwardsDict;

    static constexpr auto Schema =
        storage::Record<2, 11>("AwardsSyncData", storage::Field<1>(&AwardsSyncData::challengeAwardsDict),
                               storage::Field<2>(&AwardsSyncData::eventAwardsDict));
};

}  // namespace veltrix::awards
