/*
 * Runs queued actions, per-frame updates, delayed calls and server time through simulated frames
 * and checks the order of their callbacks. The callbacks append marks to one string of the
 * fixture, and taking that string empties it, so an expectation covers what ran since the previous
 * one. Work that waits for a frame stays pending until the test runs one, so the order of
 * scheduling, running frames and taking marks matters.
 */
#include <thread>

#include "core/extensions/ComponentExt.h"
#include "core/runtime/KLateUpdater.h"
#include "core/runtime/KUpdater.h"
#include "core/runtime/MainThreadDispatcher.h"
#include "core/runtime/RoutineManager.h"
#include "core/time/KServerTime.h"
#include "core/time/KTime.h"
#include "engine/base/Problems.h"
#include "engine/base/Workers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace veltrix::core {
namespace {

class RuntimeTest : public test::EngineTest {
protected:
    Action Note(char mark) {
        return {this, [this, mark] { marks += mark; }};
    }
    std::string Take() { return std::exchange(marks, {}); }

    std::string marks;
};

TEST_F(RuntimeTest, QueuedActionsRunInOrderOnTheMainThreadAndNestedOnesInTheSameFrame) {
    // Joining the thread before b is queued fixes the order: a is in the queue already, and c
    // lands behind b because a queues it while running.
    std::thread([this] {
        MainThreadDispatcher::EnqueueStatic({this, [this] {
                                                 marks += Workers::IsMainThread() ? 'a' : '!';
                                                 MainThreadDispatcher::EnqueueStatic(Note('c'));
                                             }});
    }).join();
    MainThreadDispatcher::EnqueueStatic({});
    MainThreadDispatcher::EnqueueStatic(Note('b'));
    EXPECT_EQ(Take(), "");
    RunFrames();
    EXPECT_EQ(Take(), "abc");
}

TEST_F(RuntimeTest, AnActionMayWaitForAWorkerThatQueuesAnother) {
    // The action blocks on the worker, so the queue must not be locked while an action runs: the
    // worker could not enqueue, and the join would never return.
    MainThreadDispatcher::EnqueueStatic(
        {this, [this] { std::thread([this] { MainThreadDispatcher::EnqueueStatic(Note('w')); }).join(); }});
    RunFrames(2);
    EXPECT_EQ(Take(), "w");
}

TEST_F(RuntimeTest, AThrowingActionLeavesTheRestForTheNextFrameButNotForTheNextRun) {
    MainThreadDispatcher::EnqueueStatic([] { throw std::runtime_error("broken"); });
    MainThreadDispatcher::EnqueueStatic(Note('a'));
    // The exception ends this frame's walk and is recorded as one problem; a stays queued for the
    // next frame.
    RunFrames();
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Problems::All().size(), 1u);
    Problems::Clear();
    RunFrames();
    EXPECT_EQ(Take(), "a");

    MainThreadDispatcher::EnqueueStatic(Note('b'));
    RestartEngine();
    const Ref second = Node::Create("Second")->AddComponent<MainThreadDispatcher>();
    RunFrames();
    EXPECT_EQ(Take(), "");
    EXPECT_FALSE(second);
}

struct Ticker : Object, IKUpdate, IKLateUpdate {
    explicit Ticker(Action action) : action(std::move(action)) {}
    void KUpdate() override { action(); }
    void KLateUpdate() override { action(); }

    Action action;
};

TEST_F(RuntimeTest, TheUpdaterAddsAtOnceRemovesNextFrameAndDropsTheDead) {
    Ticker removed(Note('r'));
    auto added = std::make_unique<Ticker>(Note('a'));
    // In frame one r still runs, since a removal takes effect a frame later, while a joins at
    // once. Frame two has a alone, which makes raa.
    Ticker first({this, [&] {
                      KUpdater::Instance()->Remove(first);
                      KUpdater::Instance()->Remove(removed);
                      KUpdater::Instance()->Add(*added);
                  }});
    KUpdater::Instance()->Add(first);
    KUpdater::Instance()->Add(removed);
    RunFrames(2);
    EXPECT_EQ(Take(), "raa");

    // Adding again cancels the pending removal without entering the ticker twice, so the frame
    // gives one a. Once the ticker is destroyed, the next frame adds nothing.
    KUpdater::Instance()->Remove(*added);
    KUpdater::Instance()->Add(*added);
    RunFrames();
    added.reset();
    RunFrames();
    EXPECT_EQ(Take(), "a");
}

TEST_F(RuntimeTest, ALateUpdateMayRemoveItselfWithoutSkippingTheNext) {
    Ticker next(Note('n'));
    // The two frames give fn and n. If the removal shifted the list under the walk, frame one
    // would miss n and the result would be fn.
    Ticker first({this, [&] {
                      marks += 'f';
                      KLateUpdater::Instance()->Remove(&first);
                  }});
    KLateUpdater::Instance()->Add(first);
    KLateUpdater::Instance()->Add(next);
    RunFrames(2);
    EXPECT_EQ(Take(), "fnn");
}

// As in a destructor at shutdown, when a new node would outlive the game.
TEST(HostsTest, NoneIsMadeWhileNoGameRuns) {
    EXPECT_EQ(KUpdater::Instance(), nullptr);
    EXPECT_EQ(KLateUpdater::Instance(), nullptr);
    EXPECT_EQ(RoutineManager::Instance(), nullptr);
}

TEST_F(RuntimeTest, DelayedCallsFireAtTheirMoment) {
    Component* host = RoutineManager::Instance();
    const Callback<char> note(this, [this](char mark) { marks += mark; });
    InvokeAction(host, Note('a'), -1);
    DelayFrames(host, Note('b'), 0);
    EXPECT_EQ(Take(), "ab");

    // Scheduling from the Update phase of frame 1 fixes where the counting begins. A delay of 1
    // frame ends within that same frame and 2 frames in the next. The tiny negative delay also
    // waits for the next frame, unlike the -1 above, which ran inside the call.
    Engine::EveryFrame(FramePhase::Update, {this, [&] {
                                                if (Time::FrameCount() != 1) return;
                                                InvokeAction(host, Note('n'), -0.0005f);
                                                InvokeAction(host, note, 0, 'e', false);
                                                DelayFrames(host, note, '1', 1);
                                                DelayFrames(host, Note('2'), 2);
                                                DelayFrames(host, Note('x'), 1).Stop();
                                            }});
    RunFrames();
    EXPECT_EQ(Take(), "e1");
    RunFrames();
    EXPECT_EQ(Take(), "n2");
}

TEST_F(RuntimeTest, RealTimeCallsOfTheHostSurviveAPauseAndASceneChange) {
    // At scale 0 game time stands still, so the pair's two seconds do not pass during the first
    // three. The true argument makes r count real time.
    Time::SetScale(0);
    InvokeAction(RoutineManager::Instance(), Note('r'), 2, true);
    const Callback<char, char> pair(this, [this](char first, char second) { marks += {first, second}; });
    InvokeAction(RoutineManager::Instance(), pair, 'g', 't', 2);
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    RunFor(3);
    EXPECT_EQ(Take(), "r");
    Time::SetScale(1);
    RunFor(3);
    EXPECT_EQ(Take(), "gt");
}

struct FixedServerTime : Object, IServerTimeProvider {
    bool IsReliable() const override { return true; }
    DateTime UtcNow() const override { return DateTime::From(2030, 1, 1); }
    Event<int64_t>& ServerTimeUpdated() override { return updated; }

    Event<int64_t> updated;
};

TEST_F(RuntimeTest, ServerTimeFollowsOnlyTheLatestProvider) {
    EXPECT_FALSE(KServerTime::IsReliable());
    EXPECT_EQ(KServerTime::UtcNow(), KTime::UtcNow());

    FixedServerTime replaced;
    FixedServerTime current;
    KServerTime::ServerTimeUpdated().Subscribe(this, [this](int64_t seconds) { marks += std::to_string(seconds); });
    KServerTime::Initialize(replaced);
    KServerTime::Initialize(current);
    // The rejected call must leave the current provider in place: its 2 is still heard below,
    // while the 1 of the replaced provider is not.
    EXPECT_THAT([] { KServerTime::Initialize({}); }, testing::ThrowsMessage<std::invalid_argument>("provider"));
    replaced.updated.Raise(1);
    current.updated.Raise(2);
    EXPECT_EQ(Take(), "2");
    EXPECT_EQ(KServerTime::UtcNow().Year(), 2030);
}

}  // namespace
}  // namespace veltrix::core
