/*
 * Drives a map event from its configuration entry to the finished list and checks what can be
 * observed on the way: states, analytics, stored records, popups and banners. A typical test
 * delivers entries, registers packages, wins levels or moves the manual clock, then runs frames so
 * that the type can react. A restart is a may_stop session change followed by StartType. Stored
 * records and the log of sent analytics outlive it, so counts taken afterwards span both runs. An
 * event can be destroyed when it ends, which is why checks after an ending ask Event() again
 * instead of using an earlier reference.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleEventScreenOpener.h"
#include "liveops/map/MapSimpleFixture.h"

namespace veltrix::map::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

// Each test begins with the type already started on top of the base set-up. Calling StartType
// again replaces the running type, which the tests use both for a second run and to separate the
// cases of a table.
class MapSimpleStateTest : public MapSimpleFixture {
protected:
    void SetUp() override {
        MapSimpleFixture::SetUp();
        StartType();
    }

    /// The finish date passes while the game runs.
    void PassFinish(const MapSimpleEvent& event) {
        // The date is read before the frames run, because an event never seen by the player is
        // destroyed during them. Callers must treat their own reference as stale afterwards and
        // fetch the event again.
        Clock::SetManual(core::FromUnixTimestamp(event.FinishDate() + 60));
        RunFrames(3);
    }

    /// The ids that the type tells the framework have finished, from now on.
    std::shared_ptr<std::vector<uint32_t>> WatchFinished() {
        // The list is shared with the subscribed callback, so it stays valid for whichever of the
        // two lives longer. The subscription belongs to the current type: after a restart the list
        // must be requested anew, and it has to be requested before the step that may finish an
        // event.
        auto finished = std::make_shared<std::vector<uint32_t>>();
        _type->Processor().EventFinished.Subscribe(
            _type.get(), [finished](uint32_t, uint32_t eventId, uint32_t) { finished->push_back(eventId); });
        return finished;
    }
};

TEST_F(MapSimpleStateTest, ANewEventGoesActiveWithItsBannerAndOpensItsScreensWithAllFourPackages) {
    Deliver({Config()});
    ASSERT_NE(Event(), nullptr);
    EXPECT_EQ(Event()->GeneralState(), MapSimpleGeneralState::Idle);
    EXPECT_EQ(Event()->StartDate(), NowUnix());

    // The banner package alone is enough to make the event Active. Opening the full screens waits
    // for the other packages, so the two conditions are checked apart: Active with no full UI
    // here, then full UI after RegisterAll.
    Registrar().RegisterBanner();
    EXPECT_EQ(Event()->GeneralState(), MapSimpleGeneralState::Active);
    EXPECT_FALSE(Event()->IsCanShowFullUi());
    EXPECT_THAT(_banner->shown, Contains(kEventId));

    Registrar().RegisterAll(Balance({3, 4}));
    EXPECT_TRUE(Event()->IsCanShowFullUi());
    EXPECT_THAT(States(), ElementsAre("new", "wait", "wait", "wait", "active"));
    const auto starts = Sent("lo_start");
    ASSERT_THAT(starts, SizeIs(1));
    EXPECT_EQ(starts[0].Param("module_ver"), "1.6.0");
    EXPECT_EQ(starts[0].Param("lo_type"), "map");
    EXPECT_THAT(_type->GetCachedEvents(), ElementsAre(kEventId));

    // Again: nothing more starts.
    Registrar().RegisterAll(nullptr);
    Deliver({Config()});
    EXPECT_THAT(Sent("lo_start"), SizeIs(1));
}

// The framework's list of playable events names a map only while it is Active with its screens able to open; a map
// seen in an earlier run is not reported new again.
TEST_F(MapSimpleStateTest, OnlyAnActiveMapWhoseScreensMayOpenIsPlayableAndAKnownOneIsNotNewAgain) {
    // An absent answer is turned into an empty list, so the checks below treat "no list" and "a
    // list with nothing in it" alike.
    const auto infos = [&] {
        const std::optional<std::vector<events::EventPlayInfo>> found = _type->Processor().GetEventsInfos();
        return found ? *found : std::vector<events::EventPlayInfo>{};
    };
    // The three conditions are added one at a time: idle, then Active without screens, then Active
    // with screens. Just the last gives an entry, so a fault in either condition shows up at its
    // own step.
    Deliver({Config()});
    EXPECT_THAT(infos(), IsEmpty()) << "idle";
    Registrar().RegisterBanner();
    ASSERT_EQ(Event()->GeneralState(), MapSimpleGeneralState::Active);
    EXPECT_THAT(infos(), IsEmpty()) << "its screens cannot open yet";
    Registrar().RegisterAll(Balance({1, 1}));
    ASSERT_THAT(infos(), SizeIs(1));
    EXPECT_EQ(infos()[0].eventTypeId, 108u);
    EXPECT_EQ(infos()[0].eventId, kEventId);
    EXPECT_EQ(infos()[0].finishDateUnixSec, Event()->FinishDate());
    EXPECT_THAT(infos()[0].availableLevels, IsEmpty());

    // may_stop makes the type save before it is replaced. Without that save the second run could
    // meet the map as an unknown one and report "new" again.
    _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);
    StartType();
    Launch(Balance({1, 1}));
    EXPECT_EQ(std::ranges::count(States(), std::string("new")), 1) << "reported new once, before the restart";
    ASSERT_THAT(infos(), SizeIs(1));
    // Seen, it stays on for its finish popup after its time runs out.
    Event()->OnBannerShown("");
    PassFinish(*Event());
    ASSERT_NE(Event(), nullptr);
    ASSERT_TRUE(IsFinished(Event()->GeneralState()));
    EXPECT_THAT(infos(), IsEmpty()) << "finished";
}

// A longer run in the configuration moves the finish of an event that has not begun, never of one under way.
TEST_F(MapSimpleStateTest, AChangedDurationMovesTheFinishOnlyWhileTheEventIsIdle) {
    const uint32_t duration = Config().meta.durationSec;
    Deliver({Config()});
    ASSERT_EQ(Event()->GeneralState(), MapSimpleGeneralState::Idle);
    const uint32_t start = Event()->StartDate();
    // The start date stays, so the finish moves by exactly what the duration gained: one hour
    // here, to start + duration + 3600.
    Deliver({Config(kEventId, duration + 3600)});
    EXPECT_EQ(Event()->FinishDate(), start + duration + 3600);

    Registrar().RegisterBanner();
    ASSERT_EQ(Event()->GeneralState(), MapSimpleGeneralState::Active);
    // This entry asks for two extra hours, but the event is now Active. The expected finish keeps
    // the one hour taken over while it was idle.
    Deliver({Config(kEventId, duration + 7200)});
    EXPECT_EQ(Event()->FinishDate(), start + duration + 3600) << "a running event keeps its finish";
}

TEST_F(MapSimpleStateTest, AChangedEntryRestartsStartConditionsNotYetReachedButNeverOnesReached) {
    const uint32_t duration = Config().meta.durationSec;
    // Condition 100 can never be met.
    Deliver({Config(kEventId, duration, {{100, 0}})});
    ASSERT_NE(Event(), nullptr);
    ASSERT_FALSE(Event()->MetaData().HasFlag(MapSimpleEventFlags::ConditionsPassed));
    // The entry differs from the one before in its duration as well as in its conditions. The
    // event starts its conditions again from the new entry, which has none to wait for, and so
    // passes them at once.
    Deliver({Config(kEventId, duration + 60)});
    EXPECT_TRUE(Event()->MetaData().HasFlag(MapSimpleEventFlags::ConditionsPassed)) << "the new entry asks nothing";
    // The impossible condition returns, but the flag is already set. Passing is one-way, so a
    // later entry cannot put the event back to waiting.
    Deliver({Config(kEventId, duration + 120, {{100, 0}})});
    EXPECT_TRUE(Event()->MetaData().HasFlag(MapSimpleEventFlags::ConditionsPassed)) << "once reached, for good";
}

TEST_F(MapSimpleStateTest, AnEntryWithoutAwardsOrOneOfItsFourPackagesIsSkippedAndEachLackReported) {
    // Each case spoils an otherwise valid entry in one way and lists the expected reports as
    // "object|message", in the order they are sent.
    struct Case {
        const char* name;
        std::function<void(events::MasterConfigEvent&)> spoil;
        std::vector<std::string> reports;
    };
    // The returned function holds its own copy of the types, since the parameter is gone by the
    // time a case runs it.
    const auto drop = [](std::vector<events::EventPackageType> types) {
        return [types](events::MasterConfigEvent& config) {
            for (const events::EventPackageType type : types)
                std::erase_if(config.packages, [type](const auto& p) { return p.packageType == type; });
        };
    };
    const uint32_t id = kEventId;
    for (const Case& test : {
             Case{"no awards", [](auto& config) { config.awards.clear(); }, {"awards|awards are null. ev id: 8001"}},
             Case{"no packages",
                  [](auto& config) { config.packages.clear(); },
                  {"packages|packages are null. ev id: 8001"}},
             Case{"no banner and no levels",
                  drop({events::EventPackageType::Banner, events::EventPackageType::Levels}),
                  {"packages|Banner package null. ev id: 8001", "packages|Levels package null. ev id: 8001"}},
         }) {
        SCOPED_TRACE(test.name);
        StartType();
        // Reports pile up over the cases, so the number already sent marks where those of this
        // case begin.
        const size_t before = Events("game_handled_exception").size();
        events::MasterConfigEvent config = Config(id);
        test.spoil(config);
        Deliver({config});

        EXPECT_EQ(Event(id), nullptr);
        std::vector<std::string> reports;
        const auto sent = Events("game_handled_exception");
        for (size_t i = before; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].Param("module"), "map");
            EXPECT_EQ(sent[i].Param("version"), "1.6.0");
            EXPECT_EQ(sent[i].Param("source"), "config");
            EXPECT_EQ(sent[i].Param("reason"), "invalid_value");
            reports.push_back(sent[i].Param("object") + "|" + sent[i].Param("message"));
        }
        // Whole lists are compared, so order and number count too. An empty package list gives one
        // general report, not one for each package, while a partly filled list gives a separate
        // report for each missing package, Banner before Levels.
        EXPECT_EQ(reports, test.reports);
    }
}

TEST_F(MapSimpleStateTest, ACompletedMapIsFinishedAtOnceAndShowsItsWinOnce) {
    // Stages of one and two levels make three levels in all, so the three wins below complete the
    // map.
    MapSimpleEvent& event = Launch(Balance({1, 2}));
    event.OnBannerShown("");
    // The win itself has to ask for a popup, so the requests made up to now are kept as the base
    // to compare with.
    const int requests = _ui->popupRequests;
    // Subscribed before the win, so that a notice sent too early would be caught by the empty
    // check further down.
    const auto finished = WatchFinished();
    Win(event, 3);

    ASSERT_NE(Event(), nullptr);
    EXPECT_EQ(Event()->GeneralState(), MapSimpleGeneralState::Finished);
    EXPECT_EQ(Event()->MetaData().finishReason, MapSimpleFinishReason::Complete);
    EXPECT_THAT(States(), ElementsAre("new", "wait", "wait", "active", "completed"));
    const auto finishes = Sent("lo_finish");
    ASSERT_THAT(finishes, SizeIs(1));
    EXPECT_EQ(finishes[0].Param("reason"), "win");
    EXPECT_EQ(finishes[0].Param("stage"), "2");
    EXPECT_GT(_ui->popupRequests, requests);
    EXPECT_TRUE(_type->Processor().GetEventsInfos()->empty()) << "no longer playable";

    // The first call opens the win popup and answers true. The second answers false, so the popup
    // cannot be opened twice, and the list of opened popups holds a single entry.
    EXPECT_TRUE(Event()->TryShowFinishPopupFromStartScreen({}));
    EXPECT_FALSE(Event()->TryShowFinishPopupFromStartScreen({}));
    EXPECT_THAT(_ui->opened, ElementsAre("win:g_startscreen"));
    // Ending takes two steps in this order. Closing the popup asks for the banner to be hidden,
    // while the event still exists and no finish has been told. The banner reporting itself hidden
    // then removes the event, moves it to the finished list, terminates its widget and tells the
    // framework.
    _ui->CloseTop();
    EXPECT_THAT(_banner->hidden, Contains(kEventId));
    EXPECT_THAT(*finished, IsEmpty()) << "finished only once the player saw it end";
    Event()->OnBannerHide();
    EXPECT_EQ(Event(), nullptr);
    EXPECT_TRUE(_type->CommonData().IsInFinished(kEventId));
    EXPECT_EQ(_ui->terminatedWidgets, 1);
    EXPECT_THAT(*finished, ElementsAre(kEventId));
}

TEST_F(MapSimpleStateTest, ATimeoutFinishesWithReasonTime) {
    struct Case {
        const char* name;
        bool seen;
    };
    // The two cases differ in whether the banner was shown before time ran out. A seen event stays
    // until its finish popup has been offered, an unseen one has nothing to explain to the player
    // and goes at once.
    for (const Case& test : {Case{"seen", true}, Case{"unseen", false}}) {
        SCOPED_TRACE(test.name);
        StartType();
        // The case before left the clock past its finish, so it is set back before the next map is
        // launched.
        Clock::SetManual(kNow);
        // Stored records outlive StartType, so each case takes its own id. With a shared id the
        // second case would meet the event the first one finished.
        const uint32_t id = kEventId + (test.seen ? 1 : 2);
        MapSimpleEvent& event = Launch(Balance({3}), Config(id));
        if (test.seen) event.OnBannerShown("");
        const auto finished = WatchFinished();
        PassFinish(event);

        EXPECT_EQ(Sent("lo_finish", id).at(0).Param("reason"), "time");
        EXPECT_THAT(States(id), Contains("time_out"));
        if (test.seen) {
            ASSERT_NE(Event(id), nullptr);
            EXPECT_EQ(Event(id)->MetaData().finishReason, MapSimpleFinishReason::Timeout);
            // A finished event takes no entry any more, not even its awards.
            events::MasterConfigEvent changed = Config(id, Event(id)->Config().meta.durationSec + 60);
            changed.awards.clear();
            // The entry changes the duration and drops the awards. Neither reaches the finished
            // event: its configuration still equals the one it was launched with.
            Event(id)->UpdateConfig(changed);
            EXPECT_EQ(Event(id)->Config(), Config(id));
            EXPECT_TRUE(Event(id)->TryShowFinishPopupFromStartScreen({}));
            EXPECT_THAT(_ui->opened, ElementsAre("lose:g_startscreen"));
        } else {
            EXPECT_EQ(Event(id), nullptr) << "an event never seen ends without a popup";
            EXPECT_THAT(_ui->opened, IsEmpty());
        }
        EXPECT_THAT(*finished, IsEmpty()) << "no banner went: nothing tells of a finish";
    }
}

// A map on a UTC date keeps its UTC finish when the device moves fourteen hours east, whether while it runs or
// between two starts.
TEST_F(MapSimpleStateTest, AStartedMapFoundPastItsFinishAtStartEndsAndOnlyTwoDaysOnIsTerminated) {
    // The callback marks the banner as shown. A map never seen is dropped as soon as its time has
    // run out, as the timeout cases above show, and would leave nothing waiting for its popup.
    ExpectEndedWhenFoundPastItsFinish(Balance({3}), [](MapSimpleEvent& event) { event.OnBannerShown(""); });
}

TEST_F(MapSimpleStateTest, ABannerShownAgainAfterTheFinishPopupEndsTheMap) {
    MapSimpleEvent& event = Launch(Balance({3}));
    event.OnBannerShown("");
    PassFinish(event);
    ASSERT_TRUE(Event()->TryShowFinishPopupFromStartScreen({}));
    // Showing the popup sets this flag, and the flag decides what the next banner show means.
    // Before it, a finished event waits for its popup; after it, the show ends the event without
    // waiting for a banner hide.
    ASSERT_TRUE(Event()->MetaData().HasFlag(MapSimpleEventFlags::FinishPopupShown));
    Event()->OnBannerShown("");
    EXPECT_EQ(Event(), nullptr);
    EXPECT_TRUE(_type->CommonData().IsInFinished(kEventId));
}

TEST_F(MapSimpleStateTest, AMovedZoneLeavesTheUtcFinishWhereItWas) {
    const TimeSpan east = TimeSpan::FromHours(14);
    // The map started an hour ago and runs for a day, so it has 23 hours left at kNow. The start
    // is given as a Unix time in the condition, and the finish must stay start + 86400 whatever
    // the zone.
    const uint32_t start = core::ToUnixTimestamp(kNow) - 3600;
    const uint32_t finish = start + 86400;
    for (const bool acrossRestart : {false, true}) {
        SCOPED_TRACE(acrossRestart ? "across a restart" : "while running");
        StartType();
        Clock::SetManual(kNow);
        const uint32_t id = kEventId + (acrossRestart ? 1 : 0);
        const events::MasterConfigEvent config = Config(id, 86400, {{2, start}});
        Launch(Balance({3}), config).OnBannerShown("");
        ASSERT_EQ(Event(id)->FinishDate(), finish);

        Clock::SetZone(east);
        // The restart happens after the zone has moved, so the second run has to work out the same
        // finish from stored data and configuration under the new offset.
        if (acrossRestart) {
            _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);
            StartType();
            Launch(Balance({3}), config);
        }
        RunFrames(3);
        ASSERT_NE(Event(id), nullptr);
        EXPECT_EQ(Event(id)->FinishDate(), finish);

        // One minute before and one minute after the finish are both tried in the new zone. A
        // fourteen-hour error is 50400 seconds, so a finish shifted either way would miss one of
        // the two checks.
        Clock::SetManual(core::FromUnixTimestamp(finish - 60), east);
        RunFrames(3);
        EXPECT_THAT(Sent("lo_finish", id), IsEmpty()) << "finished before its UTC finish";
        Clock::SetManual(core::FromUnixTimestamp(finish + 60), east);
        RunFrames(3);
        ASSERT_THAT(Sent("lo_finish", id), SizeIs(1));
        EXPECT_EQ(Sent("lo_finish", id)[0].Param("reason"), "time");
    }
}

// A clock set back before the start of a map under way holds it back until its start.
TEST_F(MapSimpleStateTest, AClockSetBackBeforeTheStartHoldsTheMapBackUntilIt) {
    ExpectHeldBackUntilItsStart(Balance({3}));
}

// A module record that no copy gives back lists no event. The map won before it stays won and ends as a won map
// does; the one beside it keeps its progress and plays on.
TEST_F(MapSimpleStateTest, AModuleRecordLostInEveryCopyLeavesAWonMapWon) {
    // The second map is left with one of three levels won. It shows whether losing the module
    // record harms an event that is still being played.
    const uint32_t running = kEventId + 1;
    Win(Launch(Balance({3}), Config(running)), 1);
    MapSimpleEvent& event = Launch(Balance({1, 2}));
    event.OnBannerShown("");
    Win(event, 3);
    ASSERT_EQ(event.MetaData().finishReason, MapSimpleFinishReason::Complete);
    _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);
    // The type is released before its files are damaged, so that it cannot write a good record
    // over them. The check on the number of garbled copies makes sure that there was something to
    // lose.
    _type.reset();
    ASSERT_GT(veltrix::test::StorageFixture::GarbleCopies(ModuleFolder(), "common_data"), 0);

    StartType();
    Deliver({Config(running), Config()});
    // Packages are registered for the running map and not for the won one, so each takes a
    // different path: one plays on, the other has to be settled from its own stored state.
    Registrar(running).RegisterAll(Balance({3}));
    // Here no package is on disk, so the won map ends at once instead of waiting for its finish popup.
    EXPECT_EQ(Event(), nullptr);
    ASSERT_TRUE(_type->CommonData().IsInFinished(kEventId));
    // The reason must come back as Complete although the record listing the events is gone. The
    // counts after it span both runs: a second lo_finish or "active" would mean the win had been
    // handled again or the map replayed.
    EXPECT_EQ(_type->CommonData().FindMeta(kEventId)->finishReason, MapSimpleFinishReason::Complete);
    EXPECT_THAT(Sent("lo_finish"), SizeIs(1)) << "won once";
    EXPECT_EQ(std::ranges::count(States(), "active"), 1) << "never played again";
    ASSERT_NE(Event(running), nullptr);
    EXPECT_EQ(Event(running)->GeneralState(), MapSimpleGeneralState::Active);
    EXPECT_EQ(Event(running)->Progress().Current().global, 1u);
    EXPECT_EQ(std::ranges::count(States(running), "new"), 1);
}

TEST_F(MapSimpleStateTest, TheModuleKeepsRotatingCopiesOfItsRecords) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    Win(event, 2);
    _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);

    const std::vector<std::string> files = veltrix::test::StorageFixture::FileNames(ModuleFolder());
    // The patterns must match the whole file name, so the plain record without its two-digit
    // suffix does not count as a copy. Event progress is kept in a folder of its own, under the
    // event id.
    EXPECT_THAT(files, Contains(MatchesRegex("common_data_back[0-9][0-9]")));
    EXPECT_THAT(files, Contains(MatchesRegex("finish_data_back[0-9][0-9]")));
    EXPECT_THAT(veltrix::test::StorageFixture::FileNames(ModuleFolder("progresses")),
                Contains(MatchesRegex(std::to_string(kEventId) + "_back[0-9][0-9]")));

    StartType();
    Launch(Balance({3, 4}));
    EXPECT_EQ(Event()->GeneralState(), MapSimpleGeneralState::Active);
    EXPECT_EQ(Event()->Progress().Current().global, 2u);
    // The first run gives four states and the restart adds a single "active". The two wins come
    // back too, as the global level index 2 shows.
    EXPECT_THAT(States(), ElementsAre("new", "wait", "wait", "active", "active")) << "no second new";
}

TEST_F(MapSimpleStateTest, AFirstStartWritesBothModuleRecordsAtOnce) {
    // Started in the set-up on empty storage, with no event and no session stop since. The records are written on
    // a worker, so they land a little later.
    const auto written = [] {
        const std::vector<std::string> files = veltrix::test::StorageFixture::FileNames(ModuleFolder());
        return testing::Value(files, Contains(MatchesRegex("common_data_back[0-9][0-9]"))) &&
               testing::Value(files, Contains(MatchesRegex("finish_data_back[0-9][0-9]")));
    };
    EXPECT_TRUE(RunUntil(written, 5));
}

TEST_F(MapSimpleStateTest, ASessionStopToldOffTheMainThreadIsSavedOnIt) {
    MapSimpleEvent& event = Launch(Balance({3}));
    // A change not written yet: only the session's save keeps it.
    event.DataProvider().Record().progressData.currentLevelProgress = 0.5f;
    // Joining first makes sure that the message has been sent before the frames run. The frames
    // then give the main thread its turn to take the message up and save.
    std::thread([] { Desktop().Send("KLSessionStateChanged", R"({"state":"may_stop"})"); }).join();
    RunFrames(2);

    StartType();
    Launch(Balance({3}));
    EXPECT_FLOAT_EQ(Event()->Progress().CurrentLevelProgress(), 0.5f);
}

TEST_F(MapSimpleStateTest, TheStoredVersionDecidesWhetherTheCachedConfigurationGoes) {
    // The type from the set-up is released, so that the controllers made below are the ones
    // working on the stored common record.
    _type.reset();
    struct Case {
        const char* stored;
        bool clear;
    };
    // Empty is a first run, which reads as "1.0.0".
    for (const Case& test : {Case{"", true}, Case{"1.5.3", false}, Case{"1.4.9", true}, Case{"2.0.0", false},
                             Case{"1.6.0", false}, Case{"not a version", true}}) {
        SCOPED_TRACE(test.stored);
        // The first controller just plants the stored version and is destroyed, so the next one
        // has to read it from storage. Initialize answers whether the cached configuration must
        // go.
        auto first = MakeController();
        first->Storage().Common().Record().version = test.stored;
        first->Storage().Common().Save();
        first.reset();
        auto next = MakeController();
        EXPECT_EQ(next->CommonData().Initialize(), test.clear);
        // The current version is written whatever the answer was, even over a newer one: a stored
        // "2.0.0" clears nothing, yet reads "1.6.0" afterwards.
        EXPECT_EQ(next->Storage().Common().Version(), "1.6.0");
    }
}

TEST_F(MapSimpleStateTest, TheScreenOpensOnlyForAnEventThatMayShowIt) {
    Deliver({Config()});
    std::string reason;
    MapSimpleEventMetaData& meta = Event()->MetaData();
    // The flags are changed directly, so each refusal can be reached without playing up to it. The
    // reason shows which check answered.
    meta.ClearFlag(MapSimpleEventFlags::ConditionsPassed);
    EXPECT_FALSE(Event()->ScreenOpener().NeedTryOpenEventScreen(reason));
    EXPECT_EQ(reason, "Before start conditions passed");
    meta.SetFlag(MapSimpleEventFlags::ConditionsPassed);
    EXPECT_TRUE(Event()->ScreenOpener().NeedTryOpenEventScreen(reason));
    meta.SetFlag(MapSimpleEventFlags::BannerShownAfterFinish);
    EXPECT_FALSE(Event()->ScreenOpener().NeedTryOpenEventScreen(reason));
    EXPECT_EQ(reason, "After visit main screen on finish event");
    // The flag set before stays set. The reason still changes, so a shown finish popup is asked
    // about ahead of a banner shown after the finish.
    meta.SetFlag(MapSimpleEventFlags::FinishPopupShown);
    EXPECT_FALSE(Event()->ScreenOpener().NeedTryOpenEventScreen(reason));
    EXPECT_EQ(reason, "After finish popup shown");
    // Termination is asked first: it refuses whatever the flags say.
    meta.ClearFlag(MapSimpleEventFlags::ConditionsPassed);
    ASSERT_TRUE(Event()->Terminator().Launch(1));
    EXPECT_FALSE(Event()->ScreenOpener().NeedTryOpenEventScreen(reason));
    EXPECT_EQ(reason, "After event was terminated");
}

TEST_F(MapSimpleStateTest, ANewSessionReportsAFocusedBannerAgainAndNoOtherSessionChangeDoes) {
    Deliver({Config()});
    Registrar().RegisterAll(Balance({3, 4}));
    Event()->BannerAnalytics().OnFocusChanged(true);
    ASSERT_THAT(Sent("lo_show_banner"), SizeIs(1));
    // The banner keeps its focus through these changes, so a report sent here would repeat a show
    // already counted for this session.
    for (const auto state : {platform::QuilSessionState::merged, platform::QuilSessionState::may_stop,
                             platform::QuilSessionState::stopped}) {
        _type->OnSessionStateChanged(state);
        EXPECT_THAT(Sent("lo_show_banner"), SizeIs(1)) << int(state);
    }
    // No new focus change is given. The show is sent again because the banner still has focus when
    // the session starts, which raises the count from one to two.
    _type->OnSessionStateChanged(platform::QuilSessionState::started);
    EXPECT_THAT(Sent("lo_show_banner"), SizeIs(2));
}

TEST_F(MapSimpleStateTest, OnboardingStepsAreReportedOnceAndStoredOneByteEach) {
    // The welcome byte, which the map never moves, is kept as stored and is no step of its own.
    _type->Storage().Event(kEventId).Record().onboarding = 1u << 8;
    Deliver({Config()});
    MapSimpleEventOnboarding& onboarding = Event()->Onboarding();
    onboarding.BannerClick();
    onboarding.BannerClick();
    onboarding.WidgetClick();
    onboarding.OpenEventScreen();
    onboarding.OpenTutorial();
    // A page is reported as 3 plus its number counted from one, so pages 0, 1 and 2 give "3.1",
    // "3.2" and "3.3". The repeated 1 and the step back to 0 give nothing, because a page already
    // passed is not a new step.
    for (int32_t page : {0, 1, 1, 0, 2}) onboarding.ChangeTutorialSlide(page);
    std::vector<std::string> steps;
    for (const auto& sent : Sent("lo_onboarding")) steps.push_back(sent.Param("step"));
    EXPECT_THAT(steps, ElementsAre("1.1", "2", "3", "3.1", "3.2", "3.3"));
    // General step in the lowest byte, welcome in the second, tutorial page in the third: the progress file's layout.
    EXPECT_EQ(Event()->DataProvider().Record().onboarding, 3u | (1u << 8) | (3u << 16));

    // Entered from the widget, a level started before the screen skips the steps between; the screen reports nothing
    // until a level has finished, then its second visit.
    const uint32_t other = kEventId + 1;
    Deliver({Config(), Config(other)});
    MapSimpleEventOnboarding& played = Event(other)->Onboarding();
    played.WidgetClick();
    played.LevelStarted();
    played.OpenEventScreen();
    played.OpenTutorial();
    played.ChangeTutorialSlide(0);
    // The second start of a level reports nothing, as step 4 has been reached. The tutorial opened
    // after that step leaves no trace either: the stored value at the end is a plain 6, with the
    // tutorial byte still zero.
    played.LevelStarted();
    played.LevelFinished();
    played.OpenEventScreen();
    played.OpenEventScreen();
    played.LevelFinished();
    steps.clear();
    for (const auto& sent : Sent("lo_onboarding", other)) steps.push_back(sent.Param("step"));
    EXPECT_THAT(steps, ElementsAre("1.2", "4", "5", "6"));
    EXPECT_EQ(Sent("lo_onboarding", other).back().Param("total_steps"), "6");
    EXPECT_EQ(Event(other)->DataProvider().Record().onboarding, 6u);
}

TEST_F(MapSimpleStateTest, TheBannerShowSaysReadyOnlyOnceAllFourPackagesAreRegistered) {
    Deliver({Config()});
    Event()->BannerAnalytics().SetBannerType("carousel");
    // The same call is made before and after registration, so the differing state can come just
    // from the packages having arrived.
    Event()->BannerAnalytics().SendBannerShow();
    Registrar().RegisterAll(Balance({3, 4}));
    Event()->BannerAnalytics().SendBannerShow();
    const auto shows = Sent("lo_show_banner");
    ASSERT_THAT(shows, SizeIs(2));
    EXPECT_EQ(shows[0].Param("state"), "loading");
    EXPECT_EQ(shows[1].Param("state"), "ready");
    EXPECT_EQ(shows[1].Param("type"), "carousel");
}

TEST_F(MapSimpleStateTest, ScreenAndBannerTapReportsNameTheMapsScreenAndSegmentAndATapIsAlwaysReady) {
    Deliver({Config()});
    // The segment is set before the calls, because the reports take it from the event at the
    // moment they are sent.
    Event()->MetaData().segment = 3;
    MapSimpleAnalytics::OnScreenShow(*Event(), MapSimpleAnalytics::ScreenType::ge_screen, "g_event_banner_active");
    MapSimpleAnalytics::OnScreenAction(*Event(), MapSimpleAnalytics::ScreenType::ge_screen,
                                       events_ui::ScreenActionType::tutorial);
    // Tapped while its packages are still on their way.
    MapSimpleAnalytics::OnBannerClick(*Event(), "carousel");
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> params;
    } cases[] = {
        {"lo_screen", {{"type", "ge_screen"}, {"placement", "g_event_banner_active"}, {"segment_id", "3"}}},
        {"lo_screen_action", {{"type", "ge_screen"}, {"action", "tutorial"}, {"segment_id", "3"}}},
        {"lo_banner_click", {{"state", "ready"}, {"type", "carousel"}, {"segment_id", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sent = Sent(c.name);
        ASSERT_THAT(sent, SizeIs(1));
        EXPECT_EQ(sent[0].Param("lo_type"), "map");
        EXPECT_EQ(sent[0].Param("module_ver"), "1.6.0");
        for (const auto& [key, value] : c.params) EXPECT_EQ(sent[0].Param(key), value) << key;
    }
}

TEST_F(MapSimpleStateTest, TheCachedListNamesLiveEventsThenThoseFromAnotherDevice) {
    Deliver({Config(), Config(kEventId + 1)});
    // Three ways into the list are tried. The live map 8002 also carries the sync flag but is
    // named once, 8006 has no running event and is named for its flag, and 8007 has neither a
    // running event nor the flag and is left out.
    MapSimpleEventMetaData synced;
    synced.eventId = kEventId + 5;
    synced.flags = MapSimpleEventFlags::AppearedFromSync;
    _type->CommonData().AddEventToCached(synced);
    Event(kEventId + 1)->MetaData().SetFlag(MapSimpleEventFlags::AppearedFromSync);
    MapSimpleEventMetaData other;
    other.eventId = kEventId + 6;
    _type->CommonData().AddEventToCached(other);
    EXPECT_THAT(_type->GetCachedEvents(), ElementsAre(kEventId, kEventId + 1, kEventId + 5));
}

TEST_F(MapSimpleStateTest, MetasMoveBetweenTheThreeListsAndEachEventCountsOnce) {
    SubControllerCommonData& data = _type->CommonData();
    const auto ids = [](const std::vector<MapSimpleEventMetaData>& list) {
        std::vector<uint32_t> found;
        for (const MapSimpleEventMetaData& meta : list) found.push_back(meta.eventId);
        return found;
    };
    bool isNew = false;
    // Asking for the metadata of an unknown entry also adds it to the cached list, which is how 1,
    // 2 and 3 get there.
    for (uint32_t id : {1u, 2u, 3u}) data.GetMetaData(Config(id), isNew);
    MapSimpleEventMetaData synced;
    synced.eventId = 4;
    synced.flags = MapSimpleEventFlags::AppearedFromSync;
    data.AddEventToCached(synced);
    data.AddEventToCached(synced);

    // Offered without 2: it leaves, the one from another device stays; offered so again, nothing moves.
    const std::vector<events::MasterConfigEvent> offered{Config(1), Config(3)};
    data.SetRemoved(&offered);
    // The repeated call finds 2 already moved. It must not move or report it again, which the
    // single "disappeared" below confirms.
    data.SetRemoved(&offered);
    EXPECT_THAT(ids(data.GetCachedEvents()), ElementsAre(1, 3, 4));
    ASSERT_THAT(ids(data.GetPreRemovedEvents()), ElementsAre(2));
    EXPECT_TRUE(data.GetPreRemovedEvents()[0].HasFlag(MapSimpleEventFlags::RemovedFromConfig));
    EXPECT_GT(data.GetPreRemovedEvents()[0].markedFinishedDate, 0u);
    bool gone = false;
    // The answer says whether the event is over, and the second value whether that is because it
    // left the configuration. A removed event gives true and true, a cached one false and false,
    // and the won one further down true and false.
    EXPECT_TRUE(SubControllerCommonData::IsFinished(data.GetPreRemovedEvents()[0], gone));
    EXPECT_TRUE(gone);
    EXPECT_FALSE(SubControllerCommonData::IsFinished(data.GetCachedEvents()[0], gone));
    EXPECT_FALSE(gone);
    EXPECT_THAT(Sent("lo_state", 2), SizeIs(1));
    EXPECT_EQ(Sent("lo_state", 2)[0].Param("state"), "disappeared");

    // A won event's finish popup, told twice, leaves one entry; then everything else leaves, that one from sync too.
    MapSimpleEventMetaData won = *data.TryGetMetaData(Config(1));
    won.generalState = MapSimpleGeneralState::Finished;
    won.finishReason = MapSimpleFinishReason::Complete;
    EXPECT_TRUE(SubControllerCommonData::IsFinished(won, gone));
    EXPECT_FALSE(gone);
    data.QuilFinishEvent(won);
    data.QuilFinishEvent(won);
    data.SetRemovedAll();
    EXPECT_THAT(data.GetCachedEvents(), IsEmpty());
    // The order is that of leaving: 2 by the offer, 1 by its finish popup, then 3 and 4 when
    // everything goes. With false the count takes in all four, with true just the completed one.
    EXPECT_THAT(ids(data.GetPreRemovedEvents()), ElementsAre(2, 1, 3, 4));
    EXPECT_EQ(data.GetFinishedCount(false), 4u);
    EXPECT_EQ(data.GetFinishedCount(true), 1u);

    // An id in no list is not finished and is not restored; one pre-removed comes back as it was before it left.
    bool byRemove = true;
    bool fully = true;
    EXPECT_FALSE(data.IsFinished(Config(9), byRemove, fully));
    EXPECT_FALSE(byRemove || fully);
    data.RestoreRemoved(Config(9));
    // Coming back undoes what leaving did: the removal flag is cleared and the finish mark returns
    // to zero.
    data.RestoreRemoved(Config(2));
    ASSERT_THAT(ids(data.GetCachedEvents()), ElementsAre(2));
    EXPECT_FALSE(data.GetCachedEvents()[0].HasFlag(MapSimpleEventFlags::RemovedFromConfig));
    EXPECT_EQ(data.GetCachedEvents()[0].markedFinishedDate, 0u);

    // Termination hands back the packages of what it moves; an event terminated twice still counts once.
    EXPECT_THAT(data.TerminateEvents(), SizeIs(2 * Config(1).packages.size()));
    EXPECT_THAT(ids(data.GetFinishedEventsData()), ElementsAre(1, 3, 4));
    EXPECT_TRUE(data.IsFinished(Config(3), byRemove, fully));
    EXPECT_TRUE(byRemove && fully);
    data.TerminateEvent(won);
    EXPECT_EQ(data.GetFinishedCount(true), 1u);
    EXPECT_EQ(data.GetFinishedCount(false), 3u) << "2 is back and not finished";
}

TEST_F(MapSimpleStateTest, StateCrossesToAnotherDeviceAndFinishedEventsComeBackWithoutPackages) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    Win(event, 4);
    const std::vector<MapSimpleCurrentEventSyncData> current = _type->GetCurrentEventsData();
    ASSERT_THAT(current, SizeIs(1));
    EXPECT_EQ(current[0].eventId, kEventId);
    EXPECT_EQ(current[0].generalState, MapSimpleGeneralState::Active);
    // The stages have three and four levels. Four wins use up the first stage and one level of the
    // second, which gives stage index 1 and global level index 4, both counted from zero.
    EXPECT_EQ(current[0].currentStageIndex, 1u);
    EXPECT_EQ(current[0].currentLevelGlobalIndex, 4u);

    MapSimpleEventMetaData finished;
    finished.eventId = 42;
    finished.generalState = MapSimpleGeneralState::Finished;
    finished.packagesData.current = Config().packages;
    // The same event is passed twice and must be kept once. Its packages are dropped on the way
    // in.
    _type->ApplyFinishedEventsData({finished, finished});
    const std::vector<MapSimpleEventMetaData> kept = _type->GetFinishedEventsData();
    ASSERT_THAT(kept, SizeIs(1));
    EXPECT_THAT(kept[0].packagesData.current, IsEmpty());
    bool byRemove = false;
    bool fully = false;
    events::MasterConfigEvent config = Config(42);
    EXPECT_TRUE(_type->CommonData().IsFinished(config, byRemove, fully));
    EXPECT_TRUE(fully);
    Deliver({Config(), config});
    EXPECT_EQ(Event(42), nullptr) << "an event finished on another device does not run here";
}

TEST_F(MapSimpleStateTest, TheSyncAndMigrationReportsCarryTheirFields) {
    using State = MapSimpleGeneralState;
    // Events sent since the set-up are already in the log, so the comparison starts after them.
    const size_t earlier = Events().size();
    MapSimpleAnalytics::OnEventMigration(7, State::Active, "lvl_3", 12, 2, 1);
    MapSimpleAnalytics::OnFinishedEventMigration(8);
    // The fractions 0.25 and 0.5 are exact in binary, so their text in the reports has no rounding
    // digits to allow for.
    const MapSimpleAnalytics::SyncPosition before{
        .state = State::Idle, .segment = 0, .stage = 0, .levelNum = 3, .levelProgress = 0.25f};
    MapSimpleAnalytics::OnSyncCurrent(
        9, {.state = State::Active, .segment = 1, .stage = 2, .levelNum = 12, .levelProgress = 0.5f}, before);
    MapSimpleEventMetaData finished;
    finished.eventId = 10;
    finished.generalState = State::Finished;
    finished.finishReason = MapSimpleFinishReason::Complete;
    finished.segment = 2;
    MapSimpleAnalytics::OnSyncFinished(finished, before);
    // The flag picks the direction named as the source: true gives "sync.getdata", false gives
    // "sync.setData".
    MapSimpleAnalytics::HandleSyncException(std::runtime_error("bad blob"), true, events::ExceptionReason::parse_error);
    MapSimpleAnalytics::HandleSyncException(std::runtime_error("no room"), false,
                                            events::ExceptionReason::invalid_value);
    MapSimpleAnalytics::MigrationException("MapSimpleCommonData", "old file", events::ExceptionReason::read_exception);

    const std::string message = "Before sync: state:Idle, segment_id:0, stage:0, level_num:3, level_progress:0.25";
    const std::vector<std::map<std::string, std::string>> expected = {
        {{"uid", "7"},
         {"lo_type", "map"},
         {"state", "Active"},
         {"module_ver", "1.6.0"},
         {"level_num", "12"},
         {"stage", "2"},
         {"level_id", "lvl_3"},
         {"segment_id", "1"}},
        {{"uid", "8"}, {"lo_type", "map"}, {"state", "Finished"}, {"module_ver", "1.6.0"}},
        {{"uid", "9"},
         {"lo_type", "map"},
         {"state", "Active"},
         {"module_ver", "1.6.0"},
         {"level_num", "12"},
         {"level_progress", "0.5"},
         {"stage", "2"},
         {"segment_id", "1"},
         {"message", message}},
        {{"uid", "10"},
         {"lo_type", "map"},
         {"state", "Finished"},
         {"module_ver", "1.6.0"},
         {"reason", "Complete"},
         {"segment_id", "2"},
         {"message", message}},
        {{"module", "map"},
         {"version", "1.6.0"},
         {"source", "sync.getdata"},
         {"reason", "parse_error"},
         {"message", "bad blob"}},
        {{"module", "map"},
         {"version", "1.6.0"},
         {"source", "sync.setData"},
         {"reason", "invalid_value"},
         {"message", "no room"}},
        {{"module", "map"},
         {"version", "1.6.0"},
         {"source", "migration"},
         {"reason", "read_exception"},
         {"object", "MapSimpleCommonData"},
         {"message", "old file"}},
    };
    std::vector<std::map<std::string, std::string>> sent;
    std::vector<std::string> names;
    const auto events = Events();
    for (size_t i = earlier; i < events.size(); ++i) {
        names.push_back(events[i].name);
        std::map<std::string, std::string>& params = sent.emplace_back();
        // Kept in a named value, because items() refers to the object it is called on and a
        // temporary could be gone before the loop reads it.
        const auto json = events[i].Params();
        for (const auto& [key, value] : json.items()) params[key] = events[i].Param(key);
    }
    EXPECT_THAT(names, ElementsAre("lo_migrated", "lo_migrated", "lo_synced", "lo_synced", "game_handled_exception",
                                   "game_handled_exception", "game_handled_exception"));
    // Complete maps are compared, so an extra field in a report fails the test just as a missing
    // or wrong one does.
    EXPECT_EQ(sent, expected);
}

TEST_F(MapSimpleStateTest, TheTypeSwitchFollowsTheRemoteConfiguration) {
    struct Case {
        const char* json;
        bool byDefault;
        bool enabled;
    };
    // A null value leaves the decision to the default passed to StartType. A number overrides that
    // default: 1 switches the type on even with a default of false, while 0 and 2 switch it off
    // even with a default of true.
    for (const Case& test : {Case{R"({"events_map_simple_enabled": null})", true, true},
                             Case{R"({"events_map_simple_enabled": null})", false, false},
                             Case{R"({"events_map_simple_enabled": 2})", true, false},
                             Case{R"({"events_map_simple_enabled": 0})", true, false},
                             Case{R"({"events_map_simple_enabled": 1})", false, true}}) {
        // The configuration is put in place before the type starts, so that the new type meets the
        // value of this case and not that of the one before.
        SetRemoteConfig(test.json);
        StartType(test.byDefault);
        EXPECT_EQ(_type->IsEnabled(), test.enabled) << test.json;
    }
}

}  // namespace
}  // namespace veltrix::map::test
