#pragma once

#include "game_data/store/StoreFrontItemData.h"

namespace veltrix::game_data {

/// A section of the store, or a group of offers.
struct StorePlacement {
    std::string id;
    std::string title;
    /// Item ids, in display order.
    std::vector<std::string> items;

    bool operator==(const StorePlacement&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::StorePlacement>("StorePlacement",
        storage::Field<0>(&StorePlacement::id),
        storage::Field<1>(&StorePlacement::title),
        storage::ArrayField<2>(&StorePlacement::items));
    // clang-format on
};

/// The server's catalogue, and this device's bookkeeping of offers.
struct StoreFrontConfig {
    int32_t version = 0;
    /// The asset-service id of the art bundle.
    std::string kgasIdPrefix;
    std::vector<StoreFrontItemData> storeItems;
    std::vector<StorePlacement> storePlacements;
    /// Times are in ticks, the cooldown in minutes.
    int64_t firstOpenTime = 0;
    int64_t lastOfferPurchaseTime = 0;
    int32_t currentOfferCooldown = 0;
    int32_t rotationCycleStartDayIndex = -1;

    bool operator==(const StoreFrontConfig&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::StoreFrontConfig,
                                                   levels::Constants::SerializerContainer::StoreFronConfig>(
        "StoreFrontConfig",
        storage::Field<0>(&StoreFrontConfig::version),
        storage::Field<1>(&StoreFrontConfig::kgasIdPrefix),
        storage::ListField<2>(&StoreFrontConfig::storeItems),
        storage::ListField<3>(&StoreFrontConfig::storePlacements),
        storage::Field<4>(&StoreFrontConfig::firstOpenTime),
        storage::Field<5>(&StoreFrontConfig::lastOfferPurchaseTime),
        storage::Field<6>(&StoreFrontConfig::currentOfferCooldown),
        storage::Field<7>(&StoreFrontConfig::rotationCycleStartDayIndex));
    // clang-format on
};

}  // namespace veltrix::game_data
