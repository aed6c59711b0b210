#pragma once

#include "engine/base/OrderedMap.h"
#include "game_data/inventory/BoosterType.h"
#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::game_data {

/// The player's coins and boosters.
struct UserInventoryData {
    /// By `StoreFrontCurrencies` value.
    OrderedMap<uint8_t, int32_t> items;
    /// The start pack was granted.
    bool wasInitialized = false;
    Booster2Type grantedStartPackComposition = Booster2Type::Default;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::UserInventoryData,
                                                   levels::Constants::SerializerContainer::UserInventoryData>(
        "UserInventoryData",
        storage::Field<0>(&UserInventoryData::items),
        storage::Field<1>(&UserInventoryData::wasInitialized),
        storage::Field<2>(&UserInventoryData::grantedStartPackComposition));
    // clang-format on
};

}  // namespace veltrix::game_data
