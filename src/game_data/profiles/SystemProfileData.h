#pragma once

#include <string>

#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::game_data {

/// When and as which version the game was installed and last run.
struct SystemProfileData {
    /// The install moment as decimal text: UTC ticks with the UTC flag 0x4000000000000000 added.
    std::string installData;
    std::string installVersion;
    std::string lastRunVersion;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::SystemProfileData,
                                                   levels::Constants::SerializerContainer::SystemProfileData>(
        "SystemProfileData",
        storage::Field<0>(&SystemProfileData::installData),
        storage::Field<1>(&SystemProfileData::installVersion),
        storage::Field<2>(&SystemProfileData::lastRunVersion));
    // clang-format on
};

}  // namespace veltrix::game_data
