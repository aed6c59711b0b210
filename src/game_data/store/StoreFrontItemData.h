#pragma once

#include <functional>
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

    /// Equal items are those that a store section need not build again. The parts are held by value, so a price, a
    /// style or a list that the JSON left out is an empty one, and compares as such.
    bool operator==(const StoreFrontItemData&) const = default;
    size_t Hash() const;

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

inline size_t StoreFrontItemData::Hash() const {
    size_t hash = 17;
    const auto add = [&hash]<class T>(const T& value) { hash = hash * 397 ^ std::hash<T>{}(value); };
    add(id);
    add(kind);
    add(cooldown);
    for (const StoreItemContent& entry : content)
        add(static_cast<size_t>(entry.id) * 397 ^ std::hash<int32_t>{}(entry.value));
    add(price.type);
    add(price.iapId);
    add(price.currencyId);
    add(price.currencyValue);
    add(style.title);
    add(style.image);
    add(style.backgroundImage);
    for (const StoreItemBadge& badge : style.badges) {
        add(badge.type);
        add(badge.localizationKey);
        add(badge.value);
    }
    return hash;
}

}  // namespace veltrix::game_data

template <>
struct std::hash<veltrix::game_data::StoreFrontItemData> {
    size_t operator()(const veltrix::game_data::StoreFrontItemData& item) const { return item.Hash(); }
};
