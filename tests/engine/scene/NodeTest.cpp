/*
 * Drives nodes, their components, scenes and touch input frame by frame and checks the order in
 * which things happen. `Probe` appends each hook it receives to a log shared through `NodeTest`,
 * so a single string shows the order across several nodes. `TakeLog` empties that log as it reads
 * it, so each expectation covers only what happened since the last call. Much of what is asked
 * for, such as `Destroy`, `Scenes::Load` and fed touches, takes effect only once `RunFrames` is
 * called.
 */
#include "engine/base/Problems.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneExtensions.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

/// Writes its hooks down, each as its name and a letter.
class Probe : public Component {
public:
    Probe(std::shared_ptr<std::string> log, std::string name) : _log(std::move(log)), _name(std::move(name)) {}
    std::function<void()> onUpdate = [] {};

private:
    void Awake() override { Note('A'); }
    void OnEnable() override { Note('E'); }
    void Start() override { Note('S'); }
    void Update() override {
        Note('U');
        onUpdate();
    }
    void OnDisable() override { Note('D'); }
    void OnDestroy() override { Note('X'); }
    void OnRectSizeChanged() override { Note('R'); }
    void Note(char hook) { *_log += _name + hook + ' '; }

    // Shared with the fixture, so the text stays readable after the probe that wrote it is
    // destroyed.
    std::shared_ptr<std::string> _log;
    std::string _name;
};

class NodeTest : public EngineTest {
protected:
    Probe* AddProbe(Node* node) { return node->AddComponent<Probe>(_log, node->Name()); }
    std::string TakeLog() { return std::exchange(*_log, ""); }

private:
    std::shared_ptr<std::string> _log = std::make_shared<std::string>();
};

TEST_F(NodeTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    // Created inactive, so that adding the probes runs no hook and activation then wakes both
    // nodes together.
    const Ref parent = Node::Create("p", nullptr, false);
    AddProbe(parent);
    const Ref child = AddProbe(Node::Create("c", parent));
    EXPECT_EQ(TakeLog(), "");

    parent->SetActive(true);
    EXPECT_EQ(TakeLog(), "cA pA cE pE ");
    Destroy(parent);
    EXPECT_TRUE(child);
    RunFrames();
    // The doomed nodes still get their whole frame, start and update included. Starting and
    // updating go child first, disabling and destroying parent first.
    EXPECT_EQ(TakeLog(), "cS pS cU pU pD cD pX cX ");
    EXPECT_FALSE(parent || child);
}

TEST_F(NodeTest, AFrameSurvivesAComponentThatThrowsOrDestroysItself) {
    AddProbe(Node::Create("a"))->onUpdate = [] { throw std::runtime_error("boom"); };
    Node* doomed = Node::Create("b");
    AddProbe(doomed)->onUpdate = [doomed] { DestroyImmediate(doomed); };
    AddProbe(Node::Create("c"));
    TakeLog();

    RunFrames(2);
    // In the first frame "b" destroys itself at once, so "bD bX" comes before "cU", and "c" still
    // gets its turn. In the second, "a" updates again although it threw.
    EXPECT_EQ(TakeLog(), "aS bS cS aU bU bD bX cU aU cU ");
    // "a" threw in both frames, yet the problem is listed once.
    EXPECT_THAT(Problems::All(), testing::ElementsAre("Exception: boom"));
    Problems::Clear();
}

TEST_F(NodeTest, AnchoredRectanglesFollowTheirParent) {
    Node* parent = Node::Create("p");
    parent->SetSize({100, 200});
    Node* bar = Node::Create("bar", parent);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -30}, {-10, 0});
    // The parent spans -50 to 50 and -100 to 100 around its centre. The anchors hold the bar to
    // the whole top edge and the offsets inset it: x from -50 + 10 to 50 - 10, y from 100 - 30 to
    // 100.
    EXPECT_EQ(bar->WorldRect(), (Rect{-40, 70, 80, 30}));

    AddProbe(bar);
    TakeLog();
    parent->SetPivot({0, 0});
    parent->SetSize({200, 100});
    EXPECT_EQ(bar->WorldRect(), (Rect{10, 70, 180, 30}));
    // One notice for both changes: the width went from 80 to 180, while the height stayed 30.
    EXPECT_EQ(TakeLog(), "barR ");
}

TEST_F(NodeTest, ReparentingKeepsTheWorldOrTheLocalPlace) {
    Node* mirror = Node::Create("mirror");
    mirror->SetLocalPosition({10, 0});
    mirror->SetLocalRotation(90);
    // The negative x mirrors what is below. Both factors have the same magnitude, so a turned
    // child can keep its world place without shear, which a position, rotation and scale could not
    // express.
    mirror->SetLocalScale({-2, 2});
    Node* node = Node::Create("node");
    node->SetLocalPosition({3, 4});
    node->SetLocalRotation(30);
    const Vec2 tip = node->TransformPoint({1, 2});

    node->SetParent(mirror, true);
    EXPECT_LT(glm::distance(node->TransformPoint({1, 2}), tip), 1e-4f);
    const Vec2 local = node->LocalPosition();
    node->SetParent(nullptr);
    // Without the second argument the local position is kept untouched, hence the exact
    // comparison; at the root it is the world position too.
    EXPECT_EQ(node->Position(), local);
    EXPECT_THROW(mirror->SetParent(Node::Create("under", mirror)), std::logic_error);
}

TEST_F(NodeTest, ASceneLoadIsDeferredAndSparesKeptNodes) {
    Scenes::Register("Menu", [] { Node::Create("menu"); });
    const Ref old = Node::Create("old");
    Node::Create("kept")->KeepAcrossScenes();

    Scenes::Load("Menu");
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(Scenes::NodeCount(), 2);
}

TEST_F(NodeTest, OnlyARegisteredSceneExists) {
    EXPECT_FALSE(SceneExtensions::IsSceneExists("Menu"));
    Scenes::Register("Menu", [] {});
    EXPECT_TRUE(SceneExtensions::IsSceneExists("Menu"));
    for (const char* name : {"menu", "Menu.scene", ""}) EXPECT_FALSE(SceneExtensions::IsSceneExists(name)) << name;
}

TEST_F(NodeTest, ALoadAskedBeforeTheLastOneRanReplacesIt) {
    std::vector<std::string> done;
    // `what` is copied into the action, which runs long after this call has returned.
    const auto note = [&](std::string what) { return Action(this, [&done, what] { done.push_back(what); }); };
    Scenes::Register("Game", note("Game"));
    Scenes::Register("Menu", note("Menu"));
    Scenes::Load("Game", note("done Game"));
    Scenes::Load("Menu", note("done Menu"));
    Scenes::Load("Menu", note("done Menu again"));
    RunFrames();
    // Neither the "Game" scene nor its callback ran, and of the two "Menu" loads only the later
    // one's callback did, after the scene was built.
    EXPECT_EQ(done, (std::vector<std::string>{"Menu", "done Menu again"}));
    EXPECT_FALSE(Scenes::IsLoading());
}

TEST_F(NodeTest, TwoClicksWithinOneFrameAreSeenOneStepAtATime) {
    const std::vector phases{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
    for (const TouchPhase phase : phases) Input::FeedTouch(0, phase, {5, 5});
    for (const TouchPhase phase : phases) {
        RunFrames();
        // Asserted, as the next line would read past the end of an empty list.
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace veltrix::test
