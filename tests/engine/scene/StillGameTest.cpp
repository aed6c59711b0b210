/*
 * Checks what the engine tells about standing still: how long until it needs a frame, whether the
 * last frame settled, and how game time advances over a long gap between frames. The tables
 * restart the engine for each case, set one thing going, run a frame and compare
 * Engine::SecondsUntilNeeded or Engine::LastFrameSettled with the expected value. Times count from
 * the end of the last frame, so a wait of 2 seconds is due in 2 - kFrame after one frame. Asking
 * for those seconds also bears on the next frame's time step, so the order of calls matters in the
 * tests of long frames.
 */
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// Leaves NeedsEveryFrame as it is inherited, so merely having it in the scene makes the next frame
// due at once.
struct Poller : Component {
    void Update() override {}
};

struct QuietPoller : Component {
    void Update() override {}
    // Takes back the claim on every frame that a component otherwise makes, which is why its case
    // expects kNever although it has an Update.
    bool NeedsEveryFrame() const override { return false; }
};

class StillGameTest : public EngineTest {
public:
    // The wait is taken by value so that it lives in the coroutine's own frame across the
    // suspension. The count goes up only once the wait has ended, so it tells finished waits from
    // pending ones.
    Routine Await(Wait wait) {
        co_await std::move(wait);
        ++resumed;
    }

    // Awaits the same wait again and again without moving from it, so the routine is still waiting
    // whenever a case looks.
    static Routine Forever(Wait wait) {
        while (true) co_await wait;
    }

    static Routine AwaitRoutine(RoutineHandle other) { co_await other; }

    int resumed = 0;
};

TEST_F(StillGameTest, EachThingTellsWhenItNeedsTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(StillGameTest&)> setUp;
        /// After one frame.
        double seconds;
    };
    const std::vector<Case> cases = {
        {"nothing", [](StillGameTest&) {}, kNever},
        {"game seconds at half speed",
         [](StillGameTest& test) {
             // Two game seconds at half speed take four real ones, and the first frame has used up
             // kFrame of them.
             Time::SetScale(0.5f);
             StartRoutine(&test, test.Await(WaitSeconds(2)));
         },
         4 - kFrame},
        {"game seconds in stopped time",
         [](StillGameTest& test) {
             // Game time stands still at scale 0, so the wait cannot end by itself and no frame is
             // worth running for it.
             Time::SetScale(0);
             StartRoutine(&test, test.Await(WaitSeconds(2)));
         },
         kNever},
        {"real seconds", [](StillGameTest& test) { StartRoutine(&test, test.Await(WaitRealSeconds(1.5))); },
         1.5 - kFrame},
        {"every frame", [](StillGameTest& test) { StartRoutine(&test, Forever(NextFrame())); }, 0},
        {"a condition", [](StillGameTest& test) { StartRoutine(&test, Forever(WaitUntil([] { return false; }))); }, 0},
        {"a condition that gives up",
         [](StillGameTest& test) { StartRoutine(&test, test.Await(WaitUntil([] { return false; }, 3))); }, 3 - kFrame},
        {"another routine",
         [](StillGameTest& test) {
             // The inner routine starts first and hands its handle to the outer one. The outer has
             // no time of its own, so the answer is the inner wait's 2 - kFrame.
             StartRoutine(&test, AwaitRoutine(StartRoutine(&test, test.Await(WaitRealSeconds(2)))));
         },
         2 - kFrame},
        {"a polling update", [](StillGameTest&) { Node::Create("poller")->AddComponent<Poller>(); }, 0},
        {"an update that asks for its frames",
         [](StillGameTest&) { Node::Create("poller")->AddComponent<QuietPoller>(); }, kNever},
        {"an asked frame",
         [](StillGameTest& test) {
             // The request is made during the one frame that runs and counts from there, so the
             // full 0.7 is left, without the kFrame that the waits lose.
             Engine::EveryFrame(FramePhase::Update, {&test, [] { Engine::RequestFrame(0.7); }});
         },
         0.7},
        {"a moving tween", [](StillGameTest&) { tween::LocalMoveX(Node::Create("moved"), 10, 1); }, 0},
        {"a tween in its delay", [](StillGameTest&) { tween::LocalMoveX(Node::Create("moved"), 10, 1).SetDelay(3); },
         3 - kFrame},
        {"a delayed call", [](StillGameTest& test) { tween::DelayedCall(&test, 2, &test, [] {}); }, 2 - kFrame},
        {"a delayed call at half speed",
         [](StillGameTest& test) {
             // The delay counts in game time too: 2 seconds at half speed are 4 real ones.
             Time::SetScale(0.5f);
             tween::DelayedCall(&test, 2, &test, [] {});
         },
         4 - kFrame},
        {"a looping interval", [](StillGameTest& test) { Sequence::Create(&test).AppendInterval(1).SetLoops(-1); },
         1 - kFrame},
        {"an interval after a called callback",
         [](StillGameTest& test) { Sequence::Create(&test).AppendCallback({&test, [] {}}).AppendInterval(1); },
         1 - kFrame},
        {"a callback still to come",
         [](StillGameTest& test) { Sequence::Create(&test).AppendInterval(1).AppendCallback({&test, [] {}}); }, 0},
        {"a wait that reports every step",
         [](StillGameTest& test) { Sequence::Create(&test).AppendInterval(1).OnUpdate({&test, [] {}}); }, 0},
        {"a sequence that moves something",
         [](StillGameTest& test) {
             // The sequence starts with a second of nothing, yet the answer is 0: an interval is
             // slept through only where the sequence has nothing left to move or call.
             Sequence::Create(&test).AppendInterval(1).Append(tween::LocalMoveX(Node::Create("moved"), 10, 1));
         },
         0},
        {"a fixed-step wait", [](StillGameTest& test) { Sequence::Create(&test).AppendInterval(1).SetFixedStep(); }, 0},
    };
    for (const Case& test : cases) {
        RestartEngine();
        // Some cases change the time scale, so each one starts from normal speed.
        Time::SetScale(1);
        test.setUp(*this);
        RunFrames(1);
        const double seconds = Engine::SecondsUntilNeeded();
        // Infinity needs an exact comparison: infinity minus infinity is NaN, which lies within no
        // tolerance.
        if (std::isinf(test.seconds)) {
            EXPECT_EQ(seconds, test.seconds) << test.name;
        } else {
            EXPECT_NEAR(seconds, test.seconds, 1e-4) << test.name;
        }
    }
}

TEST_F(StillGameTest, AFrameSettlesUnlessSomethingMovedOrChangedShapeOnceItsLateUpdatesBegan) {
    struct Case {
        const char* name;
        FramePhase phase;
        std::function<void(Node&)> change;
        bool settles;
    };
    const auto move = [](Node& node) { node.SetLocalPosition({3, 0}); };
    const std::vector<Case> cases = {
        {"nothing", FramePhase::LateUpdate, [](Node&) {}, true},
        {"the same position again", FramePhase::LateUpdate,
         [](Node& node) { node.SetLocalPosition(node.LocalPosition()); }, true},
        // The late updates see what the updates and routines moved, as a countdown's label that grows.
        {"moved in the updates", FramePhase::Update, move, true},
        {"moved by a routine", FramePhase::Routines, move, true},
        {"moved in the late updates", FramePhase::LateUpdate, move, false},
        {"moved by the layout", FramePhase::Layout, move, false},
        {"moved at the end", FramePhase::EndOfFrame, move, false},
        {"resized", FramePhase::LateUpdate, [](Node& node) { node.SetSizeDelta({5, 5}); }, false},
        {"turned", FramePhase::LateUpdate, [](Node& node) { node.SetLocalRotation(10); }, false},
        {"a child scaled", FramePhase::LateUpdate, [](Node& node) { node.Child(0)->SetLocalScale({2, 2}); }, false},
        {"switched off", FramePhase::LateUpdate, [](Node& node) { node.SetActive(false); }, false},
        {"a node added", FramePhase::LateUpdate, [](Node& node) { Node::Create("added", &node); }, false},
        {"destroyed", FramePhase::Update, [](Node& node) { Destroy(&node); }, false},
    };
    for (const Case& test : cases) {
        RestartEngine();
        Ref<Node> node = Node::Create("node");
        Node::Create("child", node.Get());
        // The new nodes are themselves a change, so a frame passes first and the case starts from
        // a settled state.
        RunFrames(1);
        ASSERT_TRUE(Engine::LastFrameSettled()) << test.name;
        // The callback runs in every frame but makes its change in the first one only. The last
        // check needs a frame without a change, and in the destroyed case the node must not be
        // touched again.
        bool done = false;
        Engine::EveryFrame(test.phase, {node.Get(), [&] {
                                            if (!std::exchange(done, true)) test.change(*node);
                                        }});
        RunFrames(1);
        EXPECT_EQ(Engine::LastFrameSettled(), test.settles) << test.name;
        // One quiet frame is enough to settle again, whatever the change was.
        RunFrames(1);
        EXPECT_TRUE(Engine::LastFrameSettled()) << test.name;
    }
}

TEST_F(StillGameTest, AskedFramesAndTweensStopAskingWhenTheyAreDone) {
    bool asks = true;
    Engine::EveryFrame(FramePhase::Update, {this, [&] {
                                                if (asks) Engine::RequestFrame(5);
                                            }});
    RunFrames(1);
    EXPECT_NEAR(Engine::SecondsUntilNeeded(), 5, 1e-6);
    // The request holds for the frame that made it, so it has to be repeated; one frame without it
    // leaves nothing to wait for.
    asks = false;
    RunFrames(1);
    EXPECT_EQ(Engine::SecondsUntilNeeded(), kNever);

    tween::LocalMoveX(Node::Create("moved"), 10, 0.5f);
    // At 0.25 of its 0.5 seconds the tween is still moving and needs each frame; after 0.75
    // seconds it is over and asks for nothing.
    RunFor(0.25);
    EXPECT_EQ(Engine::SecondsUntilNeeded(), 0);
    RunFor(0.5);
    EXPECT_EQ(Engine::SecondsUntilNeeded(), kNever);
}

TEST_F(StillGameTest, AStillSpellKeepsGameTimeToRealTimeButAStallDoesNot) {
    StartRoutine(this, Await(WaitSeconds(2)));
    RunFrames(1);
    // This is more than a check: because the question was asked, the next frame may carry game
    // time over the whole still spell, and the wait ends in that single frame.
    ASSERT_NEAR(Engine::SecondsUntilNeeded(), 2 - kFrame, 1e-4);
    RunFrame(2 - kFrame);
    EXPECT_FLOAT_EQ(Time::Delta(), 2 - kFrame);
    EXPECT_EQ(resumed, 1);

    // Nobody asked whether the game could stand still, so the frame is a stall and moves no more than any.
    StartRoutine(this, Await(WaitSeconds(2)));
    // The step is held to a third of a second here, so most of the two seconds is still to be
    // waited and the count stays at 1.
    RunFrame(2);
    EXPECT_NEAR(Time::Delta(), 1.0 / 3, 1e-6);
    EXPECT_EQ(resumed, 1);
}

TEST_F(StillGameTest, ALoopingWaitTicksOnTimeThroughTheFramesItAsksFor) {
    int ticks = 0;
    Sequence::Create(this).AppendInterval(1).SetLoops(-1).OnStepComplete({this, [&] { ++ticks; }});
    RunFrames(1);
    // The first frame leaves 1 - kFrame to go, and each later frame lasts just as long as was
    // asked. It therefore lands on the tick, with a full second to the next one; a frame that came
    // a little early would miss its tick.
    for (int second = 1; second <= 5; ++second) {
        // One frame at the moment it asked for, as a still window gives it.
        RunFrame(static_cast<float>(Engine::SecondsUntilNeeded()));
        EXPECT_EQ(ticks, second);
        EXPECT_NEAR(Engine::SecondsUntilNeeded(), 1, 1e-4) << second;
    }
}

}  // namespace
}  // namespace veltrix::test
