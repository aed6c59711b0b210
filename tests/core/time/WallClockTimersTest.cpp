#include "core/time/KTime.h"
#include "core/time/WallClockTimers.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ZoneRules.h"

namespace veltrix::core {
namespace {

// The engine's clock starts at 12:00 UTC in a zone of offset 0, so local time is 12:00 too.
class WallClockTimersTest : public test::EngineTest {
protected:
    WallClockTimers& Timers() { return *WallClockTimers::Instance(); }
    static DateTime At(int hour, int minute = 0) { return DateTime::From(2026, 3, 14, hour, minute); }

    Action Note(char mark) {
        return {this, [this, mark] { marks += mark; }};
    }
    std::string Take() { return std::exchange(marks, {}); }

public:
    void OnA() { marks += 'A'; }
    void OnB() { marks += 'B'; }

protected:
    std::string marks;
};

TEST_F(WallClockTimersTest, ATargetThatHasComeFiresInsideTheCallAndALaterOneOnTheFirstFrameAtIt) {
    EXPECT_FALSE(Timers().SetupTimer(At(11), Note('p')));
    EXPECT_FALSE(Timers().SetupTimer(KTime::Now(), Note('n')));
    EXPECT_EQ(Take(), "pn");

    const WallClockTimerPtr timer = Timers().SetupTimer(KTime::Now().AddSeconds(2), Note('f'));
    ASSERT_TRUE(timer);
    RunFor(1.9);
    EXPECT_EQ(Take(), "");
    RunFor(0.15);
    EXPECT_EQ(Take(), "f");
    EXPECT_EQ(Timers().PendingCount(), 0u);
    Timers().StopTimer(timer);
}

TEST_F(WallClockTimersTest, TheSameTargetAndMethodGiveTheSameTimerWhileLambdasAndOtherTargetsGiveNewOnes) {
    const WallClockTimerPtr first = Timers().SetupTimer(At(13), {this, &WallClockTimersTest::OnA});
    EXPECT_EQ(Timers().SetupTimer(At(13), {this, &WallClockTimersTest::OnA}), first);
    EXPECT_NE(Timers().SetupTimer(At(13), {this, &WallClockTimersTest::OnB}), first);
    EXPECT_NE(Timers().SetupTimer(At(14), {this, &WallClockTimersTest::OnA}), first);
    EXPECT_NE(Timers().SetupTimer(At(13), Note('x')), Timers().SetupTimer(At(13), Note('x')));
    EXPECT_EQ(Timers().PendingCount(), 5u);

    Clock::Skip(TimeSpan::FromHours(1.5));
    RunFrames();
    EXPECT_EQ(Take(), "ABxx");
}

TEST_F(WallClockTimersTest, JumpsOfTheClockAndOfTheZoneMoveTheMomentOfFiring) {
    Timers().SetupTimer(At(12, 10), Note('a'));
    Timers().SetupTimer(At(13), Note('b'));
    // A UTC target, which no zone moves.
    Timers().SetupTimer(At(13, 30), Note('u'), true);

    // Back an hour: the ten minutes of real time that were due are not enough.
    Clock::Skip(TimeSpan::FromHours(-1));
    RunFor(11 * 60);
    EXPECT_EQ(Take(), "");

    // Forwards past the first target: it fires at the next frame, not after the wait that it had left.
    Clock::Skip(TimeSpan::FromMinutes(61));
    RunFrames();
    EXPECT_EQ(Take(), "a");

    // Moving to a zone two hours east makes local time 14:xx.
    Clock::SetManual(Clock::UtcNow(), TimeSpan::FromHours(2));
    RunFrames();
    EXPECT_EQ(Take(), "b");

    Clock::SetManual(At(13, 29), TimeSpan::FromHours(2));
    RunFrames();
    EXPECT_EQ(Take(), "");
    RunFor(61);
    EXPECT_EQ(Take(), "u");
}

// Berlin moves from +01:00 to +02:00 on 2027-03-28 at 01:00 UTC and back on 2027-10-31 at 01:00 UTC.
TEST_F(WallClockTimersTest, TheTimeLeftUntilALocalDateIsRealTimeAcrossAChangeOfSummerTime) {
    const test::ZoneRules berlin(test::ZoneRules::kBerlin);
    const auto utc = [](int month, int day, int hour, int minute) {
        return DateTime::From(2027, month, day, hour, minute);
    };
    const struct {
        DateTime now;
        DateTime end;
        bool endIsUtc;
        double minutesLeft;
    } cases[] = {
        // Monday 04:00 CEST is 02:00 UTC, whichever offset is in force now.
        {utc(3, 28, 0, 50), utc(3, 29, 4, 0), false, 25 * 60 + 10},
        {utc(3, 28, 1, 10), utc(3, 29, 4, 0), false, 24 * 60 + 50},
        // Sunday 04:00 CET is 03:00 UTC.
        {utc(10, 31, 0, 30), utc(10, 31, 4, 0), false, 150},
        {utc(3, 28, 0, 50), utc(3, 29, 2, 0), true, 25 * 60 + 10},
        {utc(3, 29, 2, 30), utc(3, 29, 4, 0), false, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToString() + " to " + c.end.ToString());
        Clock::SetManual(c.now);
        Clock::SetZone(std::nullopt);
        EXPECT_EQ(KTime::Until(c.end, c.endIsUtc).TotalMinutes(), c.minutesLeft);
    }

    // A still game is woken when the target comes, not an hour after it.
    Clock::SetManual(utc(3, 28, 0, 50));
    Clock::SetZone(std::nullopt);
    Timers().SetupTimer(utc(3, 29, 4, 0), Note('m'));
    RunFrames();
    EXPECT_NEAR(Engine::SecondsUntilNeeded(), (25 * 60 + 10) * 60.0, 1);
    Clock::Skip(TimeSpan::FromMinutes(25 * 60 + 10));
    RunFrames();
    EXPECT_EQ(Take(), "m");
}

TEST_F(WallClockTimersTest, ATimerThatCameDueInTheBackgroundFiresAsTheFocusReturns) {
    Timers().SetupTimer(At(15), Note('f'));
    Application::SetPaused(true);
    Application::SetFocused(false);
    Clock::Skip(TimeSpan::FromHours(4));
    Application::SetPaused(false);
    Application::SetFocused(true);
    EXPECT_EQ(Take(), "f");
}

TEST_F(WallClockTimersTest, AStoppedTimerNeverFiresEvenWhenACallbackOfTheSameWalkStopsIt) {
    WallClockTimerPtr second;
    const WallClockTimerPtr stopped = Timers().SetupTimer(At(12, 30), Note('s'));
    Timers().SetupTimer(At(12, 40), {this, [&] {
                                         marks += 'a';
                                         Timers().StopTimer(second);
                                         Timers().SetupTimer(At(12, 45), Note('c'));
                                         Timers().SetupTimer(At(18), Note('d'));
                                     }});
    second = Timers().SetupTimer(At(12, 50), Note('b'));
    Timers().StopTimer(stopped);

    Clock::Skip(TimeSpan::FromHours(1));
    Timers().UpdateAllTimers();
    EXPECT_EQ(Take(), "ac");
    EXPECT_EQ(Timers().PendingCount(), 1u);
}

TEST_F(WallClockTimersTest, ATimerWhoseOwnerIsGoneIsDropped) {
    {
        Object owner;
        Timers().SetupTimer(At(13), {&owner, [this] { marks += '!'; }});
    }
    Clock::Skip(TimeSpan::FromHours(2));
    RunFrames();
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Timers().PendingCount(), 0u);
}

}  // namespace
}  // namespace veltrix::core
