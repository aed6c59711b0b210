/*
 * Covers the store's catalogue from its source to the data that the screens read. A data manager
 * over test storage shows which fields a new catalogue replaces and which belong to the device,
 * and a backend API shows what becomes of good and bad default JSON. The remaining tests need no
 * fixture: they compare and hash items, and look up currencies, mapped art names and icons. The
 * lookups share one rule, that the first entry for a key wins and a missing one gives an empty
 * result.
 */
#include <gtest/gtest.h>

#include "core/json/JsonProvider.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "game_data/store/StoreFrontConfig.h"
#include "platform/app/IQuilAppController.h"
#include "screens/store/catalogue/StoreFrontBackendApi.h"
#include "screens/store/catalogue/StoreFrontDataManager.h"
#include "screens/store/resources/StoreFrontAssets.h"
#include "support/platform/PlatformFixture.h"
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

    // This catalogue brings its own first opening, purchase time and cycle start, 900, 1 and 9, so
    // that a plain overwrite would show: the stored 500, 700 and 3 have to win. The version and
    // the lists come from the new one, even where it leaves them empty.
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
    // A first opening of 0 counts as missing. The empty catalogue carries 0 too and so leaves the
    // gap, while the next one fills it with its 900; the purchase time, cooldown and cycle start
    // survive both calls.
    _manager.SetData({});
    EXPECT_EQ(_manager.GetData().firstOpenTime, 0);
    _manager.SetData({.firstOpenTime = 900});
    EXPECT_EQ(_manager.GetData().firstOpenTime, 900);
    EXPECT_EQ(_manager.GetFirstOpenTime(), 900);
    EXPECT_EQ(_manager.GetLastOfferPurchaseTime(), 700);
    EXPECT_EQ(_manager.GetCurrentOfferCooldown(), 60);
    EXPECT_EQ(_manager.GetRotationCycleStartDayIndex(), 3);
}

class StoreFrontDefaultCatalogueTest : public PlatformFixture {};

// The built-in catalogue stands in for a server answer that cannot be read; when it cannot be read either, the store
// runs on an empty one, and the report says which text failed and how.
TEST_F(StoreFrontDefaultCatalogueTest, AnUnreadableBuiltInCatalogueGivesAnEmptyOneAndSaysWhy) {
    core::DocumentJsonProvider json;
    screens::StoreFrontSettings settings;
    settings.requestConfigUrl = "https://store.example/config";
    struct Case {
        const char* text;
        const char* reason;
        // A text that ends in ": " is only the start of the expected message; other texts must
        // match in full.
        std::string message;
    };
    // The cases fail at different stages: no text at all, valid JSON that holds no object, JSON
    // that breaks off, and a well-formed object whose version has the wrong type. "null" does not
    // make the parser throw, so it has a message of its own under the same reason as the
    // exceptions.
    const Case cases[] = {
        {"", "no_data", "Default config JSON is empty"},
        {"null", "parse_error", "Failed to parse default config JSON: data is null"},
        {"{", "parse_error", "Exception while parsing default config JSON: "},
        {R"({"version": "one"})", "parse_error", "Exception while parsing default config JSON: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        settings.defaultConfig = c.text;
        // The API is built anew for each text, after the setting has changed, so the result does
        // not depend on whether it keeps a copy of the settings.
        const screens::StoreFrontBackendApi api(settings, Service<platform::IQuilAppController>(), json);
        // Cleared after the API is built, so the single failure expected below has to come from
        // CreateDefaultConfig.
        ClearEvents();
        const StoreFrontConfig config = api.CreateDefaultConfig();
        EXPECT_EQ(config, StoreFrontConfig());
        const auto failures = HandledFailures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].Param("source"), "[StoreFront]");
        EXPECT_EQ(failures[0].Param("reason"), c.reason);
        EXPECT_EQ(failures[0].Param("object"), settings.requestConfigUrl);
        const std::string message = failures[0].Param("message");
        if (c.message.ends_with(": ")) {
            // The parser's own words follow.
            EXPECT_TRUE(message.starts_with(c.message) && message.size() > c.message.size()) << message;
        } else {
            EXPECT_EQ(message, c.message);
        }
    }

    // A readable catalogue goes through the same call and must report no failure. It names three
    // fields, in the JSON's own spelling, such as "si_id" for the item's id.
    settings.defaultConfig = R"({"version": 3, "kgas_id_prefix": "art", "store_items": [{"si_id": "a"}]})";
    const screens::StoreFrontBackendApi api(settings, Service<platform::IQuilAppController>(), json);
    ClearEvents();
    const StoreFrontConfig config = api.CreateDefaultConfig();
    EXPECT_EQ(config.version, 3);
    EXPECT_EQ(config.kgasIdPrefix, "art");
    ASSERT_EQ(config.storeItems.size(), 1u);
    EXPECT_EQ(config.storeItems[0].id, "a");
    EXPECT_TRUE(HandledFailures().empty());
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
    // The hash must depend on the values alone: a copy has its own strings and lists at other
    // addresses and still has to hash the same.
    const StoreFrontItemData copy = item;
    EXPECT_EQ(std::hash<StoreFrontItemData>{}(copy), std::hash<StoreFrontItemData>{}(item));

    // Each entry alters a fresh copy of the item, and its name is printed on failure, which tells
    // which field was left out of the comparison or the hash. A new field that shows on screen
    // needs an entry here.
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
        // Unequal items are allowed to share a hash in general, so this asks for more than
        // std::hash promises: for these fixed values, a changed field has to reach the hash as
        // well as the comparison.
        EXPECT_NE(std::hash<StoreFrontItemData>{}(other), std::hash<StoreFrontItemData>{}(item)) << name;
    }
}

TEST(StoreFrontCurrencies, OnlyBoostersCountUpOnScreen) {
    // The values run past both ends of the boosters' range, so 1 and 6 pin its borders: 2 to 5
    // count up, and the rest do not.
    for (const int value : {0, 1, 2, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(game_data::HasAnimatedCounter(StoreFrontCurrencies{value}), value >= 2 && value <= 5) << value;
    }
}

// The catalogue names art once for every device; the bundle's mapper may send a phone and a tablet to different
// assets, and a name it leaves empty keeps the catalogue's.
TEST(StoreFrontResourceMapper, MapsByDeviceClassAndTakesTheFirstEntryOfAnId) {
    // The table holds the awkward entries on purpose: one with an empty id, two for "gift" and one
    // without a tablet name. "gift" gives "gift_s" on a phone and "gift_l" on a tablet, never
    // "other". "coins" on a tablet and the empty id both give nullopt, although the table has an
    // entry for each.
    const BundlePtr bundle = Bundle::LoadFromBytes(engine::BundleWriter("store")
                                                       .AddSettings("StoreFrontResourceMapper", R"({"mappings": [
                                                           {"id": "", "phone": "nameless", "tablet": "nameless"},
                                                           {"id": "gift", "phone": "gift_s", "tablet": "gift_l"},
                                                           {"id": "gift", "phone": "other", "tablet": "other"},
                                                           {"id": "coins", "phone": "coins_s", "tablet": ""}]})",
                                                                    "StoreFrontResourceMapper")
                                                       .Finish());
    ASSERT_NE(bundle, nullptr);
    const screens::StoreFrontResourceMapper mapper = screens::StoreFrontResourceMapper::Load(*bundle);
    struct Case {
        const char* id;
        bool tablet;
        std::optional<std::string> mapped;
    };
    for (const Case& c :
         {Case{"gift", false, "gift_s"}, Case{"gift", true, "gift_l"}, Case{"coins", false, "coins_s"},
          Case{"coins", true, std::nullopt}, Case{"", false, std::nullopt}, Case{"unknown", true, std::nullopt}}) {
        EXPECT_EQ(mapper.TryGetMappedName(c.id, c.tablet), c.mapped) << c.id << (c.tablet ? " tablet" : " phone");
    }
    // A bundle without the mapper's settings still loads into a mapper, one that maps nothing, so
    // callers need no separate check for it.
    const BundlePtr bare = Bundle::LoadFromBytes(engine::BundleWriter("bare").Finish());
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(screens::StoreFrontResourceMapper::Load(*bare).TryGetMappedName("gift", false), std::nullopt);
}

TEST(StoreFrontCurrencyIcons, TheFirstPairOfACurrencyGivesItsIcon) {
    using enum StoreFrontCurrencies;
    // Coins is listed twice and keeps "coin" from the first pair. BoosterWand is not listed and
    // gives a null pointer, which callers must test before using it as text.
    const screens::StoreFrontCurrencyIcons icons{{{Coins, "coin"}, {BoosterHint, "hint"}, {Coins, "other_coin"}}};
    EXPECT_STREQ(icons.GetIcon(Coins), "coin");
    EXPECT_STREQ(icons.GetIcon(BoosterHint), "hint");
    EXPECT_EQ(icons.GetIcon(BoosterWand), nullptr);
    // The built-in table needs an icon for each of the values 1 to 6; a currency added to it
    // should be added to this list too.
    for (const int value : {1, 2, 3, 4, 5, 6}) {
        EXPECT_NE(screens::StoreFrontCurrencyIcons::BuiltIn().GetIcon(StoreFrontCurrencies{value}), nullptr) << value;
    }
}

}  // namespace
}  // namespace veltrix::test
