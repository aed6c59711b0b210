#pragma once

#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::game_data {

/// The time played on a level.
struct GameTimeData {
    uint32_t seconds = 0;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::GameTimeData,
                                                   levels::Constants::SerializerContainer::GameTimeData>("GameTimeData",
        storage::Field<1>(&GameTimeData::seconds));
    // clang-format on
};

}  // namespace veltrix::game_data
