/*
 * Defines one stored analytics record, whose schema pairs each member with a field number from 0
 * to 3. A new member needs its own entry there to be stored.
 */
#pragma once

#include <string>
#include <vector>

#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::game_data {

/// What the game's analytics keep between runs.
struct GlobalAnalyticsData {
    uint32_t gameNumOpenGlobal = 0;
    // A plain list: it keeps the order of adding and does not itself turn away a level added
    // twice.
    std::vector<std::string> dcSeenLevels;
    std::string lastSeenDefaultLevel;
    std::vector<std::string> eventsSeenLevels;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::GlobalAnalyticsData,
                                                   levels::Constants::SerializerContainer::GlobalAnalyticsData>(
        "GlobalAnalyticsData",
        storage::Field<0>(&GlobalAnalyticsData::gameNumOpenGlobal),
        storage::ListField<1>(&GlobalAnalyticsData::dcSeenLevels),
        storage::Field<2>(&GlobalAnalyticsData::lastSeenDefaultLevel),
        storage::ListField<3>(&GlobalAnalyticsData::eventsSeenLevels));
    // clang-format on
};

}  // namespace veltrix::game_data
