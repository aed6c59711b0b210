/*
 * Checks what stands between downloaded bytes and a usable map, without starting an event: the
 * rules for a balance, the reading of its bytes, and the paths its resources must name. Balance
 * builds small data from level counts, and the first test hands it straight to the rules. The
 * second serializes the same shapes, so that ReadBalance takes them through deserializing and the
 * rules and sorts the messages by callback. The last test works on a bundle's paths alone.
 */
#include <gmock/gmock.h>

#include "liveops/map/packages/MapSimpleBalanceRules.h"
#include "liveops/map/packages/MapSimpleEventPackages.h"
#include "storage/Serializer.h"

namespace veltrix::map {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stages of the given level counts, with medals at the given levels and rewards of the given amounts.
MapSimpleEventBalanceData Balance(std::vector<size_t> stages, std::vector<uint32_t> awards,
                                  std::vector<uint32_t> rewardAmounts = {}) {
    MapSimpleEventBalanceData balance;
    for (size_t count : stages) {
        MapSimpleEventBalanceStage& stage = balance.stages.emplace_back();
        // Ids start again at L0 in each stage, so stages share names; the rules accept that, since
        // {5, 5, 6} passes below.
        for (size_t i = 0; i < count; ++i) stage.levels.push_back({.levelId = "L" + std::to_string(i)});
    }
    // The value is the medal's index and the level counts from one over the whole map: {5, 10}
    // gives value 0 at level 5 and value 1 at level 10.
    for (size_t i = 0; i < awards.size(); ++i) {
        balance.awards.push_back({.awardValue = static_cast<uint32_t>(i), .level = awards[i]});
    }
    for (uint32_t amount : rewardAmounts) balance.rewards.push_back({.rewardType = 2, .level = 1, .amount = amount});
    return balance;
}

TEST(MapSimplePackagesTest, TheBalanceRulesNameEachFaultAndJoinTheRewardsAndTheAwards) {
    // With several stages each needs one medal, at the running total of the level counts: {5, 5,
    // 6} wants 5, 10 and 16, so 11 is wrong for award[1]. A single stage may hold more medals, as
    // long as the last one stands on its last level. Faults of the rewards are joined with commas,
    // and the fault of the awards follows them.
    const struct {
        const char* name;
        MapSimpleEventBalanceData balance;
        std::string error;
    } cases[] = {
        {"one stage, its last medal at its end", Balance({10}, {5, 10}), ""},
        {"one stage, no medal at its end", Balance({10}, {5, 9}), "last-level-not-have-award"},
        {"medals at the running totals", Balance({5, 5, 6}, {5, 10, 16}), ""},
        {"the second medal one level late", Balance({5, 5, 6}, {5, 11, 16}), "award[1]-wrong-position"},
        {"a stage without its medal", Balance({5, 5, 6}, {5, 10}), "wrong-awards-count"},
        {"no medals", Balance({5}, {}), "awards-list-is-null-or-empty"},
        {"no stages", Balance({}, {3}), "stages-list-is-null-or-empty"},
        {"an empty stage", Balance({5, 0}, {5, 5}), "stage[1]-list-is-null"},
        {"rewards of nothing", Balance({5, 5, 6}, {5, 10, 16}, {0, 5, 0}),
         "reward-0-amount-is-zero,reward-2-amount-is-zero"},
        {"rewards of nothing and a missing medal", Balance({5, 5, 6}, {5, 10}, {0, 5, 0}),
         "reward-0-amount-is-zero,reward-2-amount-is-zero,wrong-awards-count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with old text, so a valid balance passes only if the check empties the error
        // itself.
        std::string error = "stale";
        EXPECT_EQ(MapSimpleEventBalanceDataExt::IsValid(&c.balance, error), c.error.empty());
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(MapSimpleEventBalanceDataExt::IsValid(nullptr, error));
    EXPECT_EQ(error, "balance-is-null");
}

struct Read {
    std::shared_ptr<const MapSimpleEventBalanceData> balance;
    std::vector<std::string> invalid;
    std::vector<std::string> exceptions;
};

// Keeps the two callbacks apart: missing bytes and broken rules arrive in invalid, bytes that
// cannot be deserialized in exceptions. Both write to the local result, so they may run only
// during the call.
Read ReadBalance(const std::optional<Bytes>& bytes) {
    Read read;
    read.balance = MapSimpleValidatorLevels::ValidateBalanceBytes(
        bytes, "map_simple_balance_2", [&](std::string_view message) { read.invalid.emplace_back(message); },
        [&](std::string_view message) { read.exceptions.emplace_back(message); });
    return read;
}

TEST(MapSimplePackagesTest, TheLevelsPackageReportsWhyABalanceIsRefused) {
    const Read missing = ReadBalance(std::nullopt);
    EXPECT_EQ(missing.balance, nullptr);
    EXPECT_THAT(missing.invalid, ElementsAre("balance bytes are null. path: map_simple_balance_2"));

    const Read garbage = ReadBalance(ToBytes("not a container"));
    EXPECT_EQ(garbage.balance, nullptr);
    EXPECT_THAT(garbage.exceptions, ElementsAre("cant deserialize. path: map_simple_balance_2"));
    EXPECT_THAT(garbage.invalid, IsEmpty());

    const Read wrong = ReadBalance(storage::SerializeContainer(Balance({5, 5, 6}, {5, 11, 16})));
    EXPECT_EQ(wrong.balance, nullptr);
    EXPECT_THAT(wrong.invalid, ElementsAre("path: map_simple_balance_2. error: award[1]-wrong-position"));

    const Read good = ReadBalance(storage::SerializeContainer(Balance({5, 5, 6}, {5, 10, 16})));
    ASSERT_NE(good.balance, nullptr);
    EXPECT_EQ(good.balance->stages.size(), 3u);
    EXPECT_THAT(good.invalid, IsEmpty());
    EXPECT_THAT(good.exceptions, IsEmpty());

    // Version 0 means the bare name and sets the flag, version 3 adds the suffix _3. The second
    // call must also write false, as the flag still holds true from the first.
    bool isDefault = false;
    EXPECT_EQ(MapSimpleValidatorLevels::GetBalancePath(0, isDefault), "map_simple_balance");
    EXPECT_TRUE(isDefault);
    EXPECT_EQ(MapSimpleValidatorLevels::GetBalancePath(3, isDefault), "map_simple_balance_3");
    EXPECT_FALSE(isDefault);
}

TEST(MapSimplePackagesTest, TheResourcesNeedTheirNineAssetsAndNameTheFirstOneMissing) {
    // Both finish paths are the same on purpose: the list keeps duplicates and the fixed order, so
    // it still has nine entries.
    MapSimpleEventBundleData bundle{.uiSceneSettingsPath = "scene",
                                    .themesPath = "themes",
                                    .soundsPath = "sounds",
                                    .tutorialsPath = "tutorials",
                                    .rewardsPath = "rewards",
                                    .screenSettingsPath = "screen",
                                    .finishContentLosePath = "finish",
                                    .finishContentWinPath = "finish",
                                    .winScreenPromoWidgetScriptablePath = "promo"};
    std::string error;
    EXPECT_THAT(
        MapSimpleValidatorResources::RequiredPaths(bundle, error),
        ElementsAre("scene", "themes", "sounds", "tutorials", "rewards", "screen", "finish", "finish", "promo"));
    EXPECT_EQ(error, "");

    const struct {
        std::string MapSimpleEventBundleData::* path;
        const char* error;
    } cases[] = {
        {&MapSimpleEventBundleData::uiSceneSettingsPath, "Has no UiSceneSettingsPath"},
        {&MapSimpleEventBundleData::screenSettingsPath, "Has no ScreenSettingsPath"},
        {&MapSimpleEventBundleData::finishContentWinPath, "Has no FinishContentWinPath"},
        {&MapSimpleEventBundleData::winScreenPromoWidgetScriptablePath, "Has no WinScreenPromoWidgetScriptablePath"},
    };
    for (const auto& c : cases) {
        // Empties one path in a fresh copy, so each case has a single fault; the list then comes
        // back empty rather than partly filled.
        MapSimpleEventBundleData missing = bundle;
        missing.*c.path = "";
        EXPECT_THAT(MapSimpleValidatorResources::RequiredPaths(missing, error), IsEmpty());
        EXPECT_EQ(error, c.error);
    }
    // The first empty one wins.
    bundle.soundsPath.clear();
    bundle.rewardsPath.clear();
    MapSimpleValidatorResources::RequiredPaths(bundle, error);
    EXPECT_EQ(error, "Has no SoundsPath");
}

}  // namespace
}  // namespace veltrix::map
