/*
 * Runs coroutines through the engine's frames and checks in which frame they resume and what ends
 * them. `StartRoutine` runs a routine up to its first unfinished wait before it returns; later
 * steps come with the frames. The routines of `RoutineTest` write to `frames`, either a frame
 * number or a marker, where -1 means that `Then` went on after its inner routine.
 */
#include "engine/base/Problems.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

struct Counter : Object {
    Routine Count(int* total) {
        while (true) {
            ++*total;
            co_await NextFrame();
        }
    }
};

class RoutineTest : public EngineTest {
protected:
    // The waits are taken by value: the routine outlives the call, and a reference to the caller's
    // temporary list would dangle after the first suspension.
    Routine Pass(std::vector<Wait> waits) {
        for (const Wait& wait : waits) {
            co_await wait;
            frames.push_back(Time::FrameCount());
        }
    }

    Routine Then(Routine inner) {
        co_await inner;
        frames.push_back(-1);
    }

    Routine StopItself() {
        // Lets `StartRoutine` return first, so that `handle` is assigned by the time it is used.
        // Stopping does not cut the running step short: 1 is still noted, and the next wait never
        // resumes.
        co_await NextFrame();
        handle.Stop();
        frames.push_back(1);
        co_await WaitUntil([] { return true; });
        frames.push_back(2);
    }

    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    std::vector<int64_t> frames;
    RoutineHandle handle;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    Time::SetScale(0.5f);
    StartRoutine(
        this, Then(Pass({WaitUntil([] { return true; }), NextFrame(), EndOfFrame(), EndOfFrame(), WaitRealSeconds(0.5),
                         WaitSeconds(0.5), WaitSeconds(0), WaitWhile([] { return Time::FrameCount() < 100; })})));
    RunFor(2);
    // At 60 frames a second, half a real second takes 30 frames, 2 to 32; at half speed, half a
    // scaled second takes 60, 32 to 92. A wait of zero seconds still costs a frame.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 1, 2, 32, 92, 93, 100, -1));
}

TEST_F(RoutineTest, DeactivatingTheNodeEndsItForGoodButDisablingDoesNot) {
    Counter counter;
    int total = 0;
    auto* host = Node::Create("host")->AddComponent<Component>();
    handle = host->StartRoutine(counter.Count(&total));
    host->SetEnabled(false);
    RunFrames(2);
    host->GetNode()->SetActive(false);
    host->GetNode()->SetActive(true);
    RunFrames(2);
    // One count at the start and one in each of the two frames while disabled; none after the node
    // went inactive, though it was active again at once.
    EXPECT_EQ(total, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AMemberRoutineEndsWithItsObjectAndItsAwaiterGoesOn) {
    auto counter = std::make_unique<Counter>();
    int total = 0;
    StartRoutine(Owner::Forever(), Then(counter->Count(&total)));
    counter.reset();
    RunFrames(2);
    EXPECT_EQ(total, 1);
    // `Count` loops forever, so only the end of its object can have let `Then` go on.
    EXPECT_THAT(frames, testing::ElementsAre(-1));
}

TEST_F(RoutineTest, StoppingOrThrowingEndsIt) {
    handle = StartRoutine(this, StopItself());
    StartRoutine(this, Then(Fail()));
    RunFrames(3);
    // No -1: an exception in the inner routine ends the awaiting one as well.
    EXPECT_THAT(frames, testing::ElementsAre(1));
    EXPECT_THAT(Problems::All(), testing::ElementsAre("Exception: boom"));
    Problems::Clear();
}

}  // namespace
}  // namespace veltrix::test
