/*
 * Drives tweens, sequences, paths and clips through simulated frames and compares a node's
 * position with values worked out by hand. The shared fixture offers a linear slide along x and
 * callbacks that each append one letter to a string, so the order of callbacks reads as a word. A
 * test builds its tweens, advances the clock with RunFor or RunFrame, then checks X() or the log.
 * Position and log live as long as one test, so loops that run several cases reset or swap out
 * whichever of the two they depend on.
 */
#include "engine/base/Enum.h"
#include "engine/scene/Time.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/tween/Tweens.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

class TweenTest : public EngineTest {
protected:
    // The letter is captured by value, so the action stays valid after the call that made it
    // returns; the fixture itself is the owner.
    Action Note(char letter) {
        return {this, [this, letter] { log += letter; }};
    }
    // Linear easing is set explicitly because the default is not linear, and the tests rely on the
    // position being proportional to the time run.
    Tween Slide(float end, float duration) { return tween::LocalMoveX(node, end, duration).SetEase(Ease::Linear); }
    float X() const { return node->LocalPosition().x; }

    Ref<Node> node = Node::Create("node");
    std::string log;
};

#define EXPECT_X(value) EXPECT_NEAR(X(), value, 1e-3)

TEST_F(TweenTest, EasesAndCurvesHaveTheirKnownValues) {
    EXPECT_NEAR(Curve::CubicBezier(0.25f, 0.1f, 0.25f, 1).Evaluate(0.5f), 0.8024, 1e-4);
    EXPECT_GT(Curve::CubicBezier(0.23f, 1.56f, 0.57f, 1.24f).Evaluate(0.5f), 1.1);
    // The default ease matches a quadratic ease-out: 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(Easing()(0.5f), 0.75f);
    EXPECT_NEAR(Easing(Ease::OutBack)(0.5f), 1.0877, 1e-4);
    EXPECT_NEAR(Easing(Ease::InOutCubic)(0.25f), 0.0625, 1e-6);
    for (const Ease ease : EnumValues<Ease>()) {
        // The samples lie just inside both ends, so the tolerance must allow for steep curves: one
        // that starts like a circular arc has already risen about 0.0014 at 1e-6.
        EXPECT_NEAR(Easing(ease)(1e-6f), 0, 3e-3) << EnumName(ease);
        EXPECT_NEAR(Easing(ease)(1 - 1e-6f), 1, 3e-3) << EnumName(ease);
    }
}

TEST_F(TweenTest, TheStartIsReadAfterTheDelayButAFromValueAppliesAtOnce) {
    Slide(10, 1).SetDelay(0.5f).SetRelative().OnStart(Note('s')).OnComplete(Note('c')).OnKill(Note('k'));
    RunFor(0.25);
    node->SetLocalPosition({100, 0});
    RunFor(0.75);
    // One second has passed, of which 0.5 was delay, so the slide is halfway. It counts from 100,
    // where the node stood when the delay ended, and gives 100 + 5; a start read on creation would
    // give 5.
    EXPECT_X(105);
    RunFor(0.5);
    EXPECT_EQ(X(), 110);
    EXPECT_EQ(log, "sck");

    Slide(0, 1).From(50).SetDelay(1);
    // No frame has run since the tween was made, so the from value must have been written during
    // the building itself.
    EXPECT_EQ(X(), 50);
}

TEST_F(TweenTest, LoopsRestartReturnOrAccumulate) {
    // At 1.25 s the second loop is a quarter done. Restart gives 2.5, Yoyo runs back from 10 to
    // 7.5, and Incremental adds 2.5 to the 10 already gained.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        for (const bool asSequence : {false, true}) {
            if (asSequence && type == LoopType::Incremental) continue;
            // The previous case leaves the node at its own end value, and the next slide would
            // start from there. The sequence splits the same line into 0 to 5 and 5 to 10, so both
            // forms share their expected values.
            node->SetLocalPosition({0, 0});
            (asSequence ? Sequence::Create(this).Append(Slide(5, 0.5f)).Append(Slide(10, 0.5f)) : Slide(10, 1))
                .SetLoops(2, type);
            RunFor(1.25);
            EXPECT_X(inSecondLoop) << EnumName(type);
            RunFor(1);
            EXPECT_X(atEnd) << EnumName(type);
        }
    }
}

TEST_F(TweenTest, ALongFrameOrAKillWithCompleteRunsEveryCallbackInOrder) {
    for (const bool byKill : {false, true}) {
        const Sequence inner = Sequence::Create(this).AppendCallback(Note('b')).Append(Slide(20, 0.1f));
        const Sequence outer = Sequence::Create(this).Append(Slide(10, 0.1f).OnComplete(Note('a'))).Append(inner);
        // On the outer timeline a falls at 0.1 when the first slide ends, b at 0.1 when the inner
        // sequence starts, c at 0.15 inside the inner slide, and d at 0.2. The completion e and
        // the kill f follow. A single frame of 0.3 has to pass through them in that order.
        outer.AppendCallback(Note('d')).InsertCallback(0.15f, Note('c')).OnComplete(Note('e')).OnKill(Note('f'));
        EXPECT_FLOAT_EQ(outer.Duration(), 0.2f);
        byKill ? outer.Kill(true) : RunFrame(0.3f);
        RunFrames(2);
        // Taking the log out leaves it empty for the second round.
        EXPECT_EQ(std::exchange(log, ""), "abcdef");
        EXPECT_EQ(X(), 20);
        EXPECT_EQ(tween::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, ASequenceJoinsScalesAndRewinds) {
    const Sequence sequence = Sequence::Create(this).AppendInterval(1).Append(Slide(10, 1));
    // Join starts its slide together with the last appended one, at 1 s, and its own delay moves
    // it to 1.5 s. Without SetAutoKill(false) the finished sequence would be gone before Rewind.
    sequence.Join(Slide(-10, 0.5f).SetDelay(0.5f)).SetTimeScale(2).SetAutoKill(false);
    RunFor(0.75);
    // At double speed 0.75 s is 1.5 s of the sequence: the interval is over and the first slide is
    // halfway, just as the joined one begins. Both end at 2 s, where the joined one has the last
    // word.
    EXPECT_X(5);
    RunFor(0.5);
    EXPECT_X(-10);
    sequence.Rewind();
    EXPECT_X(0);
    EXPECT_TRUE(sequence.IsActive() && !sequence.IsPlaying());

    // A sequence with nothing in it still completes and reports it.
    Sequence::Create(this).OnComplete(Note('e'));
    RunFrames();
    EXPECT_EQ(log, "e");
}

TEST_F(TweenTest, KillingOrCompletingInsideACallbackIsSafe) {
    for (const bool complete : {false, true}) {
        Sequence sequence = Sequence::Create(this);
        // The sequence is ended from within its own callback, and the handle is emptied before
        // Kill runs. The local is captured by reference, so the frames must run before the loop
        // body ends.
        sequence.AppendCallback({this, [&] { std::exchange(sequence, nullptr).Kill(complete); }});
        sequence.Append(Slide(10, 1)).AppendCallback(Note('a')).OnKill(Note('k'));
        RunFor(0.1);
        EXPECT_EQ(std::exchange(log, ""), complete ? "ak" : "k");
        EXPECT_EQ(X(), complete ? 10 : 0);
    }
}

TEST_F(TweenTest, ItEndsByTargetIdLinkOrOwnerWithOnlyItsKillCallback) {
    // The '!' would show up if any of these tweens reached its end instead of being killed.
    const auto start = [this](char letter) { return Slide(10, 1).OnComplete(Note('!')).OnKill(Note(letter)); };
    Node* link = Node::Create("link");
    start('a');
    EXPECT_EQ(tween::Kill(node), 1);
    start('b').SetId("slide");
    tween::Kill("slide");
    start('c').SetLink(link, LinkBehaviour::KillOnDisable);
    start('d');
    link->SetActive(false);
    Destroy(node);
    // This is longer than the one-second slides, so a survivor would have time to complete and
    // spoil the log.
    RunFor(2);
    EXPECT_EQ(log, "abcd");
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameIsStopped) {
    Time::SetScale(0);
    tween::DelayedCall(0.5f, Note('g'));
    tween::DelayedCall(0.5f, Note('r')).SetRealTime();
    RunFor(0.5);
    EXPECT_EQ(log, "r");
}

TEST_F(TweenTest, FixedStepsCutRealTimeIntoWholeStepsWhateverTheScaleAndTheFrames) {
    Time::SetScale(0.25f);
    int steps = 0;
    Engine::EveryFixedStep({this, [&] { ++steps; }});
    RunFor(1);
    // Fifty steps in one real second make a step 0.02 s long, and the time scale of 0.25 has no
    // part in it. Four frames of 0.005 s therefore add up to exactly one more step.
    EXPECT_EQ(steps, 50);
    RunFrame(0.1f);
    EXPECT_EQ(steps, 55);
    for (int i = 0; i < 4; ++i) RunFrame(0.005f);
    EXPECT_EQ(steps, 56);
    // A stall runs at most a third of a second of steps.
    RunFrame(30);
    // A third of a second holds 16 whole steps of 0.02 s, hence 56 + 16.
    EXPECT_EQ(steps, 72);

    node->SetLocalPosition({0, 0});
    Slide(10, 1).SetFixedStep().SetRealTime().OnComplete(Note('c'));
    RunFor(0.5);
    // One step moves the node by 0.2, so the tolerance leaves room for being a step early or late.
    EXPECT_NEAR(X(), 5, 0.25);
    const float x = X();
    RunFrame(0.005f);
    EXPECT_EQ(X(), x);
    RunFor(0.6);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(log, "c");
}

TEST_F(TweenTest, PathsRunEvenlyAndWobblesComeHome) {
    // The middle is measured by length: the linear path is 2 + 8 long, so half of it is 2 across
    // and 3 up. For the Bezier the first point is the end and the other two are its controls,
    // which gives y = (3 · 8 + 3 · 8) / 8 = 6.
    const std::tuple<tween::PathType, std::vector<Vec2>, Vec2> cases[] = {
        {tween::PathType::Linear, {{2, 0}, {2, 8}}, {2, 3}},
        {tween::PathType::CatmullRom, {{5, 5}, {10, 0}}, {5, 5}},
        {tween::PathType::CubicBezier, {{10, 0}, {0, 8}, {10, 8}}, {5, 6}}};
    for (const auto& [type, points, middle] : cases) {
        node->SetLocalPosition({0, 0});
        tween::LocalPath(node, points, 1, type).SetEase(Ease::Linear).Goto(0.5f);
        EXPECT_LT(glm::distance(node->LocalPosition(), middle), 0.01f) << EnumName(type);
    }

    const Vec2 home = node->LocalPosition();
    tween::PunchScale(node, {0.5f, 0}, 0.3f, {.vibrato = 1});
    tween::ShakePosition(node, Vec2(10), 0.3f);
    RunFor(0.1);
    EXPECT_NEAR(node->LocalScale().x, 1.5, 1e-3);
    EXPECT_NE(node->LocalPosition(), home);
    RunFor(0.2);
    EXPECT_EQ(node->LocalScale(), Vec2(1));
    EXPECT_EQ(node->LocalPosition(), home);
}

TEST_F(TweenTest, QueuedClipsCarryLeftoverTimeAndAnnounceTheirCues) {
    Node* root = Node::Create("root");
    node->SetParent(root);
    auto* player = root->AddComponent<ClipPlayer>(
        std::vector<Clip>{{"in", {{"node", clip::X, Curve::Linear({{0, 1}, {0.1f, 10}})}}, {{0.05f, "+"}}},
                          {"idle", {{"node", clip::X, Curve::Linear({{0, 10}, {0.4f, 50}})}}}});
    player->Completed.Subscribe(this, [this](const std::string& name) { log += name; });
    player->CueReached.Subscribe(this, [this](const std::string& name) { log += name; });

    player->Play("in");
    player->Queue("idle", true);
    EXPECT_X(1);
    // The first clip uses up 0.1 s and hands the other 0.2 s to the second, which climbs 100 per
    // second from 10 to 30. The next frame brings that clip to 0.5 s, past its length of 0.4, so
    // it wraps to 0.1 s and shows 20.
    RunFrame(0.3f);
    EXPECT_X(30);
    RunFrame(0.3f);
    EXPECT_X(20);
    EXPECT_EQ(log, "+inidle");
}

}  // namespace
}  // namespace veltrix::test
