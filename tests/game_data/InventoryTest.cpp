/*
 * Checks how the player's items are granted, spent, announced and shown, working through the
 * game's services over saved state. The usual path is to plant old records if needed, start the
 * game data with a JSON configuration, act through the inventory manager, then compare balances,
 * ItemChanged notices and reported coin income. A restart in mid-test shows what was saved. The
 * two plain tests at the end check which boosters a composition keeps and which currency stands
 * for each.
 */
#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/BoostersComposition.h"
#include "game_data/inventory/ICurrencyIncomeAnalytics.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/SystemProfileData.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_data/rewards/CoinsRewardProvider.h"
#include "game_data/rewards/LevelRewardService.h"
#include "storage/Serializer.h"
#include "support/game_data/GameDataFixture.h"

namespace veltrix::game_data {
namespace {

using enum StoreFrontCurrencies;
using testing::ElementsAre;
using Contents = std::vector<StoreItemContent>;

struct IncomeLog : Object, ICurrencyIncomeAnalytics {
    void OnCoinsReceived(const std::string& type, int32_t amount) override {
        lines.push_back(fmt::format("{} {}", type, amount));
    }

    std::vector<std::string> lines;
};

class Inventory : public test::GameDataFixture {
protected:
    // Binds the log before the test body starts the game data, so that coins reported during the
    // start are caught too.
    Inventory() { test::TestContext::Get().Bind<ICurrencyIncomeAnalytics>(_income); }

    static UserInventoryManager& Items() { return Service<UserInventoryManager>(); }

    // Doubled braces are how fmt writes a literal brace; only the single pair takes the
    // composition's number.
    static std::string With(Booster2Type composition) {
        return fmt::format(R"({{"booster_buttons": {{"booster2_type": {}}}}})", static_cast<int>(composition));
    }

    /// Hints, erasers, wands and grids.
    static std::vector<int> Boosters() {
        std::vector<int> counts;
        // The order is fixed because tests compare by position: 2, 0, 0, 5 means two hints, no
        // erasers, no wands and five grids.
        for (const auto currency : {BoosterHint, BoosterErase, BoosterWand, BoosterGrid})
            counts.push_back(Items().GetItemCount(currency));
        return counts;
    }

    // Writes a record as the file an earlier run would have left. Call it before StartGameData, or
    // the services start without it.
    template <class Record>
    static void Plant(const Record& record) {
        Storage().IO().Write(core::ApplicationUtils::SaveDirectory() + "/" + Record::Schema.name,
                             storage::SerializeContainer(record));
    }

    // Call it after any set-up that should stay out of the list, since only later notices are
    // kept.
    void WatchChanges() {
        Items().ItemChanged.Subscribe(
            this, [this](StoreFrontCurrencies currency, int32_t count) { _changes.push_back({currency, count}); });
    }

    // Counts the level before asking for the reward. With the order swapped, the tenth win would
    // be judged while the count still stood at 9.
    static void WinLevels(int count) {
        for (int i = 0; i < count; ++i) {
            Service<GameProfileManager>().AddLevelsCompleted(GameMode::Default, 1);
            Service<ILevelRewardService>().GrantWinReward();
        }
    }

    const std::shared_ptr<IncomeLog> _income = std::make_shared<IncomeLog>();
    Contents _changes;
};

TEST_F(Inventory, TheFirstRunGrantsTheStartPackOfItsComposition) {
    StartGameData(With(Booster2Type::Magic));
    EXPECT_EQ(Items().Currencies(), (Contents{{BoosterHint, 2}, {BoosterWand, 2}, {BoosterGrid, 5}}));
    // Emptying the hints makes a second grant visible: after the restart they must still be 0, not
    // 2 again.
    Items().SpendItem(BoosterHint, 2);

    RestartGameData(With(Booster2Type::Magic));
    EXPECT_THAT(Boosters(), ElementsAre(0, 0, 2, 5));
}

// Default gives 2 hints, Grid adds 5 grids, Eraser adds 2 erasers and 2 wands, and going back to
// Grid adds nothing, because a booster granted once is not granted again.
TEST_F(Inventory, ALaterCompositionGrantsOnlyWhatIsNewInIt) {
    StartGameData();
    EXPECT_THAT(Boosters(), ElementsAre(2, 0, 0, 0));
    RestartGameData(With(Booster2Type::Grid));
    EXPECT_THAT(Boosters(), ElementsAre(2, 0, 0, 5));
    RestartGameData(With(Booster2Type::Eraser));
    EXPECT_THAT(Boosters(), ElementsAre(2, 2, 2, 5));
    RestartGameData(With(Booster2Type::Grid));
    EXPECT_THAT(Boosters(), ElementsAre(2, 2, 2, 5));
}

TEST_F(Inventory, AnOldInstallationBringsItsHintsAndCoins) {
    Plant(SystemProfileData{.installVersion = "1.4.10"});
    Plant(GameProfileData{.hintsCount = 9});
    Plant(UserProfileData{.inventoryData = {.items = {{1, 400}}}});
    StartGameData();

    // The 9 old hints take the place of the start pack's 2; adding both would give 11.
    EXPECT_EQ(Items().GetItemCount(BoosterHint), 9);
    // The old counter is emptied as the hints move, so they are held in one place only.
    EXPECT_EQ(Service<GameProfileManager>().HintsCount(), 0);
    EXPECT_THAT(_income->lines, ElementsAre("start_pack 400"));
}

TEST_F(Inventory, AnInstallVersionThatIsNoNumberKeepsTheStartPack) {
    Plant(SystemProfileData{.installVersion = "nightly"});
    StartGameData();
    EXPECT_EQ(Items().GetItemCount(BoosterHint), 2);
}

TEST_F(Inventory, AnInventoryStoredWithoutItemsIsEmpty) {
    // The flag alone says that the first grant is over, so the empty list is taken as it is and
    // not refilled.
    Plant(UserProfileData{.inventoryData = {.wasInitialized = true}});
    StartGameData();
    EXPECT_EQ(Items().Currencies(), Contents());
    Items().AddItem(Coins, 5);
    EXPECT_EQ(Items().GetItemCount(Coins), 5);
}

TEST_F(Inventory, AddsSpendsAndSyncs) {
    StartGameData();
    WatchChanges();
    // Spending nothing succeeds even on an empty balance, and raises no notice.
    EXPECT_TRUE(Items().SpendItem(Coins, 0));
    EXPECT_FALSE(Items().SpendItem(Coins, 1));
    EXPECT_FALSE(Items().SpendItem(BoosterHint, 3));
    Items().AddItem(Coins, 0);
    // The silent add still counts, which is why 30 of the 100 coins can be spent below and the
    // first notice says 70.
    Items().AddItem(Coins, 100, /*withNotify=*/false);
    EXPECT_EQ(_changes, Contents());

    EXPECT_TRUE(Items().SpendItem(Coins, 30));
    // Syncing raises a balance but does not lower it: hints go from 2 to 6, while 50 coins against
    // the 70 held change nothing and raise no notice.
    Items().SyncCurrencies({{Coins, 50}, {BoosterHint, 6}});
    // The value 257 is passed over without a notice, and the coins after it are still added. 70
    // plus INT32_MAX would overflow, so the balance stops at INT32_MAX.
    Items().AddCurrencies({{BoosterGrid, 1}, {StoreFrontCurrencies{257}, 1}, {Coins, INT32_MAX}});
    EXPECT_EQ(_changes, (Contents{{Coins, 70}, {BoosterHint, 6}, {BoosterGrid, 1}, {Coins, INT32_MAX}}));
}

TEST_F(Inventory, AGrantHeldBackIsKeptAndSpendableButShownOnlyWhenRevealed) {
    StartGameData();
    Items().AddItem(Coins, 700);
    WatchChanges();
    // The hold is placed before the coins arrive, so that no notice shows them early. Minutes and
    // zero amounts are not held, which leaves 45 coins as the whole hold.
    const UserInventoryManager::HoldId hold = Items().HoldBack({{Coins, 45}, {NoAdsMinutes, 60}, {BoosterHint, 0}});
    // Shown is the balance less the hold: 740 - 45 = 695 after this add, then 745 - 45 = 700 after
    // the next.
    Items().AddItem(Coins, 40);
    Items().AddItem(Coins, 5);
    EXPECT_EQ(Items().GetItemCount(Coins), 745);
    EXPECT_EQ(Items().GetShownCount(Coins), 700);
    // Spending looks at the real 745, not the shown 700. That leaves 25, and 25 - 45 is negative,
    // so 0 is shown until the reveal brings 25.
    EXPECT_TRUE(Items().SpendItem(Coins, 720)) << "held back, not withheld";
    EXPECT_EQ(Items().GetShownCount(Coins), 0) << "never below nothing";
    EXPECT_EQ(Items().GetShownCount(BoosterHint), Items().GetItemCount(BoosterHint));

    EXPECT_EQ(Items().RevealHeldBack(hold), (UserInventoryManager::Grant{{Coins, 45}}));
    EXPECT_EQ(Items().GetShownCount(Coins), 25);
    EXPECT_EQ(_changes, (Contents{{Coins, 695}, {Coins, 700}, {Coins, 0}, {Coins, 25}}))
        << "every notice carries the count to show, and the reveal tells the counters";
    EXPECT_TRUE(Items().RevealHeldBack(hold).empty());
}

TEST_F(Inventory, EachClaimsHoldEndsWithItsOwnPopup) {
    StartGameData();
    Items().AddItem(Coins, 100);
    const int32_t hints = Items().GetItemCount(BoosterHint);
    // A postcard win and a map win, both waiting for their popups; the map's shows first.
    const UserInventoryManager::HoldId postcard = Items().HoldBack({{Coins, 10}, {BoosterHint, 1}});
    Items().AddItem(Coins, 10);
    Items().AddItem(BoosterHint, 1);
    const UserInventoryManager::HoldId map = Items().HoldBack({{Coins, 20}});
    Items().AddItem(Coins, 20);
    // A step with only an award holds nothing, and its popup ends no other claim's hold.
    const UserInventoryManager::HoldId award = Items().HoldBack({});
    EXPECT_EQ(award, UserInventoryManager::kNoHold);
    EXPECT_NE(postcard, map);
    // The balance is 100 + 10 + 20 = 130, and the two holds together hide 30.
    EXPECT_EQ(Items().GetShownCount(Coins), 100);
    // Watching starts only here, so the list has what the reveals announce and not the grants.
    WatchChanges();

    // An empty claim is revealed like any other, so a caller needs no special case for kNoHold.
    EXPECT_TRUE(Items().RevealHeldBack(award).empty());
    EXPECT_EQ(Items().GetShownCount(Coins), 100);
    EXPECT_EQ(Items().RevealHeldBack(map), (UserInventoryManager::Grant{{Coins, 20}}));
    EXPECT_EQ(Items().GetShownCount(Coins), 120) << "the map's amount only; the postcard waits for its own popup";
    EXPECT_EQ(Items().GetShownCount(BoosterHint), hints);
    EXPECT_TRUE(Items().RevealHeldBack(map).empty()) << "an ended hold stays ended";
    EXPECT_EQ(Items().RevealHeldBack(postcard), (UserInventoryManager::Grant{{Coins, 10}, {BoosterHint, 1}}));
    EXPECT_EQ(Items().GetShownCount(BoosterHint), hints + 1);
    EXPECT_EQ(_changes, (Contents{{Coins, 120}, {Coins, 130}, {BoosterHint, hints + 1}}))
        << "the counters catch up in the order the popups were seen";
}

TEST_F(Inventory, BoughtMinutesBecomeAdFreeTime) {
    StartGameData();
    Items().AddCurrencies({{NoAdsMinutes, 60}});
    // Syncing the same 60 minutes adds no second hour.
    Items().SyncCurrencies({{NoAdsMinutes, 60}});
    EXPECT_EQ(Service<UserProfileManager>().AdFreeTimeRemaining(), TimeSpan::FromHours(1));
    EXPECT_EQ(Items().GetItemCount(NoAdsMinutes), 0);
}

TEST_F(Inventory, TheFixedRulePaysSilentlyForEveryTenthLevel) {
    StartGameData(R"({"inapps": {"noads_style": 1}})");
    WatchChanges();
    const auto& reward = Service<CoinsRewardProvider>();
    // Of 19 wins only the tenth pays, 50 coins. The bar then stands at 9 of 10.
    WinLevels(19);
    EXPECT_EQ(Items().GetItemCount(Coins), 50);
    EXPECT_FLOAT_EQ(reward.WidgetProgressTo(), 0.9f);

    WinLevels(1);
    EXPECT_EQ(reward.LevelFrom(), 9);
    EXPECT_FLOAT_EQ(reward.WidgetProgressFrom(), 0.9f);
    EXPECT_FLOAT_EQ(reward.WidgetProgressTo(), 1);
    EXPECT_THAT(_income->lines, ElementsAre("game_finish 50", "game_finish 50"));
    EXPECT_EQ(_changes, Contents());

    // The core count still stands at 20, but a daily level is no part of the cycle.
    Service<GameProfileManager>().AddLevelsCompleted(GameMode::DailyChallenge, 1);
    // If the mode were ignored, the count of 20 would pay again and the coins would reach 150.
    Service<ILevelRewardService>().GrantWinReward();
    EXPECT_FALSE(reward.RewardEnabled());
    EXPECT_EQ(Items().GetItemCount(Coins), 100);
}

TEST_F(Inventory, ThePerLevelRuleNeverFillsTheFixedRulesBar) {
    StartGameData(R"({"inapps": {"noads_style": 1, "ab_soft_enable": 1, "win_reward": 7}})");
    const auto& reward = Service<CoinsRewardProvider>();
    // Ten wins at 7 coins pay 70. The tenth would complete a cycle under the fixed rule, so this
    // is where the bar could wrongly fill.
    WinLevels(10);
    EXPECT_EQ(Items().GetItemCount(Coins), 70);
    EXPECT_FALSE(reward.RewardEnabled());
    EXPECT_LT(reward.WidgetProgressTo(), 1);
}

TEST_F(Inventory, TheConfigurationDecidesWhatThreeWinsPay) {
    // Each row ends with the coins expected from three wins. Without noads_style nothing is paid;
    // levels_for_reward 0 pays 5 on each win, 15 in all; a negative win_reward neither pays nor
    // takes; and the per-level rule pays 3 * 7 = 21.
    const std::pair<const char*, int> cases[] = {
        {R"("levels_for_reward": 1)", 0},
        {R"("noads_style": 1, "levels_for_reward": 0)", 15},
        {R"("noads_style": 1, "levels_for_reward": 1, "win_reward": -5)", 0},
        {R"("noads_style": 1, "ab_soft_enable": 1, "win_reward": 7)", 21},
    };
    for (const auto& [parameters, coins] : cases) {
        RestartGameData(fmt::format(R"({{"inapps": {{{}}}}})", parameters));
        // Saved coins outlive the restart, so each row measures the gain and not the balance.
        const int before = Items().GetItemCount(Coins);
        WinLevels(3);
        EXPECT_EQ(Items().GetItemCount(Coins) - before, coins) << parameters;

        // Turning the features off works at once, without a restart: ten more wins leave the row's
        // figure unchanged.
        Service<ConfigGroups>().InApps().SetFeaturesActive(false);
        WinLevels(10);
        EXPECT_EQ(Items().GetItemCount(Coins) - before, coins) << parameters;
    }
}

TEST(BoostersComposition, FiltersInOrder) {
    using enum BoosterType;
    // Filtering only leaves items out and keeps the order given: Grid drops Eraser and MagicStick,
    // Magic drops Eraser alone.
    const std::vector all = {Grid, Eraser, MagicStick, Hint};
    EXPECT_EQ(BoostersComposition::Filter(all, Booster2Type::Default), all);
    EXPECT_THAT(BoostersComposition::Filter(all, Booster2Type::Grid), ElementsAre(Grid, Hint));
    EXPECT_THAT(BoostersComposition::Filter(all, Booster2Type::Magic), ElementsAre(Grid, MagicStick, Hint));
}

TEST(BoostersComposition, EachBoosterHasItsCurrencyAndNoneHasNone) {
    using enum StoreFrontCurrencies;
    EXPECT_EQ(ToStoreFrontCurrency(BoosterType::Hint), BoosterHint);
    EXPECT_EQ(ToStoreFrontCurrency(BoosterType::Eraser), BoosterErase);
    EXPECT_EQ(ToStoreFrontCurrency(BoosterType::MagicStick), BoosterWand);
    EXPECT_EQ(ToStoreFrontCurrency(BoosterType::Grid), BoosterGrid);
    // None is not turned into some default currency, so a caller has to rule it out before
    // converting.
    EXPECT_THROW(ToStoreFrontCurrency(BoosterType::None), std::out_of_range);
}

}  // namespace
}  // namespace veltrix::game_data
