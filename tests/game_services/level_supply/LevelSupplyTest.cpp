/*
 * Runs the level supply against a fake asset server: packs of levels and sequences of level ids
 * are published, fetched, matched and put in use as a pair. Supply binds a CoreLevelsWrapper with
 * what it needs and runs until its first load is over; tests that must watch that load bind the
 * wrapper by hand. Failures lists the handled failures, mostly compared whole, so an unexpected
 * extra report fails a test too. Other tests take the parts alone: the progress file, the reading
 * of a sequence file, the choice of the next id and the pairing of sequence and pack.
 */
#include <numeric>

#include "core/files/File.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/level_supply/CoreGameGameProgress.h"
#include "game_services/level_supply/CoreLevelsWrapper.h"
#include "game_services/level_supply/DataPathStorage.h"
#include "game_services/level_supply/FileUtility.h"
#include "game_services/level_supply/LevelsPairSelector.h"
#include "levels/model/LevelDataDummy.h"
#include "levels/pack/LevelFiles.h"
#include "net/kvr/KvrWriter.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "platform/utils/IQuilUtils.h"
#include "storage/LocalStorage.h"
#include "support/core/FileFault.h"
#include "support/net/BackendFixture.h"

namespace veltrix::test {
namespace {

using namespace game_services;
using game_data::GameMode, game_data::GameProfileManager;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// Stamped on all files built here. It has to stay above the version of the shipped files, or the
// supply would not prefer the published ones.
constexpr int32_t kNewerVersion = 90000;

// IdsFrom(1001, 60) gives 1001 to 1060.
std::vector<int32_t> IdsFrom(int32_t first, int count) {
    std::vector<int32_t> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// Builds a pack of dummy levels under the given ids. They are marked Expert so that a test can
// tell them from the shipped ones. The level with `brokenId` gets a negative width, which can be
// written but not read back; the default 0 breaks none, since the tests' ids start at 1.
Bytes PackOf(const std::vector<int32_t>& ids, int32_t brokenId = 0) {
    std::vector<levels::LevelData> all;
    for (const int32_t id : ids) {
        all.push_back(levels::LevelDataDummy(levels::LevelDifficulty::Expert));
        all.back().id = id;
        if (id == brokenId) all.back().fieldWidth = -1;
    }
    return levels::LevelsPackFile::FromLevels(kNewerVersion, all).Serialize();
}

Bytes SequenceOf(std::vector<int32_t> ids) {
    return levels::SequenceFile{kNewerVersion, std::move(ids)}.Serialize();
}

class LevelSupplyTest : public BackendFixture {
protected:
    // Made on first use and then returned again, so the supply, the progress and the test all work
    // on the same profile.
    GameProfileManager& Profile() {
        if (!_profile) {
            auto* storage = TestContext::Get().BindNew<storage::LocalStorage>(storage::LocalStorageConfig{},
                                                                              Service<platform::IQuilUtils>());
            _profile = TestContext::Get().BindNew<GameProfileManager>(*storage);
        }
        return *_profile;
    }

    /// Starts the supply and runs until its first load is over.
    CoreLevelsWrapper& Supply(std::string_view config = {}) {
        TestContext& context = TestContext::Get();
        auto* supply = context.BindNew<CoreLevelsWrapper>(
            LevelDataConfig{}, &Resources(), Profile(), *context.BindNew<CoreGameGameProgress>(Profile()),
            Service<platform::IConfigController>(), Service<platform::IQuilAppController>(),
            *context.BindNew<game_data::ConfigGroups>(config));
        // The limit of 40 leaves room for a load that waits 30 seconds on a silent service. It is
        // an EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return supply->IsIdle(); }, 40));
        return *supply;
    }

    std::vector<std::string> Failures() const {
        std::vector<std::string> messages;
        for (const auto& event : HandledFailures()) messages.push_back(event.Param("message"));
        return messages;
    }

private:
    Ref<GameProfileManager> _profile;
};

TEST_F(LevelSupplyTest, AFirstRunPlaysTheShippedLevelsInOrder) {
    CoreLevelsWrapper& supply = Supply();
    EXPECT_EQ(supply.SequenceLength(), 500);
    const auto milestone = supply.TryGetNextMilestone(0);
    EXPECT_EQ(milestone->levelId, 15);
    EXPECT_EQ(supply.TryGetNextMechanicLevelId(milestone->mechanics.at(0), 0), 15);
    EXPECT_TRUE(supply.IsLevelsLoaded());
    // The peek comes first and must not move the supply on: the load after it still gives the
    // first level.
    const auto peeked = supply.PeekNextLevel();
    const auto next = supply.LoadNextLevel();
    EXPECT_EQ(next->id, 1);
    // A peek shows the same level as it lies in the pack, neither numbered nor named.
    EXPECT_EQ(peeked->arrows, next->arrows);
    EXPECT_EQ(peeked->id, 0);
    EXPECT_EQ(peeked->name, "");

    // A win is noted in two places, the list of completed ids and the profile's count, and both
    // are updated before the next level is asked for.
    Service<CoreGameGameProgress>().AddCompletedLevel(1);
    Profile().AddLevelsCompleted(GameMode::Default, 1);
    // The name given to a level is its number in play, here the second.
    EXPECT_EQ(supply.LoadNextLevel()->name, "2");
    // The sequence in use is also kept as a committed copy, to fall back on when newer files do
    // not fit together.
    EXPECT_TRUE(core::File::Exists(DataPathStorage::GetLocalAssetsPath("arrowsequence.dat.committed")));
    EXPECT_THAT(Failures(), IsEmpty());
}

TEST_F(LevelSupplyTest, ThereAreLevelsOfflineEvenWhenNothingCanBeCopied) {
    Application::SetOnline(false);
    // Writing a file beneath "arrowsdata.dat.tmp" turns that name into a folder, so a temporary
    // file of that name cannot be created and the copy of the pack fails. The levels then have to
    // come from elsewhere than the local copy.
    FileUtility::WriteAllBytesAtomic(DataPathStorage::GetLocalAssetsPath("arrowsdata.dat.tmp") + "/in the way", {});
    EXPECT_TRUE(Supply().LoadNextLevel());
}

TEST_F(LevelSupplyTest, ANewerPairIsTakenAndKeptAndItsBrokenLevelSkipped) {
    // Pack and sequence hold the same ids, 1001 to 1060, but the first level cannot be read, so
    // play starts at 1002.
    Server().Publish("arrowsdata", PackOf(IdsFrom(1001, 60), 1001));
    Server().Publish("arrowsequence", SequenceOf(IdsFrom(1001, 60)));
    EXPECT_EQ(Supply().LoadNextLevel()->id, 1002);
    // The new pack is there before its sequence and does not fit the shipped one, so it is first
    // reported as waiting while the old pair plays on. The second report is for the unreadable
    // level.
    EXPECT_THAT(Failures(), ElementsAre(HasSubstr("waiting sequence -, waiting pack arrowsdata.dat v90000; playing"),
                                        HasSubstr("Level 1001 failed to deserialize")));
    EXPECT_EQ(Profile().CurrentSequenceName(), "arrowsequence");

    // After a restart with no network, 60 ids can only come from the files kept on disk.
    RestartGame();
    Application::SetOnline(false);
    EXPECT_EQ(Supply().SequenceLength(), 60);
}

TEST_F(LevelSupplyTest, APackWithAFlippedByteIsRefused) {
    Bytes pack = PackOf(IdsFrom(1, 500));
    // Flips a single bit in the middle. The ids 1 to 500 would fit the shipped sequence, so the
    // checksum is all that stands against this pack, and a Basic level shows that the shipped one
    // is played.
    pack[pack.size() / 2] ^= 1;
    Server().Publish("arrowsdata", pack);
    EXPECT_EQ(Supply().LoadNextLevel()->difficulty, levels::LevelDifficulty::Basic);
    EXPECT_THAT(Failures(), ElementsAre(HasSubstr("CRC32 mismatch")));
}

TEST_F(LevelSupplyTest, ASequenceNamingAbsentIdsIsHeldBackAlsoAfterARestart) {
    // Ids 480 to 539 reach past the 500 shipped levels, so the sequence has to wait for a pack
    // that holds them all.
    Server().Publish("arrowsequence", SequenceOf(IdsFrom(480, 60)));
    // The second run finds the waiting sequence again, and must hold it back and report it once
    // more, not take it because it is already there.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Supply().SequenceLength(), 500);
        EXPECT_THAT(Failures(), ElementsAre(HasSubstr("waiting sequence arrowsequence.dat v90000, waiting pack -")));
        RestartGame();
    }
}

TEST_F(LevelSupplyTest, WhenNothingFitsTheMissingIdsAreReportedAndSkipped) {
    // The local pack holds 3 to 500, while the shipped sequence asks for 1 to 500. Two ids are
    // missing, and play starts at the first one present.
    FileUtility::WriteAllBytesAtomic(DataPathStorage::GetLocalAssetsPath("arrowsdata.dat"), PackOf(IdsFrom(3, 498)));
    EXPECT_EQ(Supply().LoadNextLevel()->id, 3);
    EXPECT_THAT(Failures(), ElementsAre(testing::MatchesRegex("2 of 500 sequence ids .* first missing: 1,2")));
}

TEST_F(LevelSupplyTest, ARemoteNameIsFetchedButNeverBecomesAPath) {
    Server().Publish("spring", SequenceOf(IdsFrom(101, 60)));
    // The name with "../" is refused and reported. "spring" is fetched, and its ids 101 to 160 are
    // all in the shipped pack, so the pair fits.
    CoreLevelsWrapper& supply = Supply(R"({"resources": {"levels_name": "../escaped", "sequence_name": "spring"}})");
    EXPECT_EQ(supply.LoadNextLevel()->id, 101);
    EXPECT_THAT(Failures(), ElementsAre(HasSubstr("../escaped")));
}

// The first level of a first run waits on this: a load that left no pair in use must not start it, and a later one
// that puts a pair in use must.
TEST_F(LevelSupplyTest, AWaitForLevelsOutlastsALoadThatGaveNone) {
    TestContext& context = TestContext::Get();
    // Bound by hand because the wait has to be registered before the first load is over, and
    // Supply returns only after it.
    auto* supply = context.BindNew<CoreLevelsWrapper>(
        LevelDataConfig{}, &Resources(), Profile(), *context.BindNew<CoreGameGameProgress>(Profile()),
        Service<platform::IConfigController>(), Service<platform::IQuilAppController>(),
        *context.BindNew<game_data::ConfigGroups>(std::string_view{}));
    ASSERT_FALSE(supply->IsReady());
    int calls = 0;
    supply->CallWhenReady({this, [&] { ++calls; }});
    // Raised by hand, the event stands for a load that ended with nothing to play. The waiting
    // call must stay registered.
    supply->Ready.Raise();
    EXPECT_EQ(calls, 0) << "nothing to play yet";
    ASSERT_TRUE(RunUntil([&] { return supply->IsIdle(); }, 40));
    ASSERT_TRUE(supply->IsReady());
    EXPECT_EQ(calls, 1);
    // The call was used up by the load; a further event must not run it again.
    supply->Ready.Raise();
    EXPECT_EQ(calls, 1) << "once";
    supply->CallWhenReady({this, [&] { ++calls; }});
    EXPECT_EQ(calls, 2) << "at once when ready";
}

TEST_F(LevelSupplyTest, ComingBackAfterTenSecondsLoadsAgain) {
    int loads = 0;
    // Subscribed after the first load, so only later ones are counted.
    Supply().Ready.Subscribe(this, [&] { ++loads; });
    // 9.9 seconds away is too short and 10.1 is enough. The counter runs on through both rounds,
    // so 1 at the end belongs to the second alone.
    for (const auto& [secondsAway, expected] : {std::pair{9.9, 0}, {10.1, 1}}) {
        Application::SetFocused(false);
        RunFor(secondsAway);
        Application::SetFocused(true);
        RunFor(2);
        EXPECT_EQ(loads, expected);
    }
}

TEST_F(LevelSupplyTest, RequestsDuringALoadGiveExactlyOneLoadMore) {
    // The first load waits for the silent asset service as long as it is let.
    Server().Break("/cdn/", Fault::Stall());
    TestContext& context = TestContext::Get();
    auto* supply = context.BindNew<CoreLevelsWrapper>(
        LevelDataConfig{}, &Resources(), Profile(), *context.BindNew<CoreGameGameProgress>(Profile()),
        Service<platform::IConfigController>(), Service<platform::IQuilAppController>(),
        *context.BindNew<game_data::ConfigGroups>(std::string_view{}));
    int loads = 0;
    supply->Ready.Subscribe(this, [&] { ++loads; });
    // Two absences of 10.1 seconds each ask for a new load. Together they take about 20 seconds,
    // within the 30 the first load waits, so both requests arrive while it is still running.
    for (int request = 0; request < 2; ++request) {
        Application::SetFocused(false);
        RunFor(10.1);
        Application::SetFocused(true);
        RunFrames(1);
    }
    EXPECT_EQ(loads, 0);
    ASSERT_TRUE(RunUntil([&] { return supply->IsIdle(); }, 40));
    // Leaves time for a third load to show itself. The count has to be 2: the first load and one
    // more for both requests.
    RunFor(2);
    EXPECT_EQ(loads, 2);
}

TEST_F(LevelSupplyTest, TheProgressFileIsFilledUpOnlyWhenItIsBehindTheProfile) {
    using Ids = std::vector<int32_t>;
    // Each case gives the stored ids, the profile's count and the list expected. With a count of
    // 4, {3, 7} gains 1, 2 and 4, those of 1 to 4 it lacks, at its end. {7, 4} is just as short
    // but already holds 4 and stays; {9, 8} has two ids for a count of 2 and stays too.
    const std::tuple<Ids, int, Ids> cases[] = {
        {{}, 3, {1, 2, 3}}, {{3, 7}, 4, {3, 7, 1, 2, 4}}, {{7, 4}, 4, {7, 4}}, {{9, 8}, 2, {9, 8}}};
    for (const auto& [stored, count, expected] : cases) {
        // A new object is made for writing and another for reading, so the list has to pass
        // through the file. The count is set in between, as the filling up happens when the next
        // object is made.
        CoreGameGameProgress(Profile()).SetCompletedLevelsIds(stored);
        Profile().SetLevelsCompleted(GameMode::Default, count);
        EXPECT_EQ(CoreGameGameProgress(Profile()).CompletedLevelsIds(), expected);
    }
    {
        CoreGameGameProgress progress(Profile());
        // The file holds 9, 8 from the last case. Winning 9 again moves it to the end instead of
        // listing it twice.
        static_cast<IGameProgress<int32_t>&>(progress).AddCompletedLevel(9);
    }
    EXPECT_THAT(CoreGameGameProgress(Profile()).CompletedLevelsIds(), ElementsAre(8, 9));

    // A file cut inside its third id: the two whole ids are read, and the cut is logged.
    std::vector<std::string> errors;
    Log::Received().Subscribe(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // With a count of 0 nothing is filled up, so the list read below comes from the file alone.
    Profile().SetLevelsCompleted(GameMode::Default, 0);
    const int32_t ids[] = {5, 6, 7};
    // Ten bytes are two whole ids of four bytes and half of a third.
    Bytes cut(reinterpret_cast<const uint8_t*>(ids), reinterpret_cast<const uint8_t*>(ids) + 10);
    core::File::WriteAllBytes(DataPathStorage::GetLocalSavePath("progress.dat"), cut);
    EXPECT_THAT(CoreGameGameProgress(Profile()).CompletedLevelsIds(), ElementsAre(5, 6));
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("[GameProgress] File size is not aligned to int")));
}

TEST_F(LevelSupplyTest, AProgressFileThatCannotBeWrittenOrReadIsReportedAndTheListKept) {
    // A first run with no levels won still leaves an empty file, since 0 is no id of the empty list.
    const std::string path = DataPathStorage::GetLocalSavePath("progress.dat");
    CoreGameGameProgress progress(Profile());
    ASSERT_TRUE(core::File::Exists(path));
    EXPECT_EQ(core::File::Size(path), 0);
    {
        // The fault lasts as long as this object, so the braces around it limit it to the one
        // write.
        const FileFault fault({.kind = FileFault::Kind::FailAlways,
                               .operation = core::FileOperation::Write,
                               .pathContains = "progress.dat"});
        progress.AddCompletedLevel(4);
    }
    // The id stays in the list in memory although the file is still empty.
    EXPECT_THAT(progress.CompletedLevelsIds(), ElementsAre(4));
    EXPECT_EQ(core::File::Size(path), 0);
    {
        const FileFault fault({.operation = core::FileOperation::Read, .pathContains = "progress.dat"});
        // A file that cannot be read gives an empty list and a report, not an exception.
        EXPECT_THAT(CoreGameGameProgress(Profile()).CompletedLevelsIds(), IsEmpty());
    }
    std::vector<std::string> reports;
    for (const auto& event : HandledFailures()) {
        reports.push_back(event.Param("source") + " " + event.Param("reason") + " " + event.Param("object") + " " +
                          event.Param("message"));
    }
    EXPECT_THAT(reports, ElementsAre(testing::StartsWith("CoreGameGameProgress write_exception " + path +
                                                         " Failed to save progress: "),
                                     testing::StartsWith("CoreGameGameProgress invalid_value " + path + " ")));
}

TEST_F(LevelSupplyTest, ASequenceFileNeedsAVersionAndOneWholeId) {
    const std::string path = DataFolder() / "candidate";
    // The version takes 4 bytes and each id 4 more, so 8 is the least that gives a sequence. At 11
    // the three bytes left over are dropped, and 12 give both ids.
    const std::tuple<size_t, std::optional<std::vector<int32_t>>> cases[] = {
        {0, std::nullopt}, {7, std::nullopt}, {8, std::vector{2}}, {11, std::vector{2}}, {12, std::vector{2, 3}}};
    const Bytes whole = SequenceOf({2, 3});
    for (const auto& [length, ids] : cases) {
        SCOPED_TRACE(length);
        core::File::WriteAllBytes(path, ByteView(whole).first(length));
        const SequencePtr candidate = CoreLevelsSequence::TryRead(path);
        ASSERT_EQ(candidate != nullptr, ids.has_value());
        if (ids) EXPECT_EQ(candidate->ids, *ids);
        if (ids) EXPECT_EQ(candidate->versionInt, kNewerVersion);
    }
    EXPECT_EQ(CoreLevelsSequence::TryRead(DataFolder() / "absent"), nullptr);
    // A file that is too short or absent is simply no candidate and is not reported.
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

TEST_F(LevelSupplyTest, AUsedUpSequenceLoopsThroughItsLaterPart) {
    CoreGameGameProgress progress(Profile());
    CoreLevelsSequence sequence(Profile(), progress);
    const std::vector<int32_t> ids = IdsFrom(1, 100);
    sequence.Load({.ids = ids});
    // With all 100 ids won, play goes on in a loop over 50 to 100, which is 51 entries. The step
    // is the count less 100, taken modulo 51: 100 gives step 0 and id 50; 101 gives step 1 and id
    // 51, which is ignored here, so 52 follows.
    EXPECT_EQ(sequence.GetLevelIdSmart(ids, 100, {}), 50);
    EXPECT_EQ(sequence.GetLevelIdSmart(ids, 101, {51}), 52);
    // 51 steps later the loop is round again; with all of it ignored, the entry at the offset is given all the same.
    EXPECT_EQ(sequence.GetLevelIdSmart(ids, 151, {}), 50);
    // Entry 49 counted from 0 is id 50, so this set covers the whole loop. At a count of 102 the
    // offset is 2, which is id 52.
    const CoreLevelsSequence::IdSet allOfTheLoop(ids.begin() + 49, ids.end());
    EXPECT_EQ(sequence.GetLevelIdSmart(ids, 102, allOfTheLoop), 52);
    EXPECT_EQ(sequence.GetLoopIds().size(), 51);
    // Without 50 there are 99 ids to play and the loop shrinks to 50 entries, 51 to 100. A count
    // of 99 is therefore already the loop's first step.
    sequence.SetUnavailableIds({50});
    EXPECT_THAT(sequence.GetLoopIds(), testing::AllOf(testing::SizeIs(50), testing::Not(testing::Contains(50))));
    EXPECT_EQ(sequence.GetLevelIdSmart(ids, 99, {}), 51);
    // A short sequence is walked in order past what is won or ignored, and ends on its last id.
    sequence.Load({.ids = {5, 3, 9}});
    // 5 is won, so 3 is next; with 3 ignored it is 9. A count of 100 is far past the end and still
    // gives 9, since three ids make no loop.
    EXPECT_EQ(sequence.GetLevelIdSmart(std::vector{5}, 1, {}), 3);
    EXPECT_EQ(sequence.GetLevelIdSmart(std::vector{5}, 1, {3}), 9);
    EXPECT_EQ(sequence.GetLevelIdSmart(ids, 100, {}), 9);

    const std::string path = DataFolder() / "short";
    core::File::WriteAllBytes(path, Bytes(7));
    // A version is set first so that its return to 0 can be seen. Seven bytes are too few for a
    // version and an id, so the dummy sequence of 98 ids takes the file's place, with two reports.
    sequence.SetVersionInt(kNewerVersion);
    sequence.LoadData(path);
    EXPECT_EQ(sequence.SequenceLength(), 98);
    EXPECT_EQ(sequence.VersionInt(), 0);
    EXPECT_THAT(Failures(), ElementsAre(HasSubstr("File corrupted"), HasSubstr("File too small")));
}

TEST(LevelsPairSelector, TheFirstFittingPairWinsInItsOrderElseTheNewestHalves) {
    const auto sequence = [](std::vector<int32_t> ids) {
        return std::make_shared<SequenceCandidate>(SequenceCandidate{.ids = std::move(ids)});
    };
    const auto pack = [](const std::vector<int32_t>& ids) {
        // The pack holds a plain text under each id. That is enough here, as the selector asks
        // only whether the ids are present, not whether the levels can be read.
        net::KvrWriter writer;
        for (const int32_t id : ids) writer.AddText(std::to_string(id), "level");
        auto candidate = std::make_shared<LevelsPackCandidate>();
        EXPECT_TRUE(candidate->parser.Initialize(writer.Build()));
        return candidate;
    };
    // The digits in a name are the ids it holds, so s12 fits both packs, s123 only p123, and s9
    // neither.
    const SequencePtr s12 = sequence({1, 2}), s123 = sequence({1, 2, 3}), s9 = sequence({9});
    const PackPtr p12 = pack({1, 2}), p123 = pack({1, 2, 3});

    // Either half of a pair may be null, for a file that was not found.
    struct Case {
        LevelsPair latest;
        LevelsPair committed;
        LevelsPair chosen;
        bool isConsistent;
    };
    // The latest pair is tried first, then the two mixed pairs, then the committed one. In the
    // third case s9 fits no pack and s123 lacks id 3 in p12, so the committed pair is used. If
    // nothing fits, as in the last three, the newest sequence and the newest pack there are get
    // combined and marked as not consistent.
    const Case cases[] = {
        {{s12, p12}, {s123, p123}, {s12, p12}, true},
        // Both the committed sequence on the new pack and the new sequence on the old pack fit: the new pack wins.
        {{s123, p12}, {s12, p123}, {s12, p12}, true},
        {{s9, p12}, {s123, p123}, {s123, p123}, true},
        {{s123, nullptr}, {s12, p12}, {s12, p12}, true},
        {{s9, p12}, {nullptr, nullptr}, {s9, p12}, false},
        {{nullptr, p12}, {s9, p123}, {s9, p12}, false},
        {{s9, nullptr}, {nullptr, p12}, {s9, p12}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        const auto choice = LevelsPairSelector::Select(test.latest, test.committed);
        ASSERT_TRUE(choice) << i;
        // Pointers are compared, so another candidate with equal ids would not pass for the chosen
        // one.
        EXPECT_EQ(choice->sequence.get(), test.chosen.sequence.get()) << i;
        EXPECT_EQ(choice->pack.get(), test.chosen.pack.get()) << i;
        EXPECT_EQ(choice->isConsistent, test.isConsistent) << i;
    }
    // Without any pack, or without any sequence, there is nothing to combine and no choice is
    // given.
    EXPECT_FALSE(LevelsPairSelector::Select({s12, nullptr}, {s123, nullptr}));
    EXPECT_FALSE(LevelsPairSelector::Select({nullptr, p12}, {nullptr, p123}));
}

TEST_F(LevelSupplyTest, AChoiceWithNoIdsLoadedTakesTheDummySequence) {
    CoreGameGameProgress progress(Profile());
    CoreLevelsSequence sequence(Profile(), progress);
    // Load was never called, so the request itself brings in the dummy sequence and reports that.
    // With 1 and 2 won, its next id is 3.
    EXPECT_EQ(sequence.GetLevelIdSmart(std::vector<int32_t>{1, 2}, 2, {}), 3);
    EXPECT_EQ(sequence.SequenceLength(), 98);
    EXPECT_THAT(Failures(), ElementsAre(HasSubstr("Missing sequence object")));
}

}  // namespace
}  // namespace veltrix::test
