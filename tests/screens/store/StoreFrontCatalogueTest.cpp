#include <gtest/gtest.h>

#include "game_data/store/StoreFrontConfig.h"
#include "screens/store/catalogue/StoreFrontDataManager.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::test {
namespace {

using game_data::StoreFrontConfig;
using game_data::StoreFrontCurrencies;
using game_data::StoreFrontItemData;
using screens::StoreFrontDataManager;

class StoreFrontCatalogueTest : public StorageFixture {
protected:
    StoreFrontDataManager _manager{Storage()};
};

// A new catalogue replaces the old one whole, even with empty fields, and leaves the device's offer bookkeeping be.
TEST_F(StoreFrontCatalogueTest, ANewCatalogueKeepsTheOfferBookkeeping) {
    EXPECT_EQ(_manager.GetData().rotationCycleStartDayIndex, -1) << "nothing stored yet";
    _manager.SetData(
        {.version = 1, .kgasIdPrefix = "art", .storeItems = {{.id = "a"}}, .storePlacements = {{.id = "p"}}});
    _manager.SetLastOfferPurchase(700, 60);
    _manager.SetRotationCycleStartDayIndex(3);
    _manager.SetFirstOpenTime(500);

    _manager.SetData({.version = 2, .firstOpenTime = 900, .lastOfferPurchaseTime = 1, .rotationCycleStartDayIndex = 9});
    const StoreFrontConfig& stored = _manager.GetData();
    EXPECT_EQ(stored.version, 2);
    EXPECT_EQ(stored.kgasIdPrefix, "") << "an empty prefix clears the stored one";
    EXPECT_TRUE(stored.storeItems.empty());
    EXPECT_TRUE(stored.storePlacements.empty());
    EXPECT_EQ(stored.firstOpenTime, 500) << "a first opening once stored is never moved";
    EXPECT_EQ(stored.lastOfferPurchaseTime, 700);
    EXPECT_EQ(stored.currentOfferCooldown, 60);
    EXPECT_EQ(stored.rotationCycleStartDayIndex, 3);

    // Only a catalogue that carries a first opening fills one that is missing.
    _manager.SetFirstOpenTime(0);
    _manager.SetData({});
    EXPECT_EQ(_manager.GetData().firstOpenTime, 0);
    _manager.SetData({.firstOpenTime = 900});
    EXPECT_EQ(_manager.GetData().firstOpenTime, 900);
}

// A store section rebuilds an item only when it differs, so every field that shows must take part.
TEST(StoreFrontItemData, ItemsDifferByAnyShownFieldAndEqualOnesHashAlike) {
    const StoreFrontItemData item{.id = "pack",
                                  .kind = "offer",
                                  .content = {{StoreFrontCurrencies::Coins, 500}},
                                  .cooldown = 60,
                                  .price = {"iap", "pack_iap", 0, 0},
                                  .style = {"title", "img", "bg", {{"discount", "off", 40}, {"more", "more", 10}}}};
    EXPECT_EQ(item, item);
    EXPECT_EQ(StoreFrontItemData(), StoreFrontItemData()) << "empty fields";
    const StoreFrontItemData copy = item;
    EXPECT_EQ(std::hash<StoreFrontItemData>{}(copy), std::hash<StoreFrontItemData>{}(item));

    const std::pair<const char*, void (*)(StoreFrontItemData&)> changes[] = {
        {"badge value", [](StoreFrontItemData& other) { other.style.badges[1].value = 11; }},
        {"badge key", [](StoreFrontItemData& other) { other.style.badges[0].localizationKey = "off2"; }},
        {"one badge fewer", [](StoreFrontItemData& other) { other.style.badges.pop_back(); }},
        {"content value", [](StoreFrontItemData& other) { other.content[0].value = 501; }},
        {"content order",
         [](StoreFrontItemData& other) {
             other.content.push_back({StoreFrontCurrencies::BoosterHint, 1});
             std::swap(other.content[0], other.content[1]);
         }},
        {"price", [](StoreFrontItemData& other) { other.price.currencyValue = 5; }},
        {"background", [](StoreFrontItemData& other) { other.style.backgroundImage = "bg2"; }},
        {"cooldown", [](StoreFrontItemData& other) { other.cooldown = 0; }},
        {"kind", [](StoreFrontItemData& other) { other.kind = "bundle"; }},
    };
    for (const auto& [name, change] : changes) {
        StoreFrontItemData other = item;
        change(other);
        EXPECT_NE(other, item) << name;
        EXPECT_NE(std::hash<StoreFrontItemData>{}(other), std::hash<StoreFrontItemData>{}(item)) << name;
    }
}

TEST(StoreFrontCurrencies, OnlyBoostersCountUpOnScreen) {
    for (const int value : {0, 1, 2, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(game_data::HasAnimatedCounter(StoreFrontCurrencies{value}), value >= 2 && value <= 5) << value;
    }
}

}  // namespace
}  // namespace veltrix::test
