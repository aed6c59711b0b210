/*
 * Checks how event state from another device is taken in, merged or refused here, and what goes
 * back out in the export. A typical test launches an event through the fixture, shapes its local
 * progress and meta, hands a synced entry to _type and then reads the event, its meta and the sent
 * analytics. Local state has to stand before the entry arrives, because the outcome depends on it.
 * An event without a selected segment adopts the entry, while the tests of a merge through _type
 * call GetSegment() first.
 */
#include <gmock/gmock.h>

#include "liveops/postcard/PostcardFixture.h"
#include "storage/Serializer.h"

namespace veltrix::postcard::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PostcardSyncTest : public PostcardFixture {
protected:
    // The base part runs first and the event type is started after it, so a test body can use
    // _type at once. No event is launched here: whether one is live when the entry arrives is part
    // of what the tests vary.
    void SetUp() override {
        PostcardFixture::SetUp();
        StartType();
    }

    // A plain valid entry: active, with its segment selected, its conditions passed and its
    // balance applied, starting at the fixture's now and lasting one day in seconds. Tests
    // overwrite the fields they are about. The ConditionsPassed flag matters to the merge test,
    // which clears the same flag on the local side.
    static PostcardCurrentEventSyncData Entry(uint32_t eventId = kEventId) {
        PostcardCurrentEventSyncData entry;
        entry.eventId = eventId;
        entry.generalState = PostcardGeneralState::Active;
        entry.flags = PostcardEventFlags::SegmentSelected | PostcardEventFlags::ConditionsPassed |
                      PostcardEventFlags::BalanceApplied;
        entry.startDate = core::ToUnixTimestamp(kNow);
        entry.duration = 86400;
        return entry;
    }

    static PostcardLevelProgressData Level(std::string id, PostcardLevelState state, float progress,
                                           uint32_t local = 0) {
        // The stage is fixed at 0, so a test that needs a later one writes stageIndex into the
        // finished entry, as the adoption test does for its two s1 levels.
        return {.stageIndex = 0,
                .localLevelIndex = local,
                .levelId = std::move(id),
                .levelProgress = progress,
                .state = state};
    }
};

// Nothing is launched before the sync, so the entry finds no live event. Its state is kept in
// CommonData under the event id, marked AppearedFromSync, and Launch() later builds the event on
// top of it. Launching first would test the adoption of a live event instead.
TEST_F(PostcardSyncTest, AnEventNotLiveHereTakesTheOtherDevicesKeysAndMode) {
    PostcardCurrentEventSyncData entry = Entry();
    entry.currency = 7;
    entry.levelsMode = 1;
    entry.currentStageIndex = 1;
    entry.levelsProgress = {Level("s0_0", PostcardLevelState::Complete, 1)};
    std::string error;
    _type->ApplyCurrentEventsData({entry}, error);
    EXPECT_THAT(error, IsEmpty());
    ASSERT_NE(_type->CommonData().FindMeta(kEventId), nullptr);
    EXPECT_TRUE(_type->CommonData().FindMeta(kEventId)->HasFlag(PostcardEventFlags::AppearedFromSync));
    EXPECT_THAT(Sent("lo_synced"), SizeIs(1));

    // Its configuration comes later: the event runs on in the keys mode with those keys, no initial ones again.
    Launch(Balance({4, 4}, true));
    EXPECT_TRUE(Event()->IsThroughProgress());
    EXPECT_EQ(Event()->Progress().Currency().CurrentBalance(), 7u);
    EXPECT_EQ(Event()->Progress().CurrentStageIndex(), 1u);
    EXPECT_THAT(Sent("lo_currency_got"), IsEmpty());
    // The entry set no analytics id, so this one has to come from the configuration at launch.
    EXPECT_EQ(Event()->MetaData().analyticsId, Config().meta.analyticsId);
}

TEST_F(PostcardSyncTest, ALiveEventWithoutASegmentAdoptsTheOtherDevicesProgress) {
    PostcardEvent& event = Launch(Balance({4, 4}));
    event.Progress().LevelCompleted(Won("s0_0"), 3);
    // The precondition of the whole test: a launch and a won level alone do not select a segment,
    // which is what lets the entry replace the local state rather than merge with it.
    ASSERT_FALSE(event.MetaData().HasFlag(PostcardEventFlags::SegmentSelected));

    PostcardCurrentEventSyncData entry = Entry();
    entry.segment = 2;
    entry.currentStageIndex = 1;
    entry.currency = 4;
    entry.onboarding = 5;
    entry.levelsProgress = {Level("s0_0", PostcardLevelState::Complete, 1),
                            Level("s1_0", PostcardLevelState::Complete, 1),
                            Level("s1_1", PostcardLevelState::Played, 0.5f, 1)};
    entry.levelsProgress[1].stageIndex = 1;
    entry.levelsProgress[2].stageIndex = 1;
    std::string error;
    _type->ApplyCurrentEventsData({entry}, error);

    // Event() is asked again, so the checks look at whatever event the type holds after the sync.
    PostcardEventProgressController& progress = Event()->Progress();
    EXPECT_EQ(Event()->MetaData().segment, 2);
    EXPECT_EQ(progress.CurrentStageIndex(), 1u);
    EXPECT_EQ(progress.CurrentStageCompletedCounter(), 1u);
    // The global index counts the levels of earlier stages too: 4 in stage 0 plus the 1 completed
    // in stage 1 gives 5.
    EXPECT_EQ(progress.CurrentLevelIndexGlobal(), 5u);
    EXPECT_FALSE(progress.IsLevelComplete(1, "s1_1"));
    EXPECT_FLOAT_EQ(progress.GetProgress(1, "s1_1"), 0) << "a played level stays behind unless levels sync";
    EXPECT_EQ(progress.Currency().CurrentBalance(), 4u);
    EXPECT_EQ(Event()->Onboarding().GeneralStep(), 5);
    const auto synced = Sent("lo_synced");
    ASSERT_THAT(synced, SizeIs(1));
    // These are not the adopted values, which are segment 2 and stage 1. They fit the event as it
    // stood before the sync: stage 0 with one level won.
    EXPECT_EQ(synced[0].Param("message"), "segment_id:0, stage:0, level_num:1");
}

TEST_F(PostcardSyncTest, AnEventFinishedHereIgnoresTheOtherDevice) {
    std::string error;
    // No event is live here, yet the id still goes into the finished list. That record is what
    // makes the later current entry leave no meta behind.
    _type->ApplyFinishedEventsData({PostcardEventMetaBase{.eventId = kEventId}});
    EXPECT_TRUE(_type->CommonData().IsInFinished(kEventId));
    _type->ApplyCurrentEventsData({Entry()}, error);
    EXPECT_EQ(_type->CommonData().TryGetMetaData(Config()), nullptr);
    // Listed once however often it comes.
    _type->ApplyFinishedEventsData({PostcardEventMetaBase{.eventId = kEventId}});
    EXPECT_THAT(_type->GetFinishedEventsData(), SizeIs(1));
}

TEST_F(PostcardSyncTest, FinishingALiveEventFromTheOtherDeviceTerminatesIt) {
    Launch(Balance({4}));
    // The id 99 has no event on this device. It hides no banner, but it is still named in the
    // single lo_synced message that covers the whole list.
    _type->ApplyFinishedEventsData({PostcardEventMetaBase{.eventId = kEventId}, PostcardEventMetaBase{.eventId = 99}});
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_banner->hidden, ElementsAre(kEventId));
    const auto synced = Events("lo_synced");
    ASSERT_THAT(synced, SizeIs(1));
    EXPECT_EQ(synced[0].Param("message"), "7001, 99");
}

TEST_F(PostcardSyncTest, AMergeKeepsTheBestOfBothSides) {
    PostcardEvent& event = Launch(Balance({5, 4}));
    // Selects the segment on this side, which together with the entry's equal segment leads to a
    // merge instead of an adoption.
    event.GetSegment();
    const uint32_t localStart = event.StartDate();
    event.Progress().LevelProgressChanged(Won("s0_0"), 0.6f);
    event.Progress().LevelCompleted(Won("s0_1"), 3);
    event.Progress().LevelProgressChanged(Won("s0_2"), 0.2f);
    // The entry carries neither of these flags. After the merge the first is still set and the
    // second is gone, so local flags are not all treated alike.
    event.MetaData().SetFlag(PostcardEventFlags::GradualConditionsPassed | PostcardEventFlags::BannerShown);
    // With the local flag cleared, the pass has to come from the entry, and the merge records that
    // origin as ConditionsPassedFromSync.
    event.MetaData().ClearFlag(PostcardEventFlags::ConditionsPassed);

    PostcardCurrentEventSyncData entry = Entry();
    entry.startDate = localStart + 100;
    entry.currency = 5;
    entry.levelsProgress = {
        Level("s0_0", PostcardLevelState::Played, 0.4f), Level("s0_1", PostcardLevelState::Played, 0.1f),
        Level("s0_2", PostcardLevelState::Complete, 1, 2), Level("s0_3", PostcardLevelState::Complete, 1, 3)};
    std::string error;
    _type->ApplyCurrentEventsData({entry}, error);
    ASSERT_THAT(error, IsEmpty());

    PostcardEventProgressController& progress = Event()->Progress();
    EXPECT_FLOAT_EQ(progress.GetProgress(0, "s0_0"), 0.6f) << "played levels merge only when syncing levels";
    EXPECT_TRUE(progress.IsLevelComplete(0, "s0_1")) << "never downgraded";
    EXPECT_TRUE(progress.IsLevelComplete(0, "s0_2"));
    EXPECT_TRUE(progress.IsLevelComplete(0, "s0_3"));
    // The three are s0_1, won here, and s0_2 and s0_3, won there; s0_0 is still in play. Stage 0
    // has five levels, so three wins leave it open and the counter still speaks of that stage.
    EXPECT_EQ(progress.CurrentStageCompletedCounter(), 3u);
    EXPECT_EQ(progress.Currency().CurrentBalance(), 5u);
    const PostcardEventMetaData& meta = Event()->MetaData();
    EXPECT_EQ(meta.startDate, localStart) << "the earlier start stays";
    EXPECT_TRUE(meta.HasFlag(PostcardEventFlags::ConditionsPassedFromSync));
    EXPECT_TRUE(meta.HasFlag(PostcardEventFlags::GradualConditionsPassed));
    EXPECT_FALSE(meta.HasFlag(PostcardEventFlags::BannerShown));
}

TEST_F(PostcardSyncTest, WithLevelsSyncingPlayedLevelsMergeByTheirProgress) {
    // Nothing in the game syncs levels in progress; the merge and the adoption still honour the switch.
    PostcardEvent& event = Launch(Balance({5, 4}));
    PostcardEventProgressController& progress = event.Progress();
    progress.LevelProgressChanged(Won("s0_0"), 0.6f);
    progress.LevelProgressChanged(Won("s0_1"), 0.2f);
    progress.LevelProgressChanged(Won("s0_2"), 0.3f);
    progress.LevelCompleted(Won("s0_3"), 3);

    PostcardCurrentEventSyncData entry = Entry();
    entry.levelsProgress = {
        Level("s0_0", PostcardLevelState::Played, 0.4f), Level("s0_1", PostcardLevelState::Played, 0.7f, 1),
        Level("s0_2", PostcardLevelState::Complete, 1, 2), Level("s0_3", PostcardLevelState::Played, 0.1f, 3),
        Level("s0_4", PostcardLevelState::Unlocked, 0.9f, 4)};
    // Called on the controller directly, because the second argument is the switch for levels in
    // play and ApplyCurrentEventsData has no parameter for it. The merge test above shows the same
    // kind of data with such levels left out.
    progress.HotMergeBySyncData(entry, true);
    EXPECT_FLOAT_EQ(progress.GetProgress(0, "s0_0"), 0.6f) << "the lower synced progress loses";
    EXPECT_FLOAT_EQ(progress.GetProgress(0, "s0_1"), 0.7f) << "the higher one wins";
    EXPECT_TRUE(progress.IsLevelComplete(0, "s0_2")) << "a synced win beats a level in play";
    EXPECT_TRUE(progress.IsLevelComplete(0, "s0_3")) << "a local win is never taken back";
    EXPECT_FLOAT_EQ(progress.GetProgress(0, "s0_4"), 0) << "a level only shown there brings nothing";
    // One win from each side: s0_2 from the entry and s0_3 from here.
    EXPECT_EQ(progress.CurrentStageCompletedCounter(), 2u);

    // Adopting keeps the other device's levels in play only with the switch on.
    entry.levelsProgress = {Level("s0_0", PostcardLevelState::Played, 0.4f)};
    // Adopting does not compare: the entry's 0.4 replaces the local 0.6 that won the merge above.
    // The call with the switch off comes second, so it also shows that the 0.4 just taken is wiped
    // to 0.
    progress.HotOverrideBySyncData(entry, true);
    EXPECT_FLOAT_EQ(progress.GetProgress(0, "s0_0"), 0.4f);
    progress.HotOverrideBySyncData(entry, false);
    EXPECT_FLOAT_EQ(progress.GetProgress(0, "s0_0"), 0);
}

TEST_F(PostcardSyncTest, TheEarlierStartAndTheShorterDurationWin) {
    const uint32_t now = NowUnix();
    const uint32_t week = 7 * 86400;
    // Each row gives the local value, the synced value and the expected result, first for the
    // start and then for the duration. A local 0 counts as not set, so in the first row the synced
    // values win although 0 is smaller. In the second row both local values stay, and in the third
    // both synced ones are taken.
    struct Case {
        uint32_t localStart, syncedStart, start;
        uint32_t localDuration, syncedDuration, duration;
    };
    uint32_t id = kEventId;
    for (const Case& test :
         {Case{0, now + 1000, now + 1000, 0, week, week}, Case{now, now + 1000, now, week - 100, week, week - 100},
          Case{now + 2000, now + 1000, now + 1000, week + 100, week, week}}) {
        // A new id for each row gives a fresh event, so nothing merged for one row reaches the
        // next.
        PostcardEvent& event = Launch(Balance({4}), Config(++id));
        event.GetSegment();
        event.MetaData().startDate = test.localStart;
        event.MetaData().duration = test.localDuration;
        // Here the start counts local seconds, there UTC ones: the mark goes with the start that is kept.
        event.MetaData().ClearFlag(PostcardEventFlags::DatesOnUtc);
        PostcardCurrentEventSyncData entry = Entry(id);
        entry.startDate = test.syncedStart;
        entry.duration = test.syncedDuration;
        entry.flags |= PostcardEventFlags::DatesOnUtc;
        std::string error;
        _type->ApplyCurrentEventsData({entry}, error);
        EXPECT_EQ(Event(id)->MetaData().startDate, test.start) << test.localStart;
        EXPECT_EQ(Event(id)->MetaData().duration, test.duration) << test.localDuration;
        // The mark is cleared here and set in the entry, so it tells whose start was kept: set in
        // the first and third rows, clear in the second.
        EXPECT_EQ(Event(id)->MetaData().HasFlag(PostcardEventFlags::DatesOnUtc), test.start == test.syncedStart)
            << test.localStart;
    }
}

TEST_F(PostcardSyncTest, AStagePastThisDevicesBalanceIsRefused) {
    PostcardEvent& event = Launch(Balance({4, 4}));
    event.GetSegment();
    // Drops what the launch has recorded, so the count of handled failures below belongs to the
    // sync alone.
    ClearEvents();
    PostcardCurrentEventSyncData entry = Entry();
    // The balance has two stages, so the valid indexes are 0 and 1. Index 6 is not clamped to the
    // last stage: the local stage stays at 0 and one handled failure is recorded.
    entry.currentStageIndex = 6;
    entry.hasUnwatchedStep = true;
    std::string error;
    _type->ApplyCurrentEventsData({entry}, error);
    EXPECT_EQ(Event()->Progress().CurrentStageIndex(), 0u);
    EXPECT_THAT(HandledFailures(), SizeIs(1));
}

TEST_F(PostcardSyncTest, AHigherSegmentWhoseBalanceIsNotHereLeavesSegmentAndProgressAndSaysWhy) {
    PostcardEvent& event = Launch(Balance({4, 4}));
    event.GetSegment();
    event.Progress().LevelCompleted(Won("s0_0"), 3);
    PostcardCurrentEventSyncData entry = Entry();
    // The local segment is 0, so the entry's is the higher one. Taking it needs the balance for
    // segment 2, whose path ends in that number, and without it neither the segment nor the stage
    // moves.
    entry.segment = 2;
    entry.currentStageIndex = 1;
    entry.levelsProgress = {Level("s0_0", PostcardLevelState::Complete, 1)};
    std::string error;
    _type->ApplyCurrentEventsData({entry}, error);

    EXPECT_EQ(Event()->MetaData().segment, 0);
    EXPECT_EQ(Event()->Progress().CurrentStageIndex(), 0u);
    EXPECT_EQ(Event()->Progress().CurrentStageCompletedCounter(), 1u);
    const auto invalid = Sent("lo_validation_error");
    ASSERT_THAT(invalid, SizeIs(1));
    EXPECT_EQ(invalid[0].Param("message"), "balance bytes are null. path: postcard_balance_2");
}

TEST_F(PostcardSyncTest, TheExportCarriesPlayedAndCompleteLevelsOnly) {
    PostcardEvent& event = Launch(Balance({4}));
    event.Progress().GetStageLevelProgressDatas(0);
    event.Progress().LevelCompleted(Won("s0_0"), 3);
    event.Progress().LevelProgressChanged(Won("s0_1"), 0.5f);
    const std::vector<PostcardCurrentEventSyncData> exported = _type->GetCurrentEventsData();
    ASSERT_THAT(exported, SizeIs(1));
    // Two of the stage's four levels were touched, one won and one at 0.5, and just those two are
    // exported.
    EXPECT_THAT(exported[0].levelsProgress, SizeIs(2));

    PostcardSyncData blob;
    blob.currentEvents = exported;
    blob.finishedEvents = _type->GetFinishedEventsData();
    // The exported data also has to survive a round trip through bytes. Both results are asserted
    // before they are dereferenced, as either step can come back empty.
    const auto bytes = PostcardSyncDataSerializer::TrySerialize(blob);
    ASSERT_TRUE(bytes);
    const auto read = PostcardSyncDataSerializer::TryDeserialize<PostcardSyncData>(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->currentEvents[0].levelsProgress, exported[0].levelsProgress);
}

}  // namespace
}  // namespace veltrix::postcard::test
