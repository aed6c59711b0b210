/*
 * Drives start conditions, the terminator, the gradual launch gate and the onboarding funnel with
 * hand-set fakes and a manual clock. The fixture hands the fakes to the condition factory, and
 * tests then change a fake or move the clock. Counts are noticed when a fake's event is raised,
 * dates when a frame runs or a session starts, so moving the clock alone changes nothing. Raises
 * are counted in a vector on the fixture, which lets a test tell one raise from two.
 */
#include <gmock/gmock.h>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/base/Clock.h"
#include "liveops/events/EventsCoreSerializer.h"
#include "liveops/events/conditions/EventStartConditions.h"
#include "liveops/events/conditions/SubControllerStartConditions.h"
#include "liveops/events/states/CommonEventGradualLaunch.h"
#include "liveops/events/states/CommonEventOnboardingController.h"
#include "liveops/events/states/CommonEventStartConditions.h"
#include "liveops/events/states/CommonEventTerminator.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::events {
namespace {

using platform::QuilSessionState;
using testing::ElementsAre;
using testing::Pair;

/// The sources that conditions read, set by hand.
struct FakeApp final : platform::IQuilAppController {
    int32_t SessionNumber() const override { return sessionNumber; }
    // The session number and the install date vary by test. The other getters return constants,
    // and the remaining methods do nothing.
    int32_t SessionNs() const override { return 0; }
    std::string Kaid() const override { return {}; }
    std::string InstallationId() const override { return {}; }
    std::string AdvertisingId() const override { return {}; }
    DateTime InstallDate() const override { return installDate; }
    std::string Kuid() const override { return {}; }
    void SetKuid(std::string_view) override {}
    bool IsConsentAccepted() const override { return true; }
    void ShowPrivacyRights() override {}
    void ShowPrivacyPreferences() override {}
    bool IsPrivacyPreferencesAvailable() const override { return false; }
    platform::QuilRegion GetRegion() const override { return {}; }
    void ShowPrivacyPolicy() override {}
    void ShowTerms() override {}
    void SendEventWithConsentParams(std::string_view) override {}
    void AppSettingsPressed() override {}
    void AppSettingsAboutPressed() override {}
    platform::QuilTrackingStatus GetTrackingStatus() const override { return {}; }

    int32_t sessionNumber = 1;
    DateTime installDate;
};

// Plays three interfaces at once, so one object can serve as levels adapter, tutorial adapter and
// gradual controller. Setting a field raises nothing: to reach a condition that is already
// waiting, a test must raise the matching event itself.
struct FakeLevels final : IEventsAdapterLevels, IEventsAdapterTutorial, IGradualController {
    uint32_t CompletedLevelsCount() const override { return levels; }
    int32_t GetSegment() const override { return 0; }
    int32_t GetSegmentationParameter(uint32_t) const override { return 0; }
    uint32_t GetActiveVariant(uint32_t) const override { return 0; }
    void RequestLevelStart(const EventPlayRequest&) override {}
    bool IsTutorialCompleted() const override { return tutorial; }
    bool IsControllerActive() const override { return gradualActive; }
    // With no controller set this returns false, and a gate built on it opens as soon as it
    // starts.
    bool TryGetGradualPersonalController(uint32_t, uint32_t, IGradualPersonalController*& controller) override {
        controller = personal;
        return personal != nullptr;
    }

    uint32_t levels = 0;
    bool tutorial = false;
    bool gradualActive = false;
    IGradualPersonalController* personal = nullptr;
};

/// The engine's clock at 2026-03-14 12:00 UTC, in a zone of the test's choice.
class EventStatesTest : public test::PlatformFixture {
protected:
    // The same fake fills the levels, tutorial and gradual roles.
    EventStatesTest() { _factory.Initialize(_app, _levels, _levels, &_levels); }

    // Hours and minutes are added up, so a zone west of UTC needs both negative: -3 and -30 give
    // -210 minutes, UTC-03:30.
    static void SetZone(int hours, int minutes) { Clock::SetZone(TimeSpan::FromMinutes(hours * 60 + minutes)); }
    // The local wall clock, moved by the offset, as a Unix number. Conditions of key 1 read their
    // value in this form, so it differs from the true UTC timestamp whenever the zone is not UTC.
    static uint32_t LocalUnix(int64_t offsetSeconds = 0) {
        return core::ToUnixTimestamp(core::KTime::Now().AddSeconds(double(offsetSeconds)));
    }

    // Builds the one condition of a key, for event 7 of type 101. Keys 1 and 2 wait for a local
    // and a UTC date, 3 for levels, 4 for sessions, 5 for the tutorial and 6 for days since the
    // install; 100 is never reached.
    std::unique_ptr<IEventStartCondition> One(uint32_t key, uint32_t value) {
        std::optional<StartConditionsMap> unrecognised;
        auto list = _factory.GetConditions({{key, value}}, unrecognised, 101, 7, true);
        EXPECT_TRUE(list && list->size() == 1);
        return std::move(list->front());
    }

    /// Counts the raises of `Reached`.
    int Listen(Event<>& reached) {
        const int index = int(_raises.size());
        _raises.push_back(0);
        // The lambda keeps the index and not a reference to the counter, because a later call may
        // grow the vector and move its elements.
        reached.Subscribe(this, [this, index] { ++_raises[index]; });
        return index;
    }

    FakeApp _app;
    FakeLevels _levels;
    // Declared after the fakes it is initialised with, so it is destroyed before them.
    SubControllerStartConditions _factory;
    std::vector<int> _raises;
};

TEST_F(EventStatesTest, TheFactoryBuildsKnownKeysAndHandsBackTheRest) {
    std::optional<StartConditionsMap> unrecognised;
    // An empty map gives no list at all and leaves the unknown keys unset. A map with nothing but
    // unknown keys gives an empty list instead, so a caller can tell the two apart.
    EXPECT_FALSE(_factory.GetConditions({}, unrecognised));
    EXPECT_FALSE(unrecognised);

    auto list = _factory.GetConditions({{7, 5}}, unrecognised);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
    EXPECT_THAT(*unrecognised, ElementsAre(Pair(7u, 5u)));

    // Keys 1 to 6 and 100 are the seven known ones. The unknown keys are replaced on each call,
    // not added to: the 7 from the call before is gone.
    list = _factory.GetConditions({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {100, 0}, {9, 1}}, unrecognised);
    EXPECT_EQ(list->size(), 7u);
    EXPECT_THAT(*unrecognised, ElementsAre(Pair(9u, 1u)));

    // An active gradual launch takes the levels gate over, without calling it unknown.
    _levels.gradualActive = true;
    list = _factory.GetConditions({{3, 10}, {4, 2}}, unrecognised, 101, 7, true);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_TRUE(unrecognised->empty());
    // The session condition is the one left, and it carries the type and event ids passed to the
    // factory. The cast to a reference throws if another condition was kept.
    EXPECT_EQ(dynamic_cast<EventStartConditionSessions&>(*list->front()).EventInfo(), "ev_type: 101, ev_id: 7");
    // With the last argument false the levels condition is built even while a gradual launch is
    // active.
    EXPECT_EQ(_factory.GetConditions({{3, 10}}, unrecognised, 101, 7, false)->size(), 1u);
}

// The configuration's order survives the wire and is the order of the conditions and of the unknown keys.
TEST_F(EventStatesTest, ConditionsComeInTheOrderTheConfigurationListsThem) {
    MasterConfig config{.success = true};
    // The keys are out of numeric order on purpose, so a sorted container at either end of the
    // wire would fail the check below.
    config.content.emplace_back().meta.startConditions = {{9, 1}, {4, 0}, {8, 2}, {1, 0}, {3, 0}};
    std::string error;
    const std::optional<Bytes> bytes = TrySerialize(config, error);
    ASSERT_TRUE(bytes) << error;
    const std::optional<MasterConfig> read = TryDeserialize<MasterConfig>(*bytes, error);
    ASSERT_TRUE(read) << error;
    const StartConditionsMap& conditions = read->content.at(0).meta.startConditions;
    EXPECT_THAT(conditions, ElementsAre(Pair(9u, 1u), Pair(4u, 0u), Pair(8u, 2u), Pair(1u, 0u), Pair(3u, 0u)));

    std::optional<StartConditionsMap> unrecognised;
    const auto list = _factory.GetConditions(conditions, unrecognised);
    ASSERT_TRUE(list && list->size() == 3u);
    // The three known keys 4, 1 and 3 keep their relative order once 9 and 8 are taken out.
    EXPECT_TRUE(dynamic_cast<EventStartConditionSessions*>((*list)[0].get()));
    EXPECT_TRUE(dynamic_cast<EventStartConditionDateLocal*>((*list)[1].get()));
    EXPECT_TRUE(dynamic_cast<EventStartConditionLevels*>((*list)[2].get()));
    EXPECT_THAT(*unrecognised, ElementsAre(Pair(9u, 1u), Pair(8u, 2u)));

    // Listed in another order, the conditions are the same.
    MasterConfigEventMeta reordered = read->content[0].meta;
    reordered.startConditions = {{1, 0}, {3, 0}, {4, 0}, {8, 2}, {9, 1}};
    EXPECT_EQ(reordered, read->content[0].meta);
    // Key 3 goes from 0 to 1. Order is ignored when comparing, but a changed value must still make
    // the two differ.
    reordered.startConditions[3] = 1;
    EXPECT_NE(reordered, read->content[0].meta);
}

TEST_F(EventStatesTest, DatesWaitOnTheLocalClockOfEveryZone) {
    // 1700000000 is 2023-11-14 22:13:20 UTC.
    struct Case {
        uint32_t key;
        int hours, minutes;
        std::string expected;
    };
    // Key 1 reads the number as wall-clock time, so the zone does not move it. Key 2 reads it as
    // an instant: 22:13:20 UTC is 03:43:20 the next day at UTC+05:30 and 18:43:20 at UTC-03:30.
    const std::vector<Case> cases{{1, 5, 30, "2023-11-14T22:13:20"},
                                  {1, -3, -30, "2023-11-14T22:13:20"},
                                  {2, 5, 30, "2023-11-15T03:43:20"},
                                  {2, -3, -30, "2023-11-14T18:43:20"},
                                  {2, 0, 0, "2023-11-14T22:13:20"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.expected);
        // Midnight UTC comes before every expected date in all of these zones, so no condition is
        // due when it starts.
        Clock::SetManual(DateTime::From(2023, 11, 14), TimeSpan::FromMinutes(each.hours * 60 + each.minutes));
        auto condition = One(each.key, 1700000000);
        DateTime date;
        // The date is known only from Start on.
        EXPECT_FALSE(condition->TryGetStartDate(date));
        const int reached = Listen(condition->Reached);
        condition->Start();
        ASSERT_TRUE(condition->TryGetStartDate(date));
        EXPECT_EQ(date.ToString(), each.expected);

        // Stops one second short. The date is already in local time, as is `KTime::Now()`, so the
        // difference needs no zone correction.
        Clock::Skip(date - core::KTime::Now() - TimeSpan::FromSeconds(1));
        RunFrames(2);
        EXPECT_EQ(_raises[reached], 0);
        Clock::Skip(TimeSpan::FromSeconds(1));
        RunFrames(1);
        EXPECT_EQ(_raises[reached], 1);
        EXPECT_TRUE(condition->IsReached());
        // A further frame past the date must not raise again.
        RunFrames(1);
        EXPECT_EQ(_raises[reached], 1);
    }
}

TEST_F(EventStatesTest, DaysCountFromSevenOnTheInstallDay) {
    // Installed and started at the same instant. The install date's own calendar day counts, not the day it falls on
    // in the device's zone: 23:00 UTC is already the next morning at UTC+05:00.
    struct Case {
        int installHour, zoneHours;
        uint32_t days;
        int hoursToWait;  // 0: reached at once
    };
    // Day 0 means 07:00 on the install date and day 1 means 07:00 on the next. From 18:00 UTC that
    // is 13 hours away. An install at 23:00 UTC reads 04:00 on the 11th at UTC+05:00, which leaves
    // 3 hours to 07:00 on the 11th.
    const std::vector<Case> cases{{18, 0, 0, 0}, {18, 0, 1, 13}, {23, 5, 0, 0}, {23, 5, 1, 3}};
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.installHour << "h UTC+" << each.zoneHours << ", day " << each.days);
        Clock::SetManual(DateTime::From(2024, 3, 10, each.installHour), TimeSpan::FromHours(each.zoneHours));
        _app.installDate = DateTime::From(2024, 3, 10, each.installHour);
        auto condition = One(6, each.days);
        condition->Start();
        // Days have no start date of their own.
        DateTime date;
        EXPECT_FALSE(condition->TryGetStartDate(date));
        if (each.hoursToWait == 0) {
            EXPECT_TRUE(condition->IsReached());
            continue;
        }
        EXPECT_FALSE(condition->IsReached());
        // One second short of the wait first, so that the last second alone makes the difference.
        Clock::Skip(TimeSpan::FromHours(each.hoursToWait) - TimeSpan::FromSeconds(1));
        RunFrames(1);
        EXPECT_FALSE(condition->IsReached());
        Clock::Skip(TimeSpan::FromSeconds(1));
        RunFrames(1);
        EXPECT_TRUE(condition->IsReached());
    }
}

TEST_F(EventStatesTest, CountsReachTheirConditionOnTheFirstReportAtTheTarget) {
    // A target of 0 is met by the current count at Start, with no event raised.
    auto levelsZero = One(3, 0);
    levelsZero->Start();
    EXPECT_TRUE(levelsZero->IsReached());

    auto levels = One(3, 5);
    const int levelsReached = Listen(levels->Reached);
    levels->Start();
    // The count comes from the event's argument: the fake's own number stays 0 throughout.
    _levels.CompletedLevelsCountChanged.Raise(4);
    EXPECT_FALSE(levels->IsReached());
    _levels.CompletedLevelsCountChanged.Raise(5);
    _levels.CompletedLevelsCountChanged.Raise(6);
    EXPECT_EQ(_raises[levelsReached], 1);
    // Reaching the target ends the subscription, so later counts no longer get to the condition.
    EXPECT_FALSE(_levels.CompletedLevelsCountChanged.HasSubscribers());

    auto sessions = One(4, 3);
    sessions->Start();
    // The number already meets the target, but `merged` does not make the condition look at it;
    // `started` does.
    _app.sessionNumber = 3;
    _app.SessionStateChanged.Raise(QuilSessionState::merged);
    EXPECT_FALSE(sessions->IsReached());
    _app.SessionStateChanged.Raise(QuilSessionState::started);
    EXPECT_TRUE(sessions->IsReached());

    // The value 99 plays no part for this key. The event alone completes it, since the fake's
    // tutorial flag is still false.
    auto tutorial = One(5, 99);
    tutorial->Start();
    EXPECT_FALSE(tutorial->IsReached());
    _levels.TutorialCompleted.Raise();
    EXPECT_TRUE(tutorial->IsReached());

    auto never = One(100, 0);
    never->Start();
    // Neither a high count nor a thousand days may open key 100.
    _levels.CompletedLevelsCountChanged.Raise(100);
    Clock::Skip(TimeSpan::FromDays(1000));
    RunFrames(1);
    EXPECT_FALSE(never->IsReached());
}

TEST_F(EventStatesTest, AnAbortedConditionNeverStartsAgain) {
    auto levels = One(3, 5);
    // Aborts once before Start and once after. No subscription may be left behind, and a later
    // Start must not bring the condition back to life.
    levels->Abort();
    EXPECT_FALSE(levels->IsStarted());
    levels->Start();
    levels->Abort();
    EXPECT_FALSE(_levels.CompletedLevelsCountChanged.HasSubscribers());
    levels->Start();
    _levels.CompletedLevelsCountChanged.Raise(5);
    EXPECT_FALSE(levels->IsReached());

    // A date is watched by frames and not through the fake's events, so the abort is checked by
    // passing the due moment, 60 seconds ahead, and running a frame.
    auto date = One(1, LocalUnix(60));
    date->Start();
    date->Abort();
    Clock::Skip(TimeSpan::FromMinutes(2));
    RunFrames(1);
    EXPECT_FALSE(date->IsReached());
}

// Turns the factory's missing list, as an empty map gives, into an empty one that a group can take
// directly. Unrecognised keys are dropped here.
StartConditionList Build(SubControllerStartConditions& factory, const StartConditionsMap& map) {
    std::optional<StartConditionsMap> unrecognised;
    auto list = factory.GetConditions(map, unrecognised, 101, 7, true);
    return list ? std::move(*list) : StartConditionList();
}

TEST_F(EventStatesTest, AGroupIsReachedOnceWhenItsLastConditionIs) {
    // With nothing to wait for, a group is reached on its first Start, and the second Start must
    // not raise again.
    CommonEventStartConditions empty({});
    const int emptyReached = Listen(empty.Reached);
    empty.Start();
    empty.Start();
    EXPECT_EQ(_raises[emptyReached], 1);

    _levels.levels = 1;
    // The levels target of 0 is met at Start, while the session target of 2 is not, as the fake
    // still says 1. The group therefore waits with one of its two conditions reached.
    CommonEventStartConditions group(Build(_factory, {{3, 0}, {4, 2}}), 101, 7);
    const int reached = Listen(group.Reached);
    group.Start();
    EXPECT_EQ(_raises[reached], 0);
    _app.sessionNumber = 2;
    _app.SessionStateChanged.Raise(QuilSessionState::started);
    EXPECT_EQ(_raises[reached], 1);

    // Reached is final.
    group.Restart(Build(_factory, {{100, 0}}));
    // Key 100 is never reached, so a group that had taken the new list would read as unreached
    // here.
    EXPECT_TRUE(group.IsReached());
}

TEST_F(EventStatesTest, TheStartDateIsTheEarliestAndRestartWaitsAfresh) {
    // At UTC a local date and a UTC date of the same number fall at the same moment, so both can
    // be built from one midnight.
    SetZone(0, 0);
    // 10:00 local against an instant that comes out at 09:00 local, a day ahead.
    const DateTime tomorrow = core::KTime::Now().Date().AddDays(1);
    // The later date is listed first, so a group that simply returned its first condition's date
    // would fail.
    CommonEventStartConditions group(Build(_factory, {{1, core::ToUnixTimestamp(tomorrow.AddHours(10))},
                                                      {2, core::ToUnixTimestamp(tomorrow.AddHours(9))}}));
    DateTime date;
    EXPECT_FALSE(group.TryGetStartDate(date));
    group.Start();
    ASSERT_TRUE(group.TryGetStartDate(date));
    EXPECT_EQ(date, tomorrow.AddHours(9));

    // The new list is started by Restart itself: its levels target of 0 is met without another
    // Start. The dates of the old list no longer answer.
    group.Restart(Build(_factory, {{3, 0}}));
    EXPECT_TRUE(group.IsReached());
    EXPECT_FALSE(group.TryGetStartDate(date));
    // Passes both dates of the replaced list and runs a frame after them.
    Clock::Skip(TimeSpan::FromDays(2));
    RunFrames(1);
}

TEST_F(EventStatesTest, AnEventIsTerminatedFortyEightHoursAfterItsFinish) {
    CommonEventTerminator terminator(CommonEventTerminator::kDefaultTerminateAfter);
    int terminated = 0;
    terminator.Initialize({this, [&] { ++terminated; }});
    // A finish of 0 stands for no finish time. Read as a date in 1970 it would be long past and
    // terminate at once.
    EXPECT_FALSE(terminator.Launch(0));
    EXPECT_FALSE(terminator.IsTerminated());

    // 172800 seconds are 48 hours, so this finish sits exactly on the limit and `finish - 1` is
    // one second beyond it.
    const uint32_t finish = LocalUnix(-172800);
    EXPECT_TRUE(terminator.Launch(finish - 1));
    EXPECT_TRUE(terminator.IsTerminated());
    // An event that is already over is reported by the return value alone, without the callback.
    EXPECT_EQ(terminated, 0);

    CommonEventTerminator armed(CommonEventTerminator::kDefaultTerminateAfter);
    armed.Initialize({this, [&] { ++terminated; }});
    // Due one second from now. Launching twice must still give a single callback, as the count at
    // the end shows.
    EXPECT_FALSE(armed.Launch(finish + 1));
    EXPECT_FALSE(armed.Launch(finish + 1));
    EXPECT_FALSE(armed.ForceCheck());
    RunFor(0.5);
    EXPECT_FALSE(armed.IsTerminated());
    Clock::Skip(TimeSpan::FromSeconds(1));
    RunFrames(1);
    EXPECT_TRUE(armed.IsTerminated());
    EXPECT_EQ(terminated, 1);

    // With no Launch before it, ForceCheck terminates at once, even with no callback set. After a
    // Launch it answers false until the time has come, as with `armed` above.
    CommonEventTerminator never(CommonEventTerminator::kDefaultTerminateAfter);
    EXPECT_TRUE(never.ForceCheck());
    EXPECT_TRUE(never.IsTerminated());
}

// Waiting at 12:00 UTC for 14:00, the device moves fourteen hours east. A local date's wall-clock 14:00 has passed
// there; a UTC date's instant is still two hours off, and so is a termination counted in UTC.
TEST_F(EventStatesTest, AMovedZoneMovesOnlyTheLocalDates) {
    const TimeSpan east = TimeSpan::FromHours(14);
    const uint32_t twoPm = core::ToUnixTimestamp(DateTime::From(2026, 3, 14, 14));
    // Both keys get the same number, which means 14:00 on the wall for key 1 and 14:00 UTC for key
    // 2.
    for (const uint32_t key : {1u, 2u}) {
        SCOPED_TRACE(key);
        Clock::SetManual(DateTime::From(2026, 3, 14, 12));
        auto condition = One(key, twoPm);
        const int reached = Listen(condition->Reached);
        condition->Start();
        CommonEventTerminator terminator(CommonEventTerminator::kDefaultTerminateAfter);
        terminator.Initialize({this, [] {}});
        // The terminator has to count on the same kind of clock as the date it belongs to, or the
        // two would part when the zone moves.
        const EventClock clock = key == 1 ? EventClock::Local() : EventClock::Utc();
        // The finish lies 48 hours before 14:00, so the termination falls due at the same moment
        // as the condition.
        EXPECT_FALSE(terminator.Launch(twoPm - CommonEventTerminator::kDefaultTerminateAfter, clock));

        // 12:00 UTC now reads 02:00 on the 15th, past 14:00 on the 14th for anything counted in
        // local time.
        Clock::SetZone(east);
        RunFrames(2);
        EXPECT_EQ(_raises[reached], key == 1 ? 1 : 0);
        EXPECT_EQ(terminator.IsTerminated(), key == 1);
        if (key == 1) continue;
        DateTime date;
        ASSERT_TRUE(condition->TryGetStartDate(date));
        EXPECT_EQ(date.ToString(), "2026-03-15T04:00:00") << "14:00 UTC read at UTC+14";

        // One second before 14:00 UTC, and the skip of two seconds below lands one second after
        // it.
        Clock::Skip(TimeSpan::FromHours(2) - TimeSpan::FromSeconds(1));
        RunFrames(2);
        EXPECT_EQ(_raises[reached], 0);
        EXPECT_FALSE(terminator.ForceCheck());
        Clock::Skip(TimeSpan::FromSeconds(2));
        RunFrames(1);
        EXPECT_EQ(_raises[reached], 1);
        EXPECT_TRUE(terminator.IsTerminated());
    }
}

TEST_F(EventStatesTest, ADateThatPassedInTheBackgroundIsSeenWhenASessionStarts) {
    auto date = One(1, LocalUnix(3600));
    date->Start();
    // No frame runs after the skip, so the passed hour can be noticed only through the session
    // state calls below.
    Clock::Skip(TimeSpan::FromHours(2));
    // What a session start does before any frame runs.
    EventsTimerBehaviour::OnSessionStateChanged(QuilSessionState::may_stop);
    EXPECT_FALSE(date->IsReached());
    EventsTimerBehaviour::OnSessionStateChanged(QuilSessionState::started);
    EXPECT_TRUE(date->IsReached());
}

struct FakePersonal final : IGradualPersonalController {
    bool IsBannerShowConditionReached() const override { return banner; }
    bool IsEventUnlockConditionsReached() const override { return unlocked; }
    // The second and third numbers differ so that their order shows: the gate hands this entry out
    // as (4, 10, 2).
    std::vector<GradualConditionsProgress> GetCurrentConditions() const override { return {{4, 2, 10}}; }
    bool banner = false;
    bool unlocked = false;
};

TEST_F(EventStatesTest, TheGradualGateOpensWithItsPersonalController) {
    // The fake has no personal controller yet, so this gate has no conditions, opens on Start and
    // answers zeros for counts.
    CommonEventGradualLaunch open(_levels, 101, 7);
    open.Start();
    EXPECT_TRUE(open.IsBannerCanShow() && open.IsReached());
    EXPECT_FALSE(open.IsConditionsExist());
    EXPECT_EQ(open.GetConditionCount(0), std::tuple(0u, 0u, 0u));

    FakePersonal personal;
    _levels.personal = &personal;
    CommonEventGradualLaunch gate(_levels, 101, 7);
    // Subscribed before Start, so a raise during Start would be counted too.
    const int banner = Listen(gate.OnBannerCanShow);
    const int unlocked = Listen(gate.OnReached);
    gate.Start();
    EXPECT_TRUE(gate.IsConditionsExist());
    EXPECT_FALSE(gate.IsBannerCanShow() || gate.IsReached());
    EXPECT_EQ(gate.GetConditionCount(0), std::tuple(4u, 10u, 2u));
    // An index past the end gives zeros instead of failing.
    EXPECT_EQ(gate.GetConditionCount(1), std::tuple(0u, 0u, 0u));
    // The fake's own flags stay false, so it is the raised events that open the gate. The second
    // unlock must not be passed on.
    personal.BannerShowConditionReached.Raise();
    personal.EventUnlockConditionsReached.Raise();
    personal.EventUnlockConditionsReached.Raise();
    EXPECT_TRUE(gate.IsBannerCanShow() && gate.IsReached());
    EXPECT_EQ(_raises[banner], 1);
    EXPECT_EQ(_raises[unlocked], 1);
}

TEST_F(EventStatesTest, OnboardingMovesForwardAndReportsEachStep) {
    std::vector<uint32_t> stored;
    // The stored number holds the general step in its low 16 bits and the tutorial step above
    // them, here 3 and 2.
    CommonEventOnboardingController restored({7, "preparation", "1.0.0"}, 3 + 2 * 65536,
                                             {this, [&](uint32_t value) { stored.push_back(value); }});
    // Slides count from 0 and tutorial steps from 1, so slide 1 is step 2, already stored, and
    // nothing is saved or sent. Slide 2 is step 3 and goes out as `3.3`, the general step followed
    // by the tutorial step.
    restored.ChangeTutorialSlide(1);
    EXPECT_TRUE(stored.empty());
    restored.ChangeTutorialSlide(2);
    EXPECT_THAT(stored, ElementsAre(3 + 3 * 65536u));
    const auto sent = Events("lo_onboarding");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("step"), "3.3");
    EXPECT_EQ(sent[0].Param("total_steps"), "6");
    EXPECT_EQ(sent[0].Param("uid"), "7");
    EXPECT_EQ(sent[0].Param("lo_type"), "preparation");

    CommonEventOnboardingController fresh({7, "preparation", "1.0.0"}, 0, {});
    // Steps may be skipped: a started level goes straight to 4. The banner click belongs to an
    // earlier step and cannot take the funnel back. With no callback given, the steps still
    // advance.
    fresh.LevelStarted();
    EXPECT_EQ(fresh.GeneralStep(), 4);
    fresh.BannerClick();
    EXPECT_EQ(fresh.GeneralStep(), 4);
    fresh.LevelFinished();
    fresh.OpenEventScreen();
    EXPECT_EQ(fresh.GeneralStep(), 6);
    EXPECT_EQ(Events("lo_onboarding").back().Param("step"), "6");

    // One byte each: a step changes only its own byte, and the welcome byte stays as stored.
    std::vector<uint32_t> bytes;
    // From the lowest byte up these are the general step 2 and the welcome step 3, with the
    // tutorial byte still 0. Opening the tutorial makes it 0x0303, and slide 1 then puts 2 in the
    // third byte, giving 0x020303.
    CommonEventOnboardingController packed({7, "map", "1.0.0"}, 0x0300u + 2,
                                           {this, [&](uint32_t value) { bytes.push_back(value); }}, {},
                                           CommonEventOnboardingController::Packing::Bytes);
    packed.OpenTutorial();
    packed.ChangeTutorialSlide(1);
    EXPECT_THAT(bytes, ElementsAre(0x0303u, 0x020303u));
    EXPECT_EQ(packed.WelcomeStep(), 3);
    EXPECT_EQ(packed.TutorialStep(), 2);
}

TEST_F(EventStatesTest, TheFirstStepNamesItsTapUnlessTheFunnelIsPlain) {
    using Controller = CommonEventOnboardingController;
    for (const auto [firstStep, expected] :
         {std::pair(Controller::FirstStep::WithPart, "1.1"), std::pair(Controller::FirstStep::Plain, "1")}) {
        SCOPED_TRACE(expected);
        // Both rounds share the fixture's record of sent events, so the second must start from an
        // empty one.
        ClearEvents();
        std::vector<uint32_t> stored;
        Controller funnel({7, "preparation", "1.0.0"}, 0, {this, [&](uint32_t value) { stored.push_back(value); }}, {},
                          Controller::Packing::Halves, firstStep);
        // The second click repeats a step already taken, so one value is stored and one event
        // sent. The stored 1 is the same for both kinds of funnel; only the reported text differs.
        funnel.BannerClick();
        funnel.BannerClick();
        EXPECT_THAT(stored, ElementsAre(1u));
        const auto sent = Events("lo_onboarding");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("step"), expected);
    }
}

}  // namespace
}  // namespace veltrix::events
