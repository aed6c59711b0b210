/*
 * Runs timers on the test loop and moves the clock by hand, to show that ticks decide when time is
 * added and the clock decides how much.
 */
#include "engine/base/Clock.h"
#include "game_services/time/TimerFreezable.h"
#include "support/engine/EngineTest.h"

namespace veltrix::game_services {

namespace {

using TimerTest = test::EngineTest;

TEST_F(TimerTest, CountsWallClockTimeAtEachTick) {
    EXPECT_THROW(Timer(0), std::invalid_argument);
    Timer timer(1);
    timer.Reset(true);
    EXPECT_FALSE(timer.IsStarted());

    int ticks = 0;
    timer.Tick.Subscribe(this, [&](float) { ++ticks; });
    timer.Start();
    RunFor(2.5);
    timer.Pause();
    RunFor(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(timer.Time(), 2, 0.05);

    timer.Start();
    Clock::Skip(TimeSpan::FromSeconds(30));
    RunFor(1.1);
    // The tick adds 31 seconds to the 2 held before; the half second run before the pause is lost.
    EXPECT_NEAR(timer.Time(), 33, 0.05);

    timer.Reset(true);
    RunFor(1.1);
    EXPECT_NEAR(timer.Time(), 1, 0.05);

    Clock::Skip(TimeSpan::FromSeconds(-30));
    RunFor(1);
    EXPECT_NEAR(timer.Time(), 1, 0.05) << "a clock moved back takes nothing away";
}

TEST_F(TimerTest, CountsAllButTheFrozenTime) {
    TimerFreezable<bool> timer([](bool isFrozen) { return isFrozen; }, 1);
    timer.SetFreezeStateData(true);
    timer.Start();
    RunFor(3);
    EXPECT_EQ(timer.Time(), 0);

    timer.SetFreezeStateData(false);
    RunFor(2.5);
    timer.SetFreezeStateData(false);
    timer.SetFreezeStateData(true);
    // A state change adds the time so far without waiting for a tick, and repeating the same state
    // counts nothing twice.
    EXPECT_NEAR(timer.Time(), 2.5, 0.05);

    RunFor(10);
    timer.SetFreezeStateData(true);
    timer.SetFreezeStateData(false);
    RunFor(0.6);
    // Ticks keep their one-second rhythm from Start: the next comes 0.5 seconds after the thaw,
    // giving 3.0, and the last 0.1 is not yet counted.
    EXPECT_NEAR(timer.Time(), 3, 0.05);
}

}  // namespace

}  // namespace veltrix::game_services
