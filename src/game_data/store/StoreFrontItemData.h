#pragma once

#include <string>
#include <vector>

#include "game_data/store/StoreItemContent.h"

namespace veltrix::game_data {

/// How an item is got.
struct StoreItemPrice {
    /// "rewarded" for an item earned by watching an advertisement.
    std::string type;
    /// The platform store's product; empty for an item that needs no purchase.
    std::string iapId;
    int32_t currencyId = 0;
    int32_t currencyValue = 0;

    bool operator==(const StoreItemPrice&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::StoreItemPrice>("StoreItemPrice",
        storage::Field<0>(&StoreItemPrice::type),
        storage::Field<1>(&StoreItemPrice::iapId),
        storage::Field<2>(&StoreItemPrice::currencyId),
        storage::Field<3>(&StoreItemPrice::currencyValue));
    // clang-format on
};

/// A label on an item, such as its discount.
struct StoreItemBadge {
    std::string type;
    std::string localizationKey;
    int32_t value = 0;

    bool operator==(const StoreItemBadge&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::StoreItemBadge>("StoreItemBadge",
        storage::Field<0>(&StoreItemBadge::type),
        storage::Field<1>(&StoreItemBadge::localizationKey),
        storage::Field<2>(&StoreItemBadge::value));
    // clang-format on
};

/// How an item is shown: a localisation key, and names of art in the store's bundle.
struct StoreItemStyle {
    std::string title;
    std::string image;
    std::string backgroundImage;
    std::vector<StoreItemBadge> badges;

    bool operator==(const StoreItemStyle&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::StoreItemStyle>("StoreItemStyle",
        storage::Field<0>(&StoreItemStyle::title),
        storage::Field<1>(&StoreItemStyle::image),
        storage::Field<2>(&StoreItemStyle::backgroundImage),
        storage::ArrayField<3>(&StoreItemStyle::badges));
    // clang-format on
};

/// One item of the store's catalogue.
struct StoreFrontItemData {
    std::string id;
    std::string kind;
    std::vector<StoreItemContent> content;
    /// Minutes until the next offer once this one is bought.
    int32_t cooldown = 0;
    StoreItemPrice price;
    StoreItemStyle style;

    bool operator==(const StoreFrontItemData&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::StoreFrontItemData>(
        "StoreFrontItemData",
        storage::Field<0>(&StoreFrontItemData::id),
        storage::Field<1>(&StoreFrontItemData::kind),
        storage::ArrayField<2>(&StoreFrontItemData::content),
        storage::Field<3>(&StoreFrontItemData::cooldown),
        storage::Field<4>(&StoreFrontItemData::price),
        storage::Field<5>(&StoreFrontItemData::style));
    // clang-format on
};

}  // namespace veltrix::game_data
