#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "storage/Schema.h"
#include "storage/SerializerFacade.h"

namespace veltrix::screens {

/// The file "achievements_data".
struct AchievementsData {
    OrderedMap<std::string, float> savedProgressByTypeId;
    std::vector<int32_t> completedAchievementIdHashes;

    static constexpr auto Schema =
        storage::Record<1>("AchievementsData", storage::Field<1>(&AchievementsData::savedProgressByTypeId),
                           storage::ListField<2>(&AchievementsData::completedAchievementIdHashes));
};

/// The file "clock_data".
struct ClockData {
    float currentPlaytimeMinutes = 0;
    /// Of the last UTC day on which the game ran; 0 for none.
    int32_t lastLoginDateHash = 0;

    static constexpr auto Schema =
        storage::Record<2>("ClockData", storage::Field<1>(&ClockData::currentPlaytimeMinutes),
                           storage::Field<2>(&ClockData::lastLoginDateHash));
};

/// The file "participate_data".
struct EventParticipateData {
    std::vector<int32_t> sortedParticipatedIdHashes;
    /// 0 while the finish is not known.
    OrderedMap<uint32_t, uint32_t> finishDateUnixSecByLaunchedEventId;

    static constexpr auto Schema = storage::Record<3>(
        "EventParticipateData", storage::ListField<1>(&EventParticipateData::sortedParticipatedIdHashes),
        storage::Field<2>(&EventParticipateData::finishDateUnixSecByLaunchedEventId));
};

using AchievementsSerializerFacade =
    storage::SerializerFacade<"AchievementsSerializerFacade", AchievementsData, ClockData, EventParticipateData>;

/// The folder of the three files.
std::string AchievementsDirectory();

// The records hold hashes in place of ids and dates, so these two are part of the file format.
int32_t AchievementIdHash(std::string_view id);
int32_t AchievementDateHash(DateTime time);

}  // namespace veltrix::screens
