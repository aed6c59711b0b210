#pragma once

#include "game_data/store/StoreFrontCurrencies.h"
#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::game_data {

/// An amount of one currency; minutes for `NoAdsMinutes`.
struct StoreItemContent {
    StoreFrontCurrencies id{};
    int32_t value = 0;

    bool operator==(const StoreItemContent&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::StoreItemContent>(
        "StoreItemContent",
        storage::Field<0>(&StoreItemContent::id),
        storage::Field<1>(&StoreItemContent::value));
    // clang-format on
};

}  // namespace veltrix::game_data
