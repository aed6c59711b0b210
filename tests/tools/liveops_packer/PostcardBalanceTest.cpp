/*
 * Packs a levels package with a postcard balance written as JSON by the test and reads it back
 * through the game's own serializer. One test checks how levels are dealt out to stages, where
 * awards and rewards land, and how a segment that runs on keys keeps its prices and payments. The
 * other lists balances that must stop the build, each with the text expected in the error.
 */
#include <gmock/gmock.h>

#include "liveops/postcard/PostcardRecords.h"
#include "tools/liveops_packer/BalanceModuleTest.h"

namespace veltrix::test {
namespace {

using postcard::PostcardBalanceSerializer;
using postcard::PostcardEventBalanceData;
using testing::ElementsAre;

/// A Levels package of five generated levels and the balance under test.
class PostcardBalanceTest : public BalanceModuleTest<PostcardBalanceSerializer, PostcardEventBalanceData> {
protected:
    // Five levels, trip/1 to trip/5, are just enough for the stages of 1 and 4 used below.
    PostcardBalanceTest()
        : BalanceModuleTest("107_levels",
                            R"({"trip": {"count": 5, "seed": 7, "growth": {"1": 40}, "wave": "Easy Medium"}})",
                            "postcardBalance") {}
};

TEST_F(PostcardBalanceTest, EachSegmentIsPackedUnderItsNameWithTheLevelsInOrderAndAnAwardPerStage) {
    const Bytes package = Pack(R"({"segments": [
        {"segment": 0, "stages": [
            {"levels": 1, "rewards": [{"type": "Coins", "amount": 30}]},
            {"levels": 4, "backgrounds": [0, 1, 0, 1], "rewards": [{"type": "Hints", "amount": 2}, {"type": "Coins", "amount": 90}]}]},
        {"segment": 2, "levelsMode": 1, "keysPerRewarded": 3, "initialKeysValue": 5,
         "stages": [{"levels": 4, "unlock": [2, 2, 3, 4]}], "payments": [{"mode": 0, "difficulty": 2, "value": 3}]}]})");

    const std::optional<PostcardEventBalanceData> own = Balance(package, "postcard_balance");
    ASSERT_TRUE(own);
    // The segment does not give a levelsMode, so this also fixes the default.
    EXPECT_EQ(own->meta.levelsMode, 0u);
    ASSERT_EQ(own->stages.size(), 2u);
    EXPECT_THAT(LevelIds(*own), ElementsAre("trip/1", "trip/2", "trip/3", "trip/4", "trip/5"));
    // The backgrounds list has one entry per level of its own stage: the second entry, 1, belongs
    // to the stage's second level, which is trip/3.
    EXPECT_EQ(own->stages[1].levels[1].backgroundId, 1u);
    // Awards are valued by stage and granted at the stage's last level, as are the stage's rewards.
    ASSERT_EQ(own->awards.size(), 2u);
    EXPECT_EQ(own->awards[1].awardValue, 1u);
    // The level is a running total over the stages: 1 + 4 = 5.
    EXPECT_EQ(own->awards[1].level, 5u);
    ASSERT_EQ(own->rewards.size(), 3u);
    // Rewards keep the order in which they are written, stage by stage, so index 1 is the Hints
    // entry of the second stage.
    EXPECT_EQ(own->rewards[0].level, 1u);
    EXPECT_EQ(own->rewards[1].rewardType, 1u) << "Hints";
    EXPECT_EQ(own->rewards[2].level, 5u);
    EXPECT_EQ(own->rewards[2].amount, 90u);

    const std::optional<PostcardEventBalanceData> keys = Balance(package, "postcard_balance_2");
    ASSERT_TRUE(keys);
    // This segment sets levelsMode to 1, the setting that turns on progress through keys.
    EXPECT_TRUE(keys->IsThroughProgress());
    EXPECT_EQ(keys->meta.keysPerRewarded, 3u);
    EXPECT_EQ(keys->meta.initialKeysValue, 5u);
    // Unlock prices are matched to levels by position, so the last of 2, 2, 3, 4 goes to the
    // fourth level.
    EXPECT_EQ(keys->stages[0].levels[3].unlock, 4u);
    ASSERT_EQ(keys->payments.size(), 1u);
    EXPECT_EQ(keys->payments[0].difficulty, 2);
    // Segment 1 is not in the source, and no package entry is made up for it.
    EXPECT_FALSE(Balance(package, "postcard_balance_1"));
}

TEST_F(PostcardBalanceTest, ABalanceThatTheGameWouldRefuseFailsTheBuild) {
    // Stage sizes must be squares, so 3 is refused, while the other cases keep to 1 or 4 to reach
    // their own fault. Likewise the case with a zero price includes payments, as their absence is
    // an error of its own. Stages of 4 and 4 need 8 levels where 5 are packed.
    ExpectRefused({
        {"not a square", R"({"segments": [{"segment": 0, "stages": [{"levels": 3}]}]})", "stage[0]-wrong-levels-count"},
        {"a key price of 0",
         R"({"segments": [{"segment": 0, "levelsMode": 1, "stages": [{"levels": 4, "unlock": [1, 0, 1, 1]}],
            "payments": [{"value": 2}]}]})",
         "Unlock-for-level-trip/2-is-zero"},
        {"keys without payments",
         R"({"segments": [{"segment": 0, "levelsMode": 1, "stages": [{"levels": 1, "unlock": 1}]}]})",
         "payments-list-is-null-or-empty"},
        {"more levels than packed", R"({"segments": [{"segment": 0, "stages": [{"levels": 4}, {"levels": 4}]}]})",
         "the package holds 5"},
        {"a misspelt member", R"({"segments": [{"segment": 0, "stages": [{"levels": 1, "unlcok": 2}]}]})",
         "unknown member \"unlcok\""},
        {"prices that miss a level",
         R"({"segments": [{"segment": 0, "levelsMode": 1, "stages": [{"levels": 4, "unlock": [1, 1]}],
            "payments": [{"value": 2}]}]})",
         "unlock lists 2 values for 4 levels"},
        {"no fallback", R"({"segments": [{"segment": 1, "stages": [{"levels": 1}]}]})", "segment 0"},
    });
}

}  // namespace
}  // namespace veltrix::test
