#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::game_data {

/// Named values that the development tools keep. An empty name reads back as written: a reader that took it for no
/// name would refuse the whole map, and so lose every value the profile holds.
struct DevProfileData {
    OrderedMap<std::string, int32_t> ints;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, std::string> strings;
    OrderedMap<std::string, bool> bools;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::DevProfileData,
                                                   levels::Constants::SerializerContainer::DevProfileData>(
        "DevProfileData",
        storage::Field<1>(&DevProfileData::ints),
        storage::Field<2>(&DevProfileData::floats),
        storage::Field<3>(&DevProfileData::strings),
        storage::Field<4>(&DevProfileData::bools));
    // clang-format on
};

}  // namespace veltrix::game_data
