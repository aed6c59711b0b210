/*
 * Packs a levels package with a map balance written as JSON by the test, then reads the balance
 * back through the game's own serializer. One test follows levels, medals and rewards from their
 * place in a stage to their place in the whole segment; the other feeds balances that must stop
 * the build. The shared base class does the packing and reading.
 */
#include <gmock/gmock.h>

#include "liveops/map/MapRecords.h"
#include "tools/liveops_packer/BalanceModuleTest.h"

namespace veltrix::test {
namespace {

using map::MapSimpleBalanceSerializer;
using map::MapSimpleEventBalanceData;
using testing::ElementsAre;

/// A Levels package of six generated levels and the map balance under test.
class MapBalanceTest : public BalanceModuleTest<MapSimpleBalanceSerializer, MapSimpleEventBalanceData> {
protected:
    // The growth rule names its levels road/1 to road/6; the count of 6 is what the expected ids
    // and the refusal of larger balances rest on.
    MapBalanceTest()
        : BalanceModuleTest("108_levels",
                            R"({"road": {"count": 6, "seed": 9, "growth": {"1": 40}, "wave": "Easy Medium"}})",
                            "mapBalance") {}
};

TEST_F(MapBalanceTest, EachSegmentIsPackedWithItsLevelsInOrderAMedalPerStageAndRewardsWhereTheyFall) {
    const Bytes package = Pack(R"({"segments": [
        {"segment": 0, "stages": [
            {"levels": 2, "rewards": [{"type": "Coins", "amount": 30, "level": 1}, {"type": "Hints", "amount": 1}]},
            {"levels": 4, "rewards": [{"type": "Coins", "amount": 90}]}]},
        {"segment": 3, "isUniversal": true, "stages": [{"levels": 3}]}]})");

    // Segment 0 is stored under the bare name, and another segment adds its number, as in
    // map_simple_balance_3.
    const std::optional<MapSimpleEventBalanceData> own = Balance(package, "map_simple_balance");
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->meta.isUniversal);
    ASSERT_EQ(own->stages.size(), 2u);
    EXPECT_THAT(LevelIds(*own), ElementsAre("road/1", "road/2", "road/3", "road/4", "road/5", "road/6"));
    // Medals are valued by stage and closed at the running level total.
    ASSERT_EQ(own->awards.size(), 2u);
    EXPECT_EQ(own->awards[1].awardValue, 1u);
    // The stages hold 2 and 4 levels, so the second medal closes at 2 + 4 = 6.
    EXPECT_EQ(own->awards[1].level, 6u);
    ASSERT_EQ(own->rewards.size(), 3u);
    // A reward's level counts within its stage, and without one the reward falls on the stage's
    // last level: here 1 as given, then 2, then 2 + 4 = 6.
    EXPECT_EQ(own->rewards[0].level, 1u);
    EXPECT_EQ(own->rewards[1].level, 2u);
    EXPECT_EQ(own->rewards[1].rewardType, 1u) << "Hints";
    EXPECT_EQ(own->rewards[2].level, 6u);
    EXPECT_EQ(own->rewards[2].amount, 90u);

    const std::optional<MapSimpleEventBalanceData> universal = Balance(package, "map_simple_balance_3");
    ASSERT_TRUE(universal);
    EXPECT_TRUE(universal->meta.isUniversal);
    // The running total starts anew in each segment, so a first stage of 3 levels closes at 3, not
    // at 9.
    EXPECT_EQ(universal->awards.at(0).level, 3u);
    EXPECT_FALSE(Balance(package, "map_simple_balance_1"));
}

TEST_F(MapBalanceTest, ABalanceThatTheGameWouldRefuseFailsTheBuild) {
    // Stages of 4 and 4 ask for 8 levels where 6 are packed; a reward at level 3 overruns a stage
    // of 2, since levels are counted within the stage.
    ExpectRefused({
        {"an empty stage", R"({"segments": [{"segment": 0, "stages": [{"levels": 2}, {"levels": 0}]}]})",
         "stage[1]-list-is-null"},
        {"a reward past its stage",
         R"({"segments": [{"segment": 0, "stages": [{"levels": 2, "rewards": [{"type": "Hints", "amount": 1, "level": 3}]}]}]})",
         "a reward at level 3 of a stage of 2"},
        {"more levels than packed", R"({"segments": [{"segment": 0, "stages": [{"levels": 4}, {"levels": 4}]}]})",
         "the package holds 6"},
        {"a misspelt member", R"({"segments": [{"segment": 0, "stages": [{"levels": 1, "reward": []}]}]})",
         "unknown member \"reward\""},
        {"no fallback", R"({"segments": [{"segment": 2, "stages": [{"levels": 1}]}]})", "segment 0"},
    });
}

}  // namespace
}  // namespace veltrix::test
