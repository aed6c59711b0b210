/*
 * Pins the stored form of the map event's records: exact bytes and sizes of fresh ones, round
 * trips of filled ones, and the input their readers must refuse. SampleMeta builds a filled event
 * record and ExpectSameMeta compares it after reading, so most of the tests share one set of
 * values. The last two tests leave storage aside: one moves an event between its finished and
 * actual forms, the other runs IsSound over progress places and event lists. The tests share no
 * state and can run in any order.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "liveops/map/MapRecords.h"
#include "storage/Serializer.h"

namespace veltrix::map {
namespace {

// Takes ints so that tables can mix hex and plain zeros without a cast per element. The cast keeps
// only the low eight bits, so a value above 255 would wrap silently.
Bytes Hex(std::initializer_list<int> bytes) {
    Bytes out;
    for (const int byte : bytes) out.push_back(uint8_t(byte));
    return out;
}

// Comparing whole bytes catches what a round trip cannot: a writer and reader changed together
// would still agree with each other, but no longer with data already saved.
TEST(MapRecordsTest, FreshRecordsHaveTheStoredSizesAndBytes) {
    MapSimpleCommonData common;
    // The version text is part of the expected bytes, so changing this constant means changing the
    // table too.
    common.version = std::string(Constants::Common::Version);
    const Bytes expected = Hex({
        0x01, 0x02, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x3A, 0x00, 0x4D, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00,
        0x00,  // version and header
        0x0A, 0x05, 0x01, 0xD0, 0x02, 0xD2, 0x0C, 0x03, 0xD2, 0x0C, 0x04, 0xCF, 0x05, 0xC8, 0x0C, 0x0A, 0x01, 0xCD,
        0x02, 0xCD, 0x03, 0xCD, 0x04, 0xC9, 0x05, 0xCF, 0x06, 0xC9, 0x07, 0xCD, 0x08, 0xD0, 0x09, 0xC9, 0x0A, 0x0D,
        0x0D, 0x02, 0x01, 0xD1, 0x04, 0x02, 0xD2, 0x04, 0x04, 0x06, 0x01, 0xCD, 0x02, 0xCD, 0x03, 0xCD, 0x04, 0xCD,
        0x05, 0xD0, 0x06, 0xCD,  // description
        0x0A,                    // marker
        0x05, 0x00, 0x31, 0x2E, 0x36, 0x2E, 0x30, 0x00, 0x00, 0x00, 0x00, 0,    0,    0,    0,    0,    0,    0,
        0,    0,
    });
    EXPECT_EQ(storage::SerializeContainer(common), expected);
    // The table adds up as 19 bytes of version and header, 58 of description, 1 marker and 20 of
    // content. This guards the table itself against a lost or doubled byte.
    EXPECT_EQ(expected.size(), 98u);

    EXPECT_EQ(storage::SerializeContainer(MapSimpleFinishData{}).size(), 71u);
    // 67 is the 20 + 23 + 4 + 18 + 2 of the round trip below, with no stages to add 4 bytes each.
    EXPECT_EQ(storage::SerializeContainer(MapSimpleEventData{}).size(), 67u);
    // The sync blob's current event is a fixed 45 bytes; an empty blob is the bool and two zero counts.
    EXPECT_EQ(storage::SerializeValue(MapSimpleCurrentEventSyncData{}).size(), 45u);
    // SerializeValue writes the bare value: 5 bytes is less than a container's header alone.
    EXPECT_EQ(storage::SerializeValue(MapSimpleSyncData{}).size(), 5u);
}

// Gives the fields recognisable values so that one dropped or swapped in storage shows up. A field
// added to the record needs a value here and a check in ExpectSameMeta, or the round trips will
// pass without covering it.
MapSimpleEventMetaData SampleMeta(uint32_t id) {
    MapSimpleEventMetaData meta;
    meta.eventId = id;
    meta.startDate = 1'700'000'000;
    meta.duration = 259'200;
    meta.generalState = MapSimpleGeneralState::Active;
    // Bit 40 lies beyond 32 bits, so flags narrowed to a uint32_t anywhere on the way would lose
    // it.
    meta.flags = MapSimpleEventFlags::ConditionsPassed | MapSimpleEventFlags::ScreenShown | (1ull << 40);
    meta.finishReason = MapSimpleFinishReason::Complete;
    meta.markedFinishedDate = 17;
    // The accented letter takes two bytes in UTF-8, so the length stored must count bytes, not
    // characters.
    meta.analyticsId = "map_é_7";
    meta.segment = 3;
    events::MasterConfigEventPackage package;
    package.packageId = 9;
    package.url = "packs/map/9.zip";
    package.crc = 0xDEADBEEF;
    // The list takes a copy, so the time set next reaches only the update list. The two lists then
    // differ in both length and content, and a reader that swaps them fails.
    meta.packagesData.current = {package};
    package.updatedAtUnix = 5;
    meta.packagesData.update = {package, package};
    return meta;
}

// Uses EXPECT rather than ASSERT so that one run reports every field that differs. Failures point
// at lines in here, not at the caller.
void ExpectSameMeta(const MapSimpleEventMetaData& read, const MapSimpleEventMetaData& written) {
    EXPECT_EQ(read.eventId, written.eventId);
    EXPECT_EQ(read.startDate, written.startDate);
    EXPECT_EQ(read.duration, written.duration);
    EXPECT_EQ(read.generalState, written.generalState);
    EXPECT_EQ(read.flags, written.flags);
    EXPECT_EQ(read.finishReason, written.finishReason);
    EXPECT_EQ(read.markedFinishedDate, written.markedFinishedDate);
    EXPECT_EQ(read.analyticsId, written.analyticsId);
    EXPECT_EQ(read.segment, written.segment);
    EXPECT_EQ(read.packagesData.current, written.packagesData.current);
    EXPECT_EQ(read.packagesData.update, written.packagesData.update);
}

TEST(MapRecordsTest, EveryRootRecordRoundTripsThroughItsFacade) {
    MapSimpleCommonData common;
    common.version = "1.6.0";
    common.cachedEvents = {SampleMeta(1), SampleMeta(2)};
    common.preRemovedEvents = {SampleMeta(3)};
    common.flags = MapSimpleCommonFlags::TutorialShown;
    common.migrationComplete = true;
    const auto commonBytes = MapSimpleCommonDataSerializer::TrySerialize(common);
    // A failed write gives an empty result, so the test must stop before dereferencing it. The
    // same holds for each read and write below.
    ASSERT_TRUE(commonBytes);
    const auto commonRead = MapSimpleCommonDataSerializer::TryDeserialize<MapSimpleCommonData>(*commonBytes);
    ASSERT_TRUE(commonRead);
    EXPECT_EQ(commonRead->version, "1.6.0");
    // Must stop the test on a wrong count, because operator[] on the next line does no bounds
    // check.
    ASSERT_EQ(commonRead->cachedEvents.size(), 2u);
    // The second event is the telling one: it reads correctly only if the first was consumed to
    // its exact length.
    ExpectSameMeta(commonRead->cachedEvents[1], common.cachedEvents[1]);
    ExpectSameMeta(commonRead->preRemovedEvents.at(0), common.preRemovedEvents[0]);
    // Compares with the number, not the enumerator, so renumbering TutorialShown fails here
    // instead of changing the meaning of saved flags.
    EXPECT_EQ(commonRead->flags, 1u);
    EXPECT_TRUE(commonRead->migrationComplete);

    MapSimpleEventData event;
    event.onboarding = 4;
    // The place is consistent: stage 0 has 3 levels, so level 2 of stage 1 is global level 3 + 2 =
    // 5. The share 0.625 is exact in binary and loses nothing as a float.
    event.progressData = {.isCompleted = false,
                          .levelsByStages = {3, 4, 5},
                          .currentLevelLocalIndex = 2,
                          .currentStageIndex = 1,
                          .currentLevelGlobalIndex = 5,
                          .currentLevelProgress = 0.625f,
                          .hasUnwatchedStep = true};
    // With three stages the record comes to 67 + 12 = 79 bytes.
    const auto eventBytes = MapSimpleEventDataSerializer::TrySerialize(event);
    ASSERT_TRUE(eventBytes);
    // 18 fixed content bytes, plus the count and 4 per stage.
    EXPECT_EQ(eventBytes->size(), 20u + 23 + 4 + 18 + 2 + 4 * 3);
    const auto eventRead = MapSimpleEventDataSerializer::TryDeserialize<MapSimpleEventData>(*eventBytes);
    ASSERT_TRUE(eventRead);
    EXPECT_EQ(eventRead->onboarding, 4u);
    EXPECT_EQ(eventRead->progressData.levelsByStages, (std::vector<uint32_t>{3, 4, 5}));
    EXPECT_EQ(eventRead->progressData.currentLevelGlobalIndex, 5u);
    EXPECT_FLOAT_EQ(eventRead->progressData.currentLevelProgress, 0.625f);
    EXPECT_TRUE(eventRead->progressData.hasUnwatchedStep);

    MapSimpleEventBalanceData balance;
    balance.meta.isUniversal = true;
    balance.awards = {{.awardValue = 2, .level = 3}};
    balance.rewards = {{.rewardType = 1, .level = 3, .amount = 2}, {.rewardType = 2, .level = 7, .amount = 50}};
    // Stages of unequal length make a reader that reuses the first stage's count fail. Each id has
    // two characters, which the size sum below relies on.
    balance.stages = {{.levels = {{"a1", 1}, {"a2", 2}, {"a3", 3}}}, {.levels = {{"b1", 4}}}};
    const auto balanceBytes = MapSimpleBalanceSerializer::TrySerialize(balance);
    ASSERT_TRUE(balanceBytes);
    // The description of every balance class is 42 bytes; the content follows the stored layout.
    const size_t content = 1 + 2 + 8 + 2 + 9 * 2 + 2 + (2 + 3 * (4 + 2 + 2)) + (2 + (4 + 2 + 2));
    // The content is 69 bytes, so the whole is 20 + 42 + 69 = 131. One more level with a
    // two-character id would add 8.
    EXPECT_EQ(balanceBytes->size(), 20 + 42 + content);
    const auto balanceRead = MapSimpleBalanceSerializer::TryDeserialize<MapSimpleEventBalanceData>(*balanceBytes);
    ASSERT_TRUE(balanceRead);
    EXPECT_EQ(balanceRead->meta.LevelMode(), events::EventLevelMode::Universal);
    EXPECT_EQ(balanceRead->rewards.at(1).amount, 50u);
    EXPECT_EQ(balanceRead->stages.at(0).levels.at(2).levelId, "a3");
    EXPECT_EQ(balanceRead->stages.at(1).levels.at(0).difficulty, 4u);

    MapSimpleSyncData sync;
    sync.tutorialShown = true;
    sync.finishedEvents = {SampleMeta(4)};
    MapSimpleCurrentEventSyncData current;
    // The current event is filled from a full record, so the checks below cover both that
    // conversion and the storage, including flag bit 40.
    SampleMeta(5).FillSyncData(current);
    current.currentLevelProgress = 0.5f;
    sync.currentEvents = {current};
    const auto syncBytes = MapSimpleSyncDataSerializer::TrySerialize(sync);
    ASSERT_TRUE(syncBytes);
    const auto syncRead = MapSimpleSyncDataSerializer::TryDeserialize<MapSimpleSyncData>(*syncBytes);
    ASSERT_TRUE(syncRead);
    ExpectSameMeta(syncRead->finishedEvents.at(0), sync.finishedEvents[0]);
    EXPECT_EQ(syncRead->currentEvents.at(0).eventId, 5u);
    EXPECT_EQ(syncRead->currentEvents.at(0).segment, 3);
    EXPECT_EQ(syncRead->currentEvents.at(0).flags, SampleMeta(5).flags);
}

TEST(MapRecordsTest, ReadersRefuseOtherContainersAndTypesTheyDoNotCarry) {
    const Bytes finish = storage::SerializeContainer(MapSimpleFinishData{});
    std::string error;
    // The bytes are a valid container of another record, so the refusal has to come from the
    // marker, and the message must say so.
    EXPECT_FALSE(MapSimpleCommonDataSerializer::TryDeserialize<MapSimpleCommonData>(finish, &error));
    EXPECT_NE(error.find("marker"), std::string::npos) << error;

    Bytes wrongVersion = finish;
    // A fresh container starts with 1; changing that byte alone makes the version unknown while
    // the rest stays intact.
    wrongVersion[0] = 2;
    EXPECT_FALSE(MapSimpleCommonDataSerializer::TryDeserialize<MapSimpleFinishData>(wrongVersion));
    EXPECT_FALSE(
        MapSimpleCommonDataSerializer::TryDeserialize<MapSimpleFinishData>(ByteView(finish).first(finish.size() - 1)));

    // Clears the marker message so that the next check can only match text written by the call
    // below.
    error.clear();
    // The call compiles for a type the facade does not carry; it is refused at run time, with the
    // facade's name in the error.
    EXPECT_FALSE(MapSimpleEventDataSerializer::TrySerialize(MapSimpleCommonData{}, &error));
    EXPECT_NE(error.find("MapSimpleEventDataSerializer"), std::string::npos) << error;
}

TEST(MapRecordsTest, MetaCopiesWithoutPackagesAndMovesBetweenFinishedAndActual) {
    MapSimpleEventMetaData meta = SampleMeta(8);
    const MapSimpleEventMetaData bare = meta.WithoutPackages();
    EXPECT_EQ(bare.eventId, 8u);
    EXPECT_EQ(bare.analyticsId, meta.analyticsId);
    EXPECT_TRUE(bare.packagesData.current.empty());
    EXPECT_TRUE(bare.packagesData.update.empty());

    meta.TransformToFinished(true);
    EXPECT_TRUE(meta.HasFlag(MapSimpleEventFlags::RemovedFromConfig | MapSimpleEventFlags::ScreenShown));
    // SampleMeta left 17 here, so passing means the date was replaced. The bound is a Unix time in
    // the past, which lets the test use the real clock.
    EXPECT_GT(meta.markedFinishedDate, 1'600'000'000u);
    meta.TransformToActual();
    EXPECT_FALSE(meta.HasFlag(MapSimpleEventFlags::RemovedFromConfig));
    // Going back clears the date to zero; the 17 from before is not restored.
    EXPECT_EQ(meta.markedFinishedDate, 0u);
}

TEST(MapRecordsTest, AProgressIsSoundOnlyOnTheStagesItWasLaidOutOn) {
    // Two stages of 2 and 3 levels make 5 in all, and stage 1 starts with 2 levels behind it. So
    // place(1, 0, 2) is its first level, and a count of 5 fits only a won map.
    const auto place = [](uint32_t stage, uint32_t local, uint32_t global, bool completed = false) {
        return MapSimpleEventProgressData{.isCompleted = completed,
                                          .levelsByStages = {2, 3},
                                          .currentLevelLocalIndex = local,
                                          .currentStageIndex = stage,
                                          .currentLevelGlobalIndex = global};
    };
    // Takes the progress by value, so each case breaks one thing in its own copy of a sound place.
    const auto with = [](MapSimpleEventProgressData data, auto change) {
        change(data);
        return data;
    };
    const struct {
        const char* name;
        MapSimpleEventProgressData data;
        bool isSound;
    } cases[] = {
        {"fresh", {}, true},
        {"in the first stage", place(0, 1, 1), true},
        {"in the second stage", place(1, 0, 2), true},
        {"won on the last level", place(1, 2, 5, true), true},
        // A balance that changed under the place leaves its global count behind.
        {"won with fewer levels counted", place(1, 2, 4, true), true},
        {"a stage flipped past the end", place(0x5A01, 0, 2), false},
        {"a level past its stage", place(1, 3, 5), false},
        {"a count past the map", place(1, 0, 0x5A02), false},
        {"every level counted but not won", place(1, 2, 5), false},
        {"fewer levels counted than its stage's place", place(1, 1, 0), false},
        {"won off the last level", place(0, 1, 1, true), false},
        {"a share past 1", with(place(0, 0, 0), [](auto& data) { data.currentLevelProgress = 1.5f; }), false},
        {"a share that is no number",
         with(place(0, 0, 0), [](auto& data) { data.currentLevelProgress = std::nanf(""); }), false},
        {"an empty stage", with(place(0, 0, 0), [](auto& data) { data.levelsByStages = {0, 3}; }), false},
        {"more levels than a stage holds",
         with(place(0, 0, 0), [](auto& data) { data.levelsByStages = {2, 0x5A0003}; }), false},
        {"a place before any balance", with(place(1, 0, 2), [](auto& data) { data.levelsByStages.clear(); }), false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.data.IsSound(), each.isSound) << each.name;
        // The event record must give the same verdict as the progress it holds, for sound and
        // unsound cases alike.
        EXPECT_EQ(MapSimpleEventData{.progressData = each.data}.IsSound(), each.isSound) << each.name;
    }

    // The module's and the finish record's events keep states and reasons that exist.
    MapSimpleCommonData common{.cachedEvents = {SampleMeta(1)}};
    EXPECT_TRUE(common.IsSound());
    common.preRemovedEvents.push_back(SampleMeta(2));
    // The cached event stays sound, so the refusal shows that the pre-removed list is checked as
    // well. The value must remain one that no state uses.
    common.preRemovedEvents.back().generalState = MapSimpleGeneralState(0x5A);
    EXPECT_FALSE(common.IsSound());
    MapSimpleFinishData finish{.finishedEvents = {SampleMeta(3)}};
    EXPECT_TRUE(finish.IsSound());
    // Adding a finish reason numbered 3 would make this record sound, and the test would then need
    // another unused value.
    finish.finishedEvents.back().finishReason = MapSimpleFinishReason(3);
    EXPECT_FALSE(finish.IsSound());
}

}  // namespace
}  // namespace veltrix::map
