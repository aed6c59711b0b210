/*
 * Plays postcard events through wins, losses, purchases, new balances and restarts, then compares
 * counters, the unwatched step, analytics events and stored records with worked numbers. A typical
 * case builds a balance, hands it to Launch, completes levels by ids such as "s0_3", and reads the
 * outcome through Progress(), Sent() or the files on disk. Calling StartType again and launching
 * the same event id stands for a restart, since the new run picks up what the earlier one stored.
 * Popups are driven by hand: a step stays unwatched until its popup is closed or turns out not to
 * be showable.
 */
#include <algorithm>
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "liveops/postcard/PostcardFixture.h"
#include "storage/LazyDataWrapper.h"

namespace veltrix::postcard::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Starts the module before each test, after the base fixture's own set-up. Cases that need a
// restart, or adapters changed before the start, call StartType again themselves.
class PostcardProgressTest : public PostcardFixture {
protected:
    void SetUp() override {
        PostcardFixture::SetUp();
        StartType();
    }

    // Looks the event up on every call, so after a StartType and a Launch it gives the new run's
    // controller. A reference kept from before the restart would belong to the old run. Cases that
    // launch another event id have to go through that event instead.
    PostcardEventProgressController& Progress() { return Event()->Progress(); }

    /// Wins the stage's levels from `from` to `to`, not included.
    void Win(uint32_t stage, uint32_t from, uint32_t to) {
        // With stage 0, from 0 and to 8, this wins s0_0 through s0_7; equal bounds win nothing.
        // The ids must match those Balance gives its levels.
        for (uint32_t i = from; i < to; ++i) {
            Progress().LevelCompleted(Won("s" + std::to_string(stage) + "_" + std::to_string(i)), 10);
        }
    }
};

// Finishing a stage is a side effect of its last win, with no separate call: the same
// LevelCompleted moves the stage index, resets the stage's counter, sends the finish and claims
// the award. The claim goes out before the player has seen anything, and the award then waits as
// unwatched.
TEST_F(PostcardProgressTest, TheLastWinOfAStageFinishesItAndClaimsItsAward) {
    Launch(Balance({9, 4}));
    // Each stage's medal sits on its last level.
    EXPECT_THAT(Progress().MedalsByLevels(), ElementsAre(8u, 12u));
    // Eight wins of nine keep the stage open. The medals above are zero-based positions over the
    // whole card: 9 - 1 = 8 for the first stage and 9 + 4 - 1 = 12 for the second.
    Win(0, 0, 8);
    EXPECT_EQ(Progress().CurrentStageCompletedCounter(), 8u);
    EXPECT_FALSE(Progress().IsUnwatchedAward());

    Win(0, 8, 9);
    EXPECT_EQ(Progress().CurrentStageIndex(), 1u);
    // The two counters part here: the stage's own starts again from 0 for the new stage, while the
    // global one keeps the 9 wins.
    EXPECT_EQ(Progress().CurrentStageCompletedCounter(), 0u);
    EXPECT_EQ(Progress().CurrentLevelIndexGlobal(), 9u);
    EXPECT_TRUE(Progress().IsUnwatchedStageChange());
    EXPECT_EQ(Progress().UnwatchedAward(), 500u);
    const auto finishes = Sent("lo_stage_finish");
    ASSERT_THAT(finishes, SizeIs(1));
    EXPECT_EQ(finishes[0].Param("stage"), "0");
    const auto claims = Sent("lo_reward_claim");
    ASSERT_THAT(claims, SizeIs(1));
    EXPECT_EQ(claims[0].Param("message"), "award:500");
}

TEST_F(PostcardProgressTest, TheLastWinCompletesTheEventAndItsStepSurvivesAKill) {
    Launch(Balance({1, 1})).OnBannerShown("", "");
    int completes = 0;
    // Subscribed before the wins, because the count must also catch a Complete raised from inside
    // the last LevelCompleted.
    Progress().Complete.Subscribe(Event(), [&] { ++completes; });
    Win(0, 0, 1);
    Win(1, 0, 1);
    EXPECT_TRUE(Progress().IsComplete());
    EXPECT_EQ(completes, 1);
    // The second stage's award, 501, has taken the place of the first stage's 500, though no popup
    // was shown in between. Both were claimed, which is why two claims are expected further down.
    EXPECT_EQ(Progress().UnwatchedAward(), 501u);
    EXPECT_EQ(Event()->GeneralState(), PostcardGeneralState::Finished);
    EXPECT_EQ(Event()->MetaData().finishReason, PostcardFinishReason::Complete);
    Win(1, 0, 1);
    EXPECT_THAT(Sent("lo_reward_claim"), SizeIs(2)) << "a later win claims nothing";

    // What a kill right now leaves on disk still has the last step to play back.
    const std::string folder =
        core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), Constants::Path::ModuleDirectory,
                            Constants::Path::ProgressDirectory);
    // A second wrapper over the same folder and file name reads what has been written, where
    // Progress() would only show the running controller's memory.
    auto stored =
        veltrix::test::StorageFixture::Storage().CreateDataWrapper<storage::LazyDataWrapper<PostcardEventData>>(
            folder, std::to_string(kEventId));
    EXPECT_TRUE(stored->Data().progressData.isCompleted);
    EXPECT_TRUE(stored->Data().progressData.hasUnwatchedStep);
}

// Claiming and showing are kept apart: the claim is made once, at the win, while the step stays
// stored until the popup closes. Clearing it when the popup opens would lose the display to a
// kill; claiming at display time would pay twice after one.
TEST_F(PostcardProgressTest, AStageRewardKilledWhileItsPopupShowsComesBackOnceAndIsNotClaimedAgain) {
    auto balance = Balance({1, 1});
    // The reward falls due at one win, which also ends the one-level first stage. One
    // LevelCompleted therefore brings an award and a reward, and still sends a single claim event.
    balance->rewards = {{.rewardType = 1, .level = 1, .amount = 2}};
    Launch(balance);
    Win(0, 0, 1);
    ASSERT_THAT(Sent("lo_reward_claim"), SizeIs(1));
    // The popup is opened and left open, with an empty closing callback, to hold the event in the
    // state a kill would catch.
    Event()->ShowRewardsPopup({});
    ASSERT_THAT(_ui->opened, SizeIs(1));
    const std::string folder =
        core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), Constants::Path::ModuleDirectory,
                            Constants::Path::ProgressDirectory);
    // Builds a new wrapper on each call, so that the checks before and after closing each look at
    // the stored record and not at data loaded earlier.
    const auto stored = [&] {
        return veltrix::test::StorageFixture::Storage()
            .CreateDataWrapper<storage::LazyDataWrapper<PostcardEventData>>(folder, std::to_string(kEventId))
            ->Data()
            .progressData.hasUnwatchedStep;
    };
    EXPECT_TRUE(stored()) << "a kill while the popup shows must leave the step to play back";

    // The next run finds the stage's award and reward to show again, with nothing more to claim.
    StartType();
    Launch(balance);
    EXPECT_TRUE(Progress().IsUnwatchedStageChange());
    EXPECT_EQ(Progress().UnwatchedAward(), 500u);
    EXPECT_THAT(Progress().UnwatchedRewards(), SizeIs(1));
    int closed = 0;
    Event()->ShowRewardsPopup({Event(), [&] { ++closed; }});
    ASSERT_FALSE(_ui->opened.empty());
    _ui->CloseTop();
    EXPECT_EQ(closed, 1);
    // The flag is already gone from the stored record, not just from memory, once the popup has
    // closed; another restart would have nothing to show again.
    EXPECT_FALSE(stored());
    EXPECT_FALSE(Progress().IsUnwatchedAward());
    EXPECT_THAT(Sent("lo_reward_claim"), SizeIs(1)) << "shown again, claimed once";
}

// Two wins of four leave the stage open, so the step carries a reward and no award. With the game
// refusing to show rewards no popup opens, yet the step must still be marked as watched and the
// callback run, or the event would stay stuck on a step nobody can see.
TEST_F(PostcardProgressTest, AStepWithNothingTheGameCanShowIsWatchedAndTheScreenGoesOn) {
    auto balance = Balance({4, 4});
    balance->rewards = {{.rewardType = 1, .level = 2, .amount = 1}};
    Launch(balance);
    Win(0, 0, 2);
    ASSERT_TRUE(Progress().IsUnwatchedReward());
    ASSERT_FALSE(Progress().IsUnwatchedAward());
    _adapters.canShowRewards = false;
    int closed = 0;
    Event()->ShowRewardsPopup({Event(), [&] { ++closed; }});
    EXPECT_THAT(_ui->opened, IsEmpty());
    EXPECT_FALSE(Progress().ProgressHasUnwatchedStep());
    // The screen waits on this call to give the player the controls back.
    EXPECT_EQ(closed, 1);
}

// The merge happens by type and only in the claim: the amounts 1 and 2 of type 1 become Hints:3,
// and type 2 follows as Coins:50. The list of unwatched rewards keeps its three entries as the
// balance has them.
TEST_F(PostcardProgressTest, RewardsOfOneTypeAtOneCountAreClaimedAndReportedTogether) {
    auto balance = Balance({4, 4});
    balance->rewards = {{.rewardType = 1, .level = 2, .amount = 1},
                        {.rewardType = 2, .level = 2, .amount = 50},
                        {.rewardType = 1, .level = 2, .amount = 2}};
    Launch(balance);
    Win(0, 0, 2);
    EXPECT_THAT(Progress().UnwatchedRewards(), SizeIs(3));
    const auto claims = Sent("lo_reward_claim");
    ASSERT_THAT(claims, SizeIs(1));
    EXPECT_EQ(claims[0].Param("message"), "Hints:3,Coins:50");
}

// While a finished stage's step is unwatched, asking for levels answers StageComplete instead of
// handing out levels of the next stage. Closing the popup is what releases them.
TEST_F(PostcardProgressTest, AnUnwatchedAwardHoldsTheNextLevelsBack) {
    Launch(Balance({1, 4}));
    // Lays out the records of the second stage ahead of time. Next levels are taken from those
    // records, so without this call the request for three would find none after the popup closes.
    Progress().GetStageLevelProgressDatas(1);
    Win(0, 0, 1);
    EXPECT_EQ(Event()->GetNextLevels(3).first, NextLevelRequestStatus::StageComplete);
    Event()->ShowRewardsPopup({});
    _ui->CloseTop();
    const auto [status, requests] = Event()->GetNextLevels(3);
    EXPECT_EQ(status, NextLevelRequestStatus::Success);
    EXPECT_THAT(requests, SizeIs(3));
    // An id the module has no event for gets EventFinished and is not treated as an error.
    EXPECT_EQ(_type->GetNextLevels(999, 3).first, NextLevelRequestStatus::EventFinished);
}

TEST_F(PostcardProgressTest, ALevelCountsOnceWhateverComesAfterItsWin) {
    Launch(Balance({4, 4}));
    Win(0, 0, 1);
    // Taken as a baseline after the first win, so the later check is about claims added by the
    // repeats and does not depend on what the first win itself claimed.
    const size_t claims = Sent("lo_reward_claim").size();

    // A repeated win, a loss and a lower progress value all arrive for a level already complete.
    // None may reopen it: its progress stays 1 and the counters stay at 1, otherwise a stage could
    // finish early or lose a win.
    Win(0, 0, 1);
    Progress().LevelFailed(Won("s0_0"));
    Progress().LevelProgressChanged(Won("s0_0"), 0.3f);
    Win(0, 0, 1);
    EXPECT_EQ(Progress().CurrentStageCompletedCounter(), 1u);
    EXPECT_EQ(Progress().CurrentLevelIndexGlobal(), 1u);
    EXPECT_TRUE(Progress().IsLevelComplete(0, "s0_0"));
    EXPECT_FLOAT_EQ(Progress().GetProgress(0, "s0_0"), 1);
    EXPECT_THAT(Sent("lo_reward_claim"), SizeIs(claims));

    // Three more make the stage, and only then.
    Win(0, 1, 4);
    EXPECT_EQ(Progress().CurrentStageIndex(), 1u);
}

// Progress of an open level is held to at most 1, so 1.7 reads back as 1, but a full share does
// not complete the level: only LevelCompleted does. A loss puts the share back to 0, and so does
// ClearLevelsProgress.
TEST_F(PostcardProgressTest, PartialProgressAndLossesOfOpenLevels) {
    Launch(Balance({4}));
    Progress().LevelProgressChanged(Won("s0_2"), 1.7f);
    EXPECT_FLOAT_EQ(Progress().GetProgress(0, "s0_2"), 1);
    EXPECT_FALSE(Progress().IsLevelComplete(0, "s0_2"));
    Progress().LevelFailed(Won("s0_2"));
    EXPECT_FLOAT_EQ(Progress().GetProgress(0, "s0_2"), 0);
    Progress().LevelProgressChanged(Won("s0_2"), 0.5f);
    Progress().ClearLevelsProgress(true);
    EXPECT_FLOAT_EQ(Progress().GetProgress(0, "s0_2"), 0);
    EXPECT_EQ(Progress().CurrentStageCompletedCounter(), 0u);
}

// Records are matched by level id and not by position, and the counters are worked out again from
// the matched records. A balance can thus move levels about, add stages or drop levels without
// giving a win to the wrong tile.
TEST_F(PostcardProgressTest, ANewBalanceLaysTheRecordsOutByLevelIdAndRecounts) {
    Launch(Balance({4, 4}));
    Win(0, 0, 3);

    // The same levels in another order, and a third stage: each record follows its level id.
    auto reordered = Balance({4, 4, 1});
    // After the reversal the stage runs s0_3, s0_2, s0_1, s0_0. The won s0_0 must turn up at
    // position 3 and the unplayed s0_3 at position 0; matching by position would have swapped
    // their states.
    std::ranges::reverse(reordered->stages[0].levels);
    Progress().ApplyBalance(reordered, false);
    const auto levels = Progress().GetStageLevelProgressDatas(0);
    ASSERT_THAT(levels, SizeIs(4));
    EXPECT_EQ(levels[3].levelId, "s0_0");
    EXPECT_EQ(levels[3].state, PostcardLevelState::Complete);
    EXPECT_EQ(levels[0].state, PostcardLevelState::Unlocked);
    EXPECT_EQ(Progress().CurrentStageCompletedCounter(), 3u);
    EXPECT_THAT(Sent("lo_stage_finish"), IsEmpty());

    // A first stage cut to one level that is already won: the recount finishes it, with no play time.
    Progress().ApplyBalance(Balance({1, 4, 1}), false);
    EXPECT_EQ(Progress().CurrentStageIndex(), 1u);
    EXPECT_EQ(Progress().CurrentStageCompletedCounter(), 0u);
    // The global counter falls from 3 to 1, because s0_1 and s0_2 are no longer in the balance and
    // their wins stop counting.
    EXPECT_EQ(Progress().CurrentLevelIndexGlobal(), 1u);
    EXPECT_TRUE(Progress().IsUnwatchedStageChange());
    EXPECT_EQ(Progress().UnwatchedAward(), 500u);
    const auto finishes = Sent("lo_stage_finish");
    ASSERT_THAT(finishes, SizeIs(1));
    EXPECT_EQ(finishes[0].Param("stage"), "0");
    EXPECT_EQ(finishes[0].Param("time_1s"), "0");
}

// Both numbers are one-based and the column comes first. In a stage of 9 the row is 3 wide, so
// index 4 gives 4 % 3 + 1 = 2 and 4 / 3 + 1 = 2. Ten levels still use 3 columns, the square root
// rounded down: index 9 gives "1, 4", where 4 columns would have given "2, 3".
TEST_F(PostcardProgressTest, TheAnalyticsLocationIsTheTilesColumnAndRow) {
    struct Case {
        uint32_t levels;
        uint32_t index;
        const char* loc;
    };
    for (const Case& test : {Case{9, 4, "2, 2"}, Case{9, 0, "1, 1"}, Case{10, 9, "1, 4"}, Case{16, 7, "4, 2"}}) {
        StartType();
        // Each pair gets an event id of its own, 904 above the base for 9 levels and index 4, so
        // that no case starts from the progress of another. The lookup after the loop uses 1607,
        // the offset of the last pair.
        const uint32_t id = kEventId + test.levels * 100 + test.index;
        Launch(Balance({test.levels}), Config(id, 86400, {}, 1));
        PostcardEventProgressController& progress = Event(id)->Progress();
        progress.GetStageLevelProgressDatas(0);
        EXPECT_EQ(progress.GetLevelAnalyticsLoc("s0_" + std::to_string(test.index)), test.loc) << test.levels;
    }
    // A level id that is in no record gives "0, 0", which cannot be mistaken for a tile because
    // real columns and rows start at 1.
    EXPECT_EQ(Event(kEventId + 1607)->Progress().GetLevelAnalyticsLoc("unknown"), "0, 0");
}

// The result is an index into the list, not a level count. For {12, 5} at 3 wins it is 1, the
// entry at 5, so list order decides. An entry equal to the current count is already reached: {5,
// 12} at 12 gives nothing.
TEST_F(PostcardProgressTest, TheAvatarBadgeWalksToTheLastEntryStillAhead) {
    struct Case {
        std::vector<uint32_t> levels;
        uint32_t current;
        std::optional<size_t> taken;
    };
    // Not the nearest entry ahead: each entry ahead lowers the bar for the next, so 12 wins over 5 at 3.
    for (const Case& test : {Case{{5, 12}, 3, 1}, Case{{5, 12}, 7, 1}, Case{{12, 5}, 3, 1}, Case{{5, 12}, 20, {}},
                             Case{{5, 12}, 12, {}}, Case{{}, 0, {}}}) {
        EXPECT_EQ(PostcardEventProgressController::AvatarEntryAhead(test.levels, test.current, 20), test.taken)
            << test.current;
    }

    // The module never shows avatars, whatever the balance lists.
    auto balance = Balance({4, 16});
    balance->avatars = {{.avatarValue = 1, .level = 5}, {.avatarValue = 2, .level = 12}};
    Launch(balance);
    Win(0, 0, 3);
    // The out-parameters start at values that are not the expected ones, so the checks show that
    // the call writes 0 to both even when it returns false.
    uint32_t avatarId = 7;
    float progress = 1;
    EXPECT_FALSE(Progress().GetCurrentAvatarProgress(avatarId, progress));
    EXPECT_EQ(avatarId, 0u);
    EXPECT_EQ(progress, 0.0f);
}

// Builds the two controllers directly, without a module or an event. A lookup that finds no
// configured id gives 0, so callers have to read 0 as "nothing here" and never as an id.
TEST(PostcardAwardsTest, AStageOrValueWithoutAConfiguredEntryGivesZeroAndClaimsNothing) {
    // An award's value is its stage's index; an avatar's, the balance's avatar value.
    PostcardEventAwardsController awards(nullptr, {{.awardId = 501, .value = 0}, {.awardId = 502, .value = 1}});
    PostcardEventAvatarsController avatars({{.avatarId = 601, .value = 3}, {.avatarId = 602, .value = 4}});
    struct Case {
        uint32_t value;
        uint32_t award;
        uint32_t avatar;
    };
    for (const Case& test : {Case{0, 501, 0}, Case{1, 502, 0}, Case{2, 0, 0}, Case{4, 0, 602}}) {
        SCOPED_TRACE(test.value);
        EXPECT_EQ(awards.GetAwardId(test.value), test.award);
        EXPECT_EQ(awards.TryClaimAward(test.value), test.award) << "0 claims nothing";
        // A matched balance entry is present even when no id is configured for it.
        EXPECT_EQ(awards.SelectValue(test.value), std::optional(test.award));
        // SelectValue tells two absences apart: a value without a configured id, such as 3 missing
        // from the list, gives an optional holding 0, and only an absent value gives nullopt.
        EXPECT_EQ(avatars.GetAvatarId(test.value), test.avatar);
        EXPECT_EQ(avatars.SelectValue(test.value), std::optional(test.avatar));
    }
    EXPECT_EQ(awards.SelectValue(std::nullopt), std::nullopt);
    EXPECT_EQ(avatars.SelectValue(std::nullopt), std::nullopt);
    EXPECT_EQ(awards.GetAnyAwardId(), 501u);
    EXPECT_EQ(avatars.GetAny(), 601u);
    EXPECT_TRUE(avatars.IsAvatars());

    // New lists replace the old ones entirely. With empty lists the ids found a moment ago become
    // 0, and IsAvatars turns false.
    awards.UseNewAwards({});
    avatars.UseNewAvatars({});
    EXPECT_EQ(awards.GetAwardId(0), 0u);
    EXPECT_EQ(awards.GetAnyAwardId(), 0u);
    EXPECT_EQ(avatars.GetAny(), 0u);
    EXPECT_FALSE(avatars.IsAvatars());
}

TEST_F(PostcardProgressTest, TheNextLevelsAreTheStagesOpenOnesInOrder) {
    Launch(Balance({5}));
    // Kept as a copy from before the wins. Asking for the stage's tiles first also lays out the
    // records that the next levels are picked from.
    const std::vector<PostcardLevelProgressData> tiles = Progress().GetStageLevelProgressDatas(0);
    ASSERT_THAT(tiles, SizeIs(5));
    EXPECT_EQ(tiles[3].state, PostcardLevelState::Unlocked);
    Win(0, 0, 1);
    Win(0, 2, 3);

    // With tiles 0 and 2 won, the open ones are 1, 3 and 4, and the limit of 2 cuts off the last.
    // The level numbers are one-based positions in the stage, so a skipped tile leaves a gap: 2,
    // then 4.
    const auto [status, requests] = Event()->GetNextLevels(2);
    EXPECT_EQ(status, NextLevelRequestStatus::Success);
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].levelId, "s0_1");
    EXPECT_EQ(requests[0].levelNum, 2u);
    EXPECT_EQ(requests[1].levelId, "s0_3");
    EXPECT_EQ(requests[1].levelNum, 4u);
    EXPECT_EQ(requests[1].eventId, kEventId);
}

// In the keys mode tiles are bought. The balance starts at 10 and a tile costs 4: 10 - 4 = 6, 6 -
// 4 = 2, and the third purchase is refused with the 2 keys untouched. Tiles of a later stage and
// tiles already open are refused without a charge.
TEST_F(PostcardProgressTest, KeysBuyTilesAtTheirPriceAndNeverTwice) {
    PostcardEvent& event = Launch(Balance({4, 4}, true));
    EXPECT_TRUE(event.IsThroughProgress());
    const auto got = Sent("lo_currency_got");
    ASSERT_THAT(got, SizeIs(1));
    EXPECT_EQ(got[0].Param("source"), "initial");
    EXPECT_EQ(Progress().Currency().CurrentBalance(), 10u);

    uint32_t price = 0;
    EXPECT_FALSE(event.TryPurchaseLevel(1, 0, price)) << "a tile of the next card";
    EXPECT_EQ(Progress().Currency().CurrentBalance(), 10u);
    EXPECT_TRUE(event.TryPurchaseLevel(0, 0, price));
    EXPECT_EQ(price, 4u);
    EXPECT_FALSE(event.TryPurchaseLevel(0, 0, price)) << "an open tile";
    EXPECT_TRUE(event.TryPurchaseLevel(0, 1, price));
    EXPECT_EQ(Progress().Currency().CurrentBalance(), 2u);
    EXPECT_FALSE(event.TryPurchaseLevel(0, 2, price));
    EXPECT_EQ(Progress().Currency().CurrentBalance(), 2u);
    EXPECT_FALSE(Progress().IsLevelComplete(0, "s0_2"));
    EXPECT_EQ(Progress().CurrentStageCompletedCounter(), 2u);

    // A restart neither grants the initial keys again nor refunds anything.
    StartType();
    Launch(Balance({4, 4}, true));
    EXPECT_EQ(Progress().Currency().CurrentBalance(), 2u);
    EXPECT_THAT(Sent("lo_currency_got"), SizeIs(1));
}

// The grant of the initial keys must not depend on the module record's flag alone, because the two
// records are written separately and a kill may fall between them. With the flag gone but the keys
// stored, the next start has to stay at 10 and not reach 20.
TEST_F(PostcardProgressTest, AKillBeforeTheModuleRecordKeepsTheInitialKeysSingle) {
    Launch(Balance({4}, true));
    ASSERT_EQ(Progress().Currency().CurrentBalance(), 10u);
    // The progress record was written with the keys; the module record's mark of the first balance was not.
    Event()->MetaData().ClearFlag(PostcardEventFlags::BalanceApplied);
    // The cleared flag has to reach the disk, since the restart below reads the stored record.
    _type->CommonData().SaveCommon();
    StartType();
    Launch(Balance({4}, true));
    EXPECT_EQ(Progress().Currency().CurrentBalance(), 10u);
    EXPECT_THAT(Sent("lo_currency_got"), SizeIs(1));
    EXPECT_TRUE(Event()->IsThroughProgress());

    // A banner shown before any balance came marks the first application as past: no initial keys.
    const uint32_t shown = kEventId + 1;
    Deliver({Config(shown)});
    ASSERT_NE(Event(shown), nullptr);
    Event(shown)->MetaData().SetFlag(PostcardEventFlags::BannerShown);
    Registrar(shown).RegisterAll(Balance({4}, true));
    EXPECT_EQ(Event(shown)->Progress().Currency().CurrentBalance(), 0u);
    EXPECT_THAT(Sent("lo_currency_got", shown), IsEmpty());
}

TEST_F(PostcardProgressTest, EveryStoredCopyHoldsAWinOrAPurchaseWholeOrNotAtAll) {
    // A read falls back to an older copy when the newest is damaged, and a kill keeps the last whole write: each
    // copy must hold the tile together with its count, its step and the keys it cost.
    struct Case {
        const char* name;
        bool keys;
    };
    uint32_t id = kEventId;
    for (const Case& test : {Case{"a won level", false}, Case{"a bought tile", true}}) {
        SCOPED_TRACE(test.name);
        // A new event id for each case keeps the two sets of stored copies apart; the name prefix
        // below then picks out only this case's files.
        PostcardEvent& event = Launch(Balance({4, 4}, test.keys), Config(++id));
        event.Progress().GetStageLevelProgressDatas(0);
        // Written once before the win or purchase, so that a copy of the earlier state exists next
        // to the later one.
        event.Progress().Save();
        if (test.keys) {
            uint32_t price = 0;
            ASSERT_TRUE(event.TryPurchaseLevel(0, 0, price));
        } else {
            event.Progress().LevelCompleted(Won("s0_0"), 10);
        }
        int copies = 0;
        for (const std::string& name : veltrix::test::StorageFixture::FileNames(ModuleFolder("progresses"))) {
            if (!name.starts_with(std::to_string(id) + "_back")) continue;
            ++copies;
            const auto record = PostcardEventDataSerializer::TryDeserialize<PostcardEventData>(
                core::File::ReadAllBytes(core::Path::Combine(ModuleFolder("progresses"), name)));
            ASSERT_TRUE(record) << name;
            const PostcardEventProgressData& data = record->progressData;
            // The tile itself decides what its copy should hold. If s0_0 is complete, the same
            // copy must show a count of 1, an unwatched step and, with keys, 10 - 4 = 6 left; if
            // not, 0, no step and 10.
            const bool done = std::ranges::any_of(data.levelsProgress, [](const PostcardLevelProgressData& level) {
                return level.levelId == "s0_0" && level.state == PostcardLevelState::Complete;
            });
            EXPECT_EQ(data.currentStageCompletedCounter, done ? 1u : 0u) << name;
            EXPECT_EQ(data.hasUnwatchedStep, done) << name;
            if (test.keys) EXPECT_EQ(data.currency, done ? 6u : 10u) << name;
        }
        // Without this the loop could pass by finding no files, or just one.
        EXPECT_GE(copies, 2);
    }
}

// A purchase goes through the same stage finish as a win. The price of 0 is raised to 1, so 10 - 1
// = 9 keys remain.
TEST_F(PostcardProgressTest, BuyingTheLastTileOfAStageFinishesIt) {
    auto balance = Balance({1, 4}, true);
    balance->stages[0].levels[0].unlock = 0;
    PostcardEvent& event = Launch(balance);
    uint32_t price = 0;
    ASSERT_TRUE(event.TryPurchaseLevel(0, 0, price));
    EXPECT_EQ(price, 1u) << "a free tile costs one key";
    EXPECT_EQ(Progress().CurrentStageIndex(), 1u);
    EXPECT_EQ(Progress().Currency().CurrentBalance(), 9u);
}

// A row is looked up by mode and difficulty, and mode 7 has none, so it takes the row of mode 0
// and difficulty 0, worth 3. Scaling comes next and rounding last: 3 * 1.5 = 4.5 gives 5 up, 4
// down and 4 by RoundToInt, which takes halves to the even number, as 7.5 to 8 shows.
TEST_F(PostcardProgressTest, AnyLevelWinsEarnTheirPaymentRowScaledAndRounded) {
    auto balance = Balance({4}, true);
    balance->payments = {{.mode = 2, .difficulty = 1, .value = 5},
                         {.mode = 0, .difficulty = 0, .value = 3},
                         {.mode = 1, .difficulty = 1, .value = 4}};
    Launch(balance);
    PostcardEventProgressCurrencyController& currency = Progress().Currency();
    struct Case {
        int32_t mode;
        float coefficient;
        RoundLogic round;
        bool forceOne;
        uint32_t earned;
    };
    for (const Case& test :
         {Case{2, 1, RoundLogic::CeilToInt, false, 5}, Case{7, 1, RoundLogic::CeilToInt, false, 3},
          Case{7, 1.5f, RoundLogic::CeilToInt, false, 5}, Case{7, 1.5f, RoundLogic::FloorToInt, false, 4},
          Case{7, 1.5f, RoundLogic::RoundToInt, false, 4}, Case{2, 1.5f, RoundLogic::RoundToInt, false, 8},
          Case{7, 0.1f, RoundLogic::FloorToInt, false, 0}, Case{7, 0.1f, RoundLogic::FloorToInt, true, 1}}) {
        // Earnings add up over the cases, so each is measured as a difference. The last two differ
        // only in the flag that lifts a result of 0, here 0.3 rounded down, to one key.
        const uint32_t before = currency.CurrentBalance();
        const PostcardEventLevelData data{
            .rewardCoefficient = test.coefficient, .round = test.round, .forceRoundToOne = test.forceOne};
        currency.FinishLevel(test.mode, 1, &data, true);
        EXPECT_EQ(currency.CurrentBalance() - before, test.earned) << test.mode << " x" << test.coefficient;
        EXPECT_EQ(currency.LastAnyLevelIncome(), test.earned);
    }
    EXPECT_EQ(Sent("lo_currency_got").back().Param("source"), "7");
    const uint32_t before = currency.CurrentBalance();
    const PostcardEventLevelData unknown{.rewardCoefficient = 1, .round = static_cast<RoundLogic>(3)};
    // An unknown rounding value throws, and the balance must be as it was: the amount is settled
    // before any key is added.
    EXPECT_THROW(currency.FinishLevel(7, 1, &unknown, true), std::out_of_range);
    EXPECT_EQ(currency.CurrentBalance(), before);

    const std::vector<PostcardPaymentItem> noFallback{{.mode = 2, .difficulty = 1, .value = 5},
                                                      {.mode = 1, .difficulty = 1, .value = 4}};
    // With neither a matching row nor a 0/0 row, the first row of the list is used; an empty list
    // gives null, which a caller has to check for.
    EXPECT_EQ(PostcardEventProgressCurrencyController::GetPaymentData(noFallback, 9, 9)->value, 5u);
    EXPECT_EQ(PostcardEventProgressCurrencyController::GetPaymentData({}, 9, 9), nullptr);
}

TEST_F(PostcardProgressTest, OrdinaryWinsEarnNoKeysUntilTheGradualGateIsPassed) {
    GradualGate gate;
    // The gate has to be in the adapters before the module starts, so the module started by SetUp
    // is replaced by a new one.
    _adapters.gradual = &gate;
    StartType();
    auto balance = Balance({4}, true);
    balance->payments = {{.mode = 0, .difficulty = 0, .value = 3}};
    PostcardEvent& event = Launch(balance);
    ASSERT_TRUE(event.GradualLaunch() && event.GradualLaunch()->IsConditionsExist());
    event.MetaData().flags &= ~PostcardEventFlags::GradualConditionsPassed;
    PostcardEventProgressCurrencyController& currency = event.Progress().Currency();
    const uint32_t before = currency.CurrentBalance();
    // The same win is played twice with only the flag changed in between, which ties the 3 keys to
    // the gate. The null level data marks a win that has no scaling of its own.
    currency.FinishLevel(0, 0, nullptr, true);
    EXPECT_EQ(currency.CurrentBalance(), before) << "held behind the gate";
    event.MetaData().SetFlag(PostcardEventFlags::GradualConditionsPassed);
    currency.FinishLevel(0, 0, nullptr, true);
    EXPECT_EQ(currency.CurrentBalance(), before + 3);
    // The events let go of the gate before it goes.
    _type.reset();
    _adapters.gradual = nullptr;
}

TEST_F(PostcardProgressTest, AStoredStagePastTheBalanceIsReportedAndNotUsed) {
    Launch(Balance({4, 4}));
    // As another device's stage, taken before any balance came, leaves it: no stage count yet to hold it to. Against
    // the stored count it would be a damaged copy, and the one before it would be read.
    Progress().ProgressData().currentStageIndex = 5;
    Progress().EventData().stagesCount = 0;
    Progress().Save();
    // Forgets earlier events, so that the one failure counted below comes from the restart. The
    // stored index 5 is then brought back to 1, the last of the two stages.
    ClearEvents();

    StartType();
    Launch(Balance({4, 4}));
    EXPECT_EQ(Progress().CurrentStageIndex(), 1u);
    EXPECT_THAT(HandledFailures(), SizeIs(1));
    EXPECT_THAT(Progress().GetNextLevels(4), IsEmpty()) << "no records of the stage yet";
    Progress().GetStageLevelProgressDatas(1);
    EXPECT_THAT(Progress().GetNextLevels(4), SizeIs(4));
}

// The caller's callback must run exactly once per call on each path: after the player closes the
// popup, at once when the UI refuses to open it, and at once when no step is waiting. A screen
// that waits for it would otherwise stay blocked.
TEST_F(PostcardProgressTest, ShowingTheRewardsAlwaysEndsWithTheClosingStep) {
    struct Case {
        const char* name;
        bool opens;
    };
    for (const Case& test : {Case{"popup opens", true}, Case{"popup refused", false}}) {
        SCOPED_TRACE(test.name);
        StartType();
        _ui->opensRewards = test.opens;
        PostcardEvent& event = Launch(Balance({1, 1}), Config(test.opens ? kEventId : kEventId + 1));
        // Goes through the event just launched and not through Win, which works on the default
        // event, while the second case uses an id one higher.
        event.Progress().LevelCompleted(Won("s0_0"), 10);
        int closed = 0;
        event.ShowRewardsPopup({&event, [&] { ++closed; }});
        if (test.opens) _ui->CloseTop();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(_ui->lastAward, 500u);
        EXPECT_FALSE(event.Progress().ProgressHasUnwatchedStep());
        // A step with nothing to show closes at once too.
        event.ShowRewardsPopup({&event, [&] { ++closed; }});
        EXPECT_EQ(closed, 2);
    }
}

}  // namespace
}  // namespace veltrix::postcard::test
