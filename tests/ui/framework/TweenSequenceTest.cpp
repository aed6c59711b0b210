/*
 * Checks tween sequences from their smallest rules up to whole plays: curves and eases, the tree
 * of tracks, the timeline, lane keys and issues, placeholders, runtime materials and paths. Most
 * tests build lanes as plain data, hand them to a sequence on a node named "Rig", and then either
 * ask for its layout or play it and look at the target. The fixture supplies that target and
 * gathers log lines, because a lane or fill that cannot be used is skipped or reported and does
 * not stop the test. Times and places are small round numbers, so an expected value can be worked
 * out by hand from the steps above it.
 */
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "support/engine/EngineTest.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/framework/tween/OneSegmentBezierTween.h"
#include "ui/framework/tween/QuilTweenFail.h"
#include "ui/framework/tween/QuilTweenRuntimeSources.h"
#include "ui/framework/tween/QuilTweenSequence.h"
#include "ui/framework/tween/steps/QuilTweenLaneKey.h"
#include "ui/framework/tween/steps/QuilTweenPathChain.h"
#include "ui/framework/tween/steps/QuilTweenPathFill.h"
#include "ui/framework/tween/steps/QuilTweenStepKinds.h"

namespace veltrix::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using ui::QuilTweenMode;
using ui::QuilTweenSequence;
using Act = ui::QuilTweenStepAction;
using Kind = ui::QuilTweenTargetKind;
using Issue = ui::QuilTweenLaneIssue;
using Row = ui::QuilTweenWaypoint;

// Compares by distance and not by equality, since tweened places carry rounding and curves are
// sampled. Anything within 0.02 of the point passes.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.02f;
}

class TweenSequenceTest : public EngineTest {
protected:
    // Keeps the lines of every level, so a test that compares the whole log also proves that
    // nothing else was reported.
    TweenSequenceTest() {
        Log::Received().Subscribe(this, [this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }

    // The node's name matters: warnings end with the sequence's place in the scene, which the
    // placeholder test expects to read as "(Rig)".
    static QuilTweenSequence* Make(std::vector<ui::QuilTweenTrack> tracks, ui::QuilTweenSettings settings = {}) {
        return Node::Create("Rig")->AddComponent<QuilTweenSequence>(settings, tracks);
    }
    // Builds a move lane of kind Transform, which reads vector3Value. A lane that leaves its kind
    // at the default reads vector2Value instead, so steps given to this helper have to fill the
    // three-part vector.
    ui::QuilTweenTrack Travel(std::vector<ui::QuilTweenStep> steps) {
        return {.targetKind = Kind::Transform, .target = node, .steps = steps};
    }

    Node* node = Node::Create("Target");
    std::vector<std::string> log;
};

// The walk is the guard against a sequence that contains itself: Enter answers false for one
// already on the path and leaves the path as it was, so ancestors still holds one entry after two
// calls. Leave has to follow each successful Enter, or the sequence would go on counting as an
// ancestor.
TEST_F(TweenSequenceTest, AWalkEntersEachSequenceOnceAndARestFallsBackToThePresentPose) {
    QuilTweenSequence* rig = Make({});
    ui::TweenWalkContext walk;
    EXPECT_TRUE(walk.Enter(rig));
    EXPECT_FALSE(walk.Enter(rig));
    EXPECT_EQ(walk.ancestors.size(), 1u);
    EXPECT_FALSE(walk.IsOnPath(nullptr));
    walk.Leave(rig);
    EXPECT_FALSE(walk.IsOnPath(rig));

    node->SetAnchors({0, 0}, {0, 0});
    node->SetAnchoredPosition({3, 4});
    // A context without a rest pose source reads the node as it stands now, and a null node gives
    // zeros.
    const ui::QuilTweenRestPose present = ui::QuilTweenStepContext{}.RestOf(node);
    EXPECT_EQ(present.local, node->LocalPosition());
    EXPECT_EQ(present.anchored, Vec2(3, 4));
    EXPECT_EQ(ui::QuilTweenStepContext{}.RestOf(nullptr).local, Vec2(0, 0));
    // Answers the same pose for every node. Its anchored (5, 6) differs from the node's own (3,
    // 4), which shows that a source, when there is one, wins over the present pose.
    struct Editor : ui::IQuilTweenRestPoseSource {
        std::optional<ui::QuilTweenRestPose> TryGet(const Node&) const override {
            return ui::QuilTweenRestPose{{1, 2}, {5, 6}};
        }
    } editor;
    EXPECT_EQ(ui::QuilTweenStepContext{{.restPose = &editor}}.RestOf(node).anchored, Vec2(5, 6));

    // With throwing switched off, Raise logs the message and returns the fallback it was given,
    // here 7, so a caller can report and return in one expression.
    EXPECT_EQ(ui::QuilTweenFail::Raise(std::invalid_argument("bad call"), 7, rig), 7);
    EXPECT_THAT(log, ElementsAre(HasSubstr("bad call")));

    // A thrown failure names the argument that was bad.
    ui::QuilTweenFail::SetThrows(true);
    try {
        // The single row leaves its place to the template, and the template has no rows to give.
        // The failure line after the call is needed because a Merge that simply returned would
        // otherwise pass unnoticed.
        ui::QuilTweenPathFill::Merge({}, {std::nullopt}, tween::PathType::Linear);
        ADD_FAILURE() << "no throw";
    } catch (const ui::QuilTweenArgumentError& error) {
        EXPECT_EQ(error.Parameter(), "code");
    }
    ui::QuilTweenFail::SetThrows(false);

    EXPECT_TRUE(walk.Enter(rig));
    // Puts something into the map so that Reset has a fill to clear as well as an ancestor. The
    // flags and sources passed to Reset then replace the old ones, which makes one walk object
    // usable again for another run.
    walk.filledTweens[nullptr] = Tween();
    ui::QuilTweenRuntimeMaterials materials;
    walk.Reset(true, true, &materials, nullptr, &editor);
    EXPECT_TRUE(walk.ancestors.empty() && walk.filledTweens.empty() && walk.runsFills && walk.usesExpectedLengths);
    EXPECT_TRUE(walk.sources.materials == &materials && walk.sources.restPose == &editor);
}

// The second curve has handles that mirror each other about the middle, so it must pass through
// 0.5 at 0.5. The spring's last key lies at time 1 while its value only comes close to 1, at about
// 0.99996. A zero as the third argument gives a curve without keys, so callers cannot count on a
// first key.
TEST_F(TweenSequenceTest, CurvesAndArcsHaveTheirShapes) {
    EXPECT_NEAR(ui::AnimationUtils::StandardCurve().Evaluate(0.5f), 0.8024, 1e-3);
    EXPECT_NEAR(ui::AnimationUtils::CreateCurve(0.42f, 0, 0.58f, 1).Evaluate(0.5f), 0.5, 1e-3);
    EXPECT_NEAR(ui::SpringCurve::CreateCurve(200, 16, 10, 2).Keys()[1].value, 1.0835, 1e-3);
    const Curve spring = ui::SpringCurve::CreateCurve();
    EXPECT_EQ(spring.Keys().size(), 120u);
    EXPECT_FLOAT_EQ(spring.Keys().back().time, 1);
    EXPECT_NEAR(spring.Keys().back().value, 0.99996, 1e-4);
    EXPECT_TRUE(ui::SpringCurve::CreateCurve(381.47f, 10.17f, 0).Keys().empty());
    // Half way along the 180 degree arc the node is 5 to the side of the chord's middle (0, 5).
    // That is the radius of a half circle drawn over a chord of length 10.
    ui::OneSegmentBezierTween::CreateArc(node, {}, {0, 0}, {0, 10}, {}, 180, 1, 0).Goto(0.5f);
    EXPECT_THAT(node->Position(), IsAt(5, 5));
    // Progress is not held to the span from 0 to 1. At 1.5 the node runs on past the end in the
    // same direction, to 10 * 1.5 = 15, so curves that overshoot keep their overshoot.
    ui::OneSegmentBezierTween::CreateArc(node, {}, {0, 0}, {0, 10}, Curve::Constant(1.5f), 0, 1, 0).Goto(0.5f);
    EXPECT_THAT(node->Position(), IsAt(0, 15));
    // Before the start it carries on back along the start's tangent; with no angle it goes straight at an even pace.
    ui::OneSegmentBezierTween::CreateArc(node, {}, {0, 0}, {0, 10}, Curve::Constant(-0.5f), 0, 1, 0).Goto(0.5f);
    EXPECT_THAT(node->Position(), IsAt(0, -5));
    const Tween straight = ui::OneSegmentBezierTween::CreateArc(node, {}, {0, 0}, {0, 9}, {}, 0, 1, 0);
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        straight.Goto(t);
        EXPECT_THAT(node->Position(), IsAt(0, 9 * t)) << t;
    }
    EXPECT_EQ(spring.Keys().front().time, 0);
    EXPECT_EQ(spring.Keys().front().value, 0);

    // Killing what is gone, or nothing, is no fault; completing first moves the target to its end.
    ui::UiTweenUtils::SafeKill(Tween());
    // The loop left the node at 9 * 0.75 = 6.75, so finding it at 9 shows that the flag completes
    // the tween before the kill. The last call then meets a tween that is no longer active.
    ui::UiTweenUtils::SafeKill(straight, true);
    EXPECT_THAT(node->Position(), IsAt(0, 9));
    EXPECT_FALSE(straight.IsActive());
    ui::UiTweenUtils::SafeKill(straight, true);
}

TEST_F(TweenSequenceTest, AStepsOwnEaseAndLoopsFallBackAtTheirCorners) {
    using Step = ui::QuilTweenStep;
    // One key spans no time and cannot shape an ease, so BuildEaseCurve falls back to the ease in
    // and out. Two keys are enough to be taken as authored.
    const Curve oneKey = Curve::Linear({{0, 1}});
    const Curve rising = Curve::Linear({{0, 0}, {1, 1}});
    // Each at a quarter of its way: the standard ease, an ease in and out, or the authored curve.
    for (const auto& [step, expected] :
         {std::pair{Step{.curveX1 = 0, .curveY1 = 0, .curveX2 = 0, .curveY2 = 0}, 0.4094f},
          {Step{}, 0.4094f},
          {Step{.curveMode = ui::QuilTweenCurveMode::AnimationCurve}, 0.15625f},
          {Step{.curveMode = ui::QuilTweenCurveMode::AnimationCurve, .animationCurve = oneKey}, 0.15625f},
          {Step{.curveMode = ui::QuilTweenCurveMode::AnimationCurve, .animationCurve = rising}, 0.25f}}) {
        // The ease in and out is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125 = 0.15625. Four
        // zero handles count as not authored and give the same 0.4094 as a fresh step, while the
        // rising line returns its input, 0.25.
        EXPECT_NEAR(step.BuildEaseCurve().Evaluate(0.25f), expected, 1e-3);
    }
    // The x handles stay inside the span, or the curve would fold back on itself.
    const Curve clamped = Step{.curveX1 = 0, .curveY1 = 0.5f, .curveX2 = 1, .curveY2 = 0.5f}.BuildEaseCurve();
    // Handles at 0 and 1 are drawn in to 0.0001 and 0.9999 and the y values stay as authored, so
    // the two curves must agree at each sample.
    const Curve inside = ui::AnimationUtils::CreateCurve(0.0001f, 0.5f, 0.9999f, 0.5f);
    for (const float t : {0.1f, 0.5f, 0.9f}) EXPECT_FLOAT_EQ(clamped.Evaluate(t), inside.Evaluate(t)) << t;
    // Zero and the endless -1 both come out as one pass, so a step inside a lane has a finite
    // length. Wait and SetActive play once even when asked for three.
    for (const auto& [action, loops, played] : {std::tuple{Act::Move, 0, 1},
                                                {Act::Move, -1, 1},
                                                {Act::Move, 3, 3},
                                                {Act::Wait, 3, 1},
                                                {Act::SetActive, 3, 1}}) {
        EXPECT_EQ(Step{.loops = loops}.Loops(action), played) << static_cast<int>(action) << " " << loops;
    }
}

TEST_F(TweenSequenceTest, NewTracksAndStepsHaveTheirAuthoredDefaultsAndTreesAreWalkedDepthFirst) {
    const ui::QuilTweenTrack track;
    EXPECT_TRUE(!track.IsGroup() && track.enabled && track.action == Act::Move);
    // By default a lane is inserted at time 0, so lanes that say nothing about their place start
    // together and do not queue up.
    EXPECT_TRUE(track.mode == QuilTweenMode::Insert && track.insertTime == 0);
    const ui::QuilTweenStep step;
    EXPECT_TRUE(step.duration == 0.3f && step.ease == Ease::InOutSine && step.colorValue == Color::White());
    EXPECT_EQ(step.vector3Value, Vec3(1, 1, 1));
    EXPECT_EQ(step.animationCurve.Keys().size(), 2u);
    EXPECT_NEAR(step.animationCurve.Evaluate(0.25f), 0.15625, 1e-3);

    const auto lane = [](std::string name) { return ui::QuilTweenTrack{.name = std::move(name)}; };
    const auto group = [](std::vector<ui::QuilTweenTrack> children) {
        return ui::QuilTweenTrack{.kind = ui::QuilTweenTrackKind::Group, .children = std::move(children)};
    };
    const std::vector tree{lane("A"), group({lane("B"), group({lane("C")})}), lane("D")};
    std::vector<std::string> names;
    // The groups were built without a name, so a group wrongly listed as a lane would show up here
    // as an empty string.
    for (const ui::QuilTweenTrack* each : ui::QuilTweenTrackTree::Lanes(tree)) names.push_back(each->name);
    EXPECT_THAT(names, ElementsAre("A", "B", "C", "D"));
    // The tree functions find a track by its address. The pointer must lead into this very tree,
    // and the tree must not be copied or changed while it is in use.
    const ui::QuilTweenTrack* c = &tree[1].children[1].children[0];
    // C's own level counts along with the two groups above it, which makes 3. A track at the top
    // has no parent, and FindParent does the same search but starts below one given track.
    EXPECT_EQ(ui::QuilTweenTrackTree::Depth(tree, c), 3);
    EXPECT_EQ(ui::QuilTweenTrackTree::Parent(tree, c), &tree[1].children[1]);
    EXPECT_EQ(ui::QuilTweenTrackTree::Parent(tree, &tree[0]), nullptr);
    EXPECT_EQ(ui::QuilTweenTrackTree::FindParent(tree[1], c), &tree[1].children[1]);
    // The list already holds A, which is missing from the result: Lanes clears a list that is
    // passed in for reuse and does not add to it.
    ui::QuilTweenLanes reused{&tree[0]};
    ui::QuilTweenTrackTree::Lanes(tree[1].children, &reused);
    EXPECT_THAT(reused, ElementsAre(&tree[1].children[0], c));
}

// What is stored in a track is not always what is used. A rotation on a rect is read as one on a
// transform, a wait has no target kind at all, an insert time below zero becomes 0, and a clip
// that should loop incrementally restarts. Code that needs the effective value has to go through
// these methods and not the fields.
TEST_F(TweenSequenceTest, ALaneReadsItsKindTargetAndValuesByItsAction) {
    using Track = ui::QuilTweenTrack;
    EXPECT_EQ((Track{.action = Act::Rotate, .targetKind = Kind::RectTransform}.TargetKind()), Kind::Transform);
    EXPECT_EQ((Track{.action = Act::Wait, .targetKind = Kind::Transform}.TargetKind()), Kind::None);
    EXPECT_FLOAT_EQ((Track{.insertTime = -1}.InsertTime()), 0);
    EXPECT_EQ((Track{.action = Act::PlayClip}.LoopTypeOf(LoopType::Incremental)), LoopType::Restart);

    // The two vectors hold different numbers, so each result tells which field was read. Only the
    // rect move takes vector2Value, padded with 0 to (2, 3, 0), and without a lane the value is
    // zero.
    const ui::QuilTweenStep step{.vector2Value = {2, 3}, .vector3Value = {4, 5, 6}, .relative = true};
    const Track rect{.targetKind = Kind::RectTransform, .target = node};
    const Track transform{.targetKind = Kind::Transform, .target = node};
    const Track rotate{.action = Act::Rotate, .target = node};
    EXPECT_EQ(step.VectorValue(&rect), Vec3(2, 3, 0));
    EXPECT_EQ(step.VectorValue(&transform), Vec3(4, 5, 6));
    EXPECT_EQ(step.VectorValue(&rotate), Vec3(4, 5, 6));
    EXPECT_EQ(step.VectorValue(nullptr), Vec3(0));

    // Off its anchor, a rect's absolute path is measured from the anchor point, a transform's from its parent.
    Node* parent = Node::Create("Frame");
    parent->SetSizeDelta({100, 40});
    node->SetParent(parent);
    // Anchoring to the parent's corner makes the local and the anchored position differ.
    node->SetAnchors({1, 1}, {1, 1});
    node->SetAnchoredPosition({3, 4});
    const Vec3 local(node->LocalPosition(), 0);
    // Stops the test if the two positions agree, because the origin computed below as their
    // difference would then be zero and could not be told from a transform's.
    ASSERT_NE(local, Vec3(3, 4, 0));
    const ui::QuilTweenStep absolute;
    // This step is relative, so its path starts from where the target stands, for either kind.
    // Only the absolute step has to ask what its numbers are measured from.
    EXPECT_EQ(step.PathOrigin(&rect), local);
    EXPECT_EQ(absolute.PathOrigin(&rect), local - Vec3(3, 4, 0));
    EXPECT_EQ(step.PathOrigin(&transform), local);
    EXPECT_EQ(absolute.PathOrigin(&transform), Vec3(0));
    EXPECT_EQ(absolute.PathOrigin(nullptr), Vec3(0));

    auto* sprite = node->AddComponent<SpriteRenderer>();
    // The target is stored without a fixed type, and each accessor answers null unless the target
    // is of the type it names. A sprite renderer is therefore neither a graphic nor a transform,
    // although it sits on a node that has a position.
    const Track tinted{.action = Act::Color, .targetKind = Kind::SpriteRenderer, .target = sprite};
    EXPECT_EQ(tinted.RendererTarget(), sprite);
    EXPECT_EQ(tinted.SpriteRendererTarget(), sprite);
    EXPECT_EQ(tinted.GraphicTarget(), nullptr);
    EXPECT_EQ(tinted.TransformTarget(), nullptr);
    EXPECT_EQ(ui::QuilTweenStepKindRules::TransformFor(&rect), node);
    EXPECT_EQ(ui::QuilTweenStepKindRules::TransformFor(nullptr), nullptr);
}

// The step fields are enabled, delay, duration and loops. The first lane runs from 0.1 to 0.4 and
// then twice 0.2, to 0.8. The skipped lane takes no time. The joined lane shares the start of the
// step placed last, 0.4, and adds its delay to reach 0.45. The wait goes to the end at 0.8 in
// spite of its Insert mode; its disabled step is not placed but still uses 0.1, so the next starts
// at 0.9 and ends at 1. A delay of -1 counts as 0, and 0 loops as one.
TEST_F(TweenSequenceTest, LanesAppendJoinAndSkip) {
    const std::vector<ui::TweenTimelineLane> lanes = {
        {.steps = {{true, 0.1f, 0.3f, 1}, {true, 0, 0.2f, 2}}},
        {.steps = {{true, 0, 9, 1}}, .skipped = true},
        {.mode = QuilTweenMode::Join, .steps = {{true, 0.05f, 0.1f, 1}}},
        {.mode = QuilTweenMode::Insert, .isWait = true, .steps = {{false, 0, 0.1f, 1}, {true, -1, 0.1f, 0}}}};
    std::vector<ui::TweenTimelineSlot> slots;
    EXPECT_FLOAT_EQ(ui::TweenTimeline::Calculate(lanes, slots), 1);
    std::vector<float> starts;
    // Every step has a slot, even in a skipped lane, so the list has 2 + 1 + 1 + 2 = 6 entries.
    // Here -1 marks those that were not placed.
    for (const auto& slot : slots) starts.push_back(slot.placed ? slot.startTime : -1);
    EXPECT_THAT(starts, testing::Pointwise(testing::FloatEq(), {0.1f, 0.4f, -1.0f, 0.45f, -1.0f, 0.9f}));
}

TEST_F(TweenSequenceTest, StepsAreNumberedLaneAfterLaneOnceLaidOut) {
    QuilTweenSequence* rig = Make({Travel({{.delay = 1}, {}}), {.action = Act::Wait, .steps = {{.duration = 2}}}});
    const ui::QuilTweenTrack* travel = &rig->Tracks()[0];
    const ui::QuilTweenTrack* wait = &rig->Tracks()[1];
    // Numbers and slots exist only after a layout. Until CalculateLength has run, the answers are
    // -1 and kNoTime.
    EXPECT_EQ(rig->FlatIndexOf(wait, 0), -1);
    EXPECT_EQ(rig->SlotOf(wait, 0), ui::TweenTimeline::kNoTime);

    // The travel lane takes 1 + 0.3 + 0.3 = 1.6, and the wait of 2 follows it, which makes 3.6.
    EXPECT_FLOAT_EQ(rig->CalculateLength(), 3.6f);
    // Equal to the wait lane in content but at another address, so it has no number: lanes are
    // recognised by identity. An index outside the lane's steps gives -1 in the same way, as does
    // a null lane.
    const ui::QuilTweenTrack stranger = *wait;
    for (const auto& [lane, index, flat] : {std::tuple{travel, 1, 1},
                                            {wait, 0, 2},
                                            {wait, 1, -1},
                                            {travel, -1, -1},
                                            {&stranger, 0, -1},
                                            {nullptr, 0, -1}}) {
        EXPECT_EQ(rig->FlatIndexOf(lane, index), flat);
    }
    const ui::TweenTimelineSlot slot = rig->SlotOf(wait, 0);
    EXPECT_TRUE(slot.placed && slot.hasTime);
    EXPECT_FLOAT_EQ(slot.startTime, 1.6f);
    EXPECT_FLOAT_EQ(slot.endTime, 3.6f);
    EXPECT_EQ(rig->StepIssueOf(wait, 0), ui::QuilTweenStepIssue::None);

    // Fewer lanes than last time: what the dropped one held counts no more.
    rig->SetTracks({Travel({{}})});
    // This is asked before the next layout, so the old number has to be void as soon as the tracks
    // are replaced.
    EXPECT_EQ(rig->FlatIndexOf(wait, 0), -1);
    EXPECT_FLOAT_EQ(rig->CalculateLength(), 0.3f);
    EXPECT_EQ(rig->Slots().size(), 1u);
}

// The count matters only while the loop flag is set. Then 0 is raised to 1 and -1 stays endless,
// which a step inside a lane may not be.
TEST_F(TweenSequenceTest, OnlyThePlayedSequenceTakesItsOwnLoops) {
    for (const auto& [loop, loops, played] :
         {std::tuple{true, 0, 1}, {true, 1, 1}, {true, 3, 3}, {true, -1, -1}, {false, 3, 1}}) {
        const Sequence sequence = Make({Travel({{}})}, {.loop = loop, .loops = loops})->Play();
        EXPECT_EQ(sequence.Loops(), played) << loop << " " << loops;
    }
}

TEST_F(TweenSequenceTest, KeysAndReferencesNameWhatALaneDrives) {
    auto* image = node->AddComponent<Image>();
    auto* animator = Node::Create("Bone")->AddComponent<ClipPlayer>();
    const auto wave = std::make_shared<Clip>(Clip{.name = "wave"});
    const auto key = [](const ui::QuilTweenTrack& lane) { return ui::QuilTweenLaneKey::Of(lane); };
    const ui::QuilTweenTrack moves{.target = node};
    const ui::QuilTweenTrack tints{.action = Act::Color, .targetKind = Kind::GraphicMaterial, .target = image};
    // A placeholder without key or target drives nothing that could be named. Its key hashes to 0
    // and is not even equal to itself, so two such lanes are never taken for duplicates.
    const ui::QuilTweenTrack unkeyed{.action = Act::SequenceWithPlaceholder};

    EXPECT_EQ(key(moves).ToString(), "Target.position");
    EXPECT_EQ(key(tints).ToString(), "Target._Color");
    // The target kind is not part of a move's key. Moving a node as a rect and moving it as a
    // transform both write its position, so they must count as the same property.
    EXPECT_EQ(key(moves).Hash(), key({.targetKind = Kind::Transform, .target = node}).Hash());
    EXPECT_NE(key(moves).Hash(), key({.action = Act::Rotate, .target = node}).Hash());
    EXPECT_EQ(key(unkeyed).Hash(), 0u);
    EXPECT_FALSE(key(unkeyed) == key(unkeyed));

    std::vector<std::string> driven;
    auto* sprite = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
    const ui::QuilTweenTrack recolours{.action = Act::Color, .targetKind = Kind::RendererMaterial, .target = sprite};
    // Six lanes go in and five names come out, since a wait drives nothing even when it has a
    // target. The name also tells a graphic's one material from a renderer's numbered slots.
    for (const ui::QuilTweenTrack& lane : {moves,
                                           {.action = Act::SetActive, .target = node},
                                           {.action = Act::PlayClip, .target = animator},
                                           tints,
                                           recolours,
                                           {.action = Act::Wait, .target = node}}) {
        for (const auto& target : ui::QuilTweenStepKinds::CollectTargets(lane, {.clip = wave})) {
            driven.push_back(target.ToString());
        }
    }
    EXPECT_THAT(driven,
                ElementsAre("Target", "Target.active", "Bone <- wave", "Target.material", "Sprite.materials[0]"));
    EXPECT_FALSE(ui::QuilTweenStep{}.CreateTween(nullptr));
    EXPECT_EQ(ui::QuilTweenStepKindRules::RequireTarget(nullptr), Issue::MissingTarget);

    // Tools stay quiet of a lane that is only switched off.
    EXPECT_FALSE(ui::QuilTweenLaneRun::Speaks(false, Issue::None));
    EXPECT_TRUE(ui::QuilTweenLaneRun::Speaks(false, Issue::MissingTarget));
    EXPECT_FALSE(ui::QuilTweenLaneRun::Runs(&unkeyed));
    EXPECT_EQ(ui::QuilTweenActions::LoopTypeFor(Act::PlayClip, LoopType::Incremental), LoopType::Restart);
    EXPECT_EQ(ui::QuilTweenActions::LoopTypeFor(Act::Fade, LoopType::Incremental), LoopType::Incremental);
    EXPECT_EQ(ui::QuilTweenActions::BuiltActions().back(), Act::PlayClip);
}

TEST_F(TweenSequenceTest, LanesCollideOnlyOverOnePropertyOfOneObject) {
    using Track = ui::QuilTweenTrack;
    auto* image = node->AddComponent<Image>();
    // Color on a graphic's material writes the property "_Color", so it clashes with a
    // MaterialVector lane that names the same property. Color on the graphic itself is a separate
    // value and may run beside it.
    const Track materialColor{.action = Act::Color, .targetKind = Kind::GraphicMaterial, .target = image};
    for (const auto& [first, second, collide] : {
             std::tuple{materialColor,
                        Track{.action = Act::MaterialVector,
                              .targetKind = Kind::GraphicMaterial,
                              .target = image,
                              .materialProperty = "_Color"},
                        true},
             {materialColor, Track{.action = Act::Color, .targetKind = Kind::Graphic, .target = image}, false},
             {Track{.action = Act::SequenceWithPlaceholder, .key = "intro"},
              Track{.action = Act::SequenceWithPlaceholder, .key = "intro"}, true},
             {Track{.action = Act::SequenceWithPlaceholder}, Track{.action = Act::SequenceWithPlaceholder}, false},
             {Track{.target = node}, Track{.action = Act::Rotate, .target = node}, false},
             // A value outside the actions counts as a move.
             {Track{.target = node}, Track{.action = static_cast<Act>(42), .target = node}, true},
         }) {
        // Find returns the indices of all lanes that share a key, so a clash between two lanes
        // gives 2 entries and never 1.
        EXPECT_EQ(ui::QuilTweenDuplicateLanes::Find({&first, &second}).size(), collide ? 2u : 0u)
            << ui::QuilTweenLaneKey::Of(first).ToString() << " " << ui::QuilTweenLaneKey::Of(second).ToString();
    }
    // The first holder of a key is reported with every later one, a disabled one too.
    const Track off{.target = node, .enabled = false};
    const Track turns{.action = Act::Rotate, .target = node};
    // The 7 is left over on purpose and has to be gone afterwards. The same lane is passed twice,
    // at 1 and 3, and counts as two holders, because Find compares keys and not addresses.
    std::vector<size_t> found{7};
    ui::QuilTweenDuplicateLanes::Find({&turns, &off, &materialColor, &off}, found);
    EXPECT_THAT(found, ElementsAre(1, 3));
    ui::QuilTweenDuplicateLanes::Find({&off}, found);
    EXPECT_TRUE(found.empty());

    auto* sprite = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
    auto* animator = Node::Create("Bone")->AddComponent<ClipPlayer>();
    // A list in which every target is null counts as having none. Material indices are checked at
    // both ends, so 2 and -1 fail alike for this sprite. An image given where a renderer is needed
    // is reported as missing, not as a wrong type, and action 42 passes because it is treated as a
    // move.
    for (const auto& [lane, issue] : {
             std::pair{Track{.action = Act::SetActive, .targetKind = Kind::SceneObjectList, .targets = {{}, {}}},
                       Issue::MissingTarget},
             {Track{.action = Act::MaterialFloat,
                    .targetKind = Kind::RendererMaterial,
                    .target = sprite,
                    .materialProperty = "_Color",
                    .materialIndex = 2},
              Issue::MaterialIndexOutOfRange},
             {Track{.action = Act::MaterialFloat,
                    .targetKind = Kind::RendererMaterial,
                    .target = sprite,
                    .materialProperty = "_Color",
                    .materialIndex = -1},
              Issue::MaterialIndexOutOfRange},
             {Track{.action = static_cast<Act>(42), .target = node}, Issue::None},
             {Track{.action = Act::MaterialFloat, .targetKind = Kind::GraphicMaterial, .target = image},
              Issue::MissingMaterialProperty},
             {Track{.action = Act::Color, .targetKind = Kind::RendererMaterial, .target = image}, Issue::MissingTarget},
         }) {
        EXPECT_EQ(ui::QuilTweenStepKinds::LaneIssue(lane), issue);
    }
    // A clip that lasts nothing passes the checks and plays nothing.
    const Track still{.action = Act::PlayClip, .target = animator};
    const ui::QuilTweenStep step{.clip = std::make_shared<Clip>()};
    EXPECT_EQ(ui::QuilTweenStepKinds::LaneIssue(still), Issue::None);
    EXPECT_EQ(ui::QuilTweenStepKinds::StepIssue(still, step), ui::QuilTweenStepIssue::None);
    // Passing both checks does not promise a tween, so whoever builds one has to allow for an
    // empty result.
    EXPECT_FALSE(ui::QuilTweenStepKinds::CreateTween(still, step));
}

TEST_F(TweenSequenceTest, PlaysEveryKindOfStepAndRewindsIt) {
    auto* group = node->AddComponent<CanvasGroup>();
    auto* image = node->AddComponent<Image>();
    auto* animator = Node::Create("Bone")->AddComponent<ClipPlayer>();
    // The clip moves its own node along X from 0 to 8 within 0.5, which is why the animator's node
    // ends at (8, 0).
    const auto clip = std::make_shared<Clip>(Clip{.tracks = {{"", clip::X, Curve::Linear({{0, 0}, {0.5f, 8}})}}});
    Node* switched = Node::Create("Switched");
    QuilTweenSequence* rig = Make({
        {.target = node,
         .steps = {{.loops = 3, .loopType = LoopType::Incremental, .vector2Value = {2, 1}, .relative = true}}},
        {.kind = ui::QuilTweenTrackKind::Group,
         .children =
             {{.action = Act::Rotate, .target = node, .steps = {{.ease = Ease::Linear, .vector3Value = {0, 0, 350}}}},
              {.action = Act::Fade, .target = group, .steps = {{.floatValue = 0.25f}}}}},
        {.action = Act::Color,
         .targetKind = Kind::GraphicMaterial,
         .target = image,
         .steps = {{.colorValue = Color::Black()}}},
        {.action = Act::PlayClip, .target = animator, .steps = {{.clip = clip}}},
        {.action = Act::SetActive,
         .target = switched,
         .mode = QuilTweenMode::Append,
         .steps = {{.setActiveState = false}}},
    });
    bool isDone = false;
    rig->Play({this, [&] { isDone = true; }});
    RunFor(0.15);
    // The turn to 350 goes the short way, by -10 degrees. It is linear over 0.3, so at 0.15 it has
    // reached -5.
    EXPECT_NEAR(DeltaAngle(0, node->LocalRotation()), -5, 0.1);
    EXPECT_TRUE(switched->IsActiveSelf());
    // Brings the total to 0.95. The longest lane is the move with 3 * 0.3 = 0.9, and the appended
    // SetActive waits for it, so this runs just past the switch. The three incremental loops add
    // up to 3 * (2, 1) = (6, 3).
    RunFor(0.8);
    EXPECT_TRUE(isDone);
    EXPECT_THAT(node->AnchoredPosition(), IsAt(6, 3));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_EQ(image->GetMaterial()->MainColor(), Color::Black());
    EXPECT_THAT(animator->GetNode()->AnchoredPosition(), IsAt(8, 0));
    // The animator stays disabled even after the play is done, because the sequence keeps hold of
    // what it posed until it is played anew or destroyed.
    EXPECT_FALSE(switched->IsActiveSelf() || animator->IsEnabled());

    rig->Rewind();
    EXPECT_TRUE(switched->IsActiveSelf());
    EXPECT_THAT(node->AnchoredPosition(), IsAt(0, 0));
    DestroyImmediate(rig->GetNode());
    // The image had no material before the play, so giving back what it had means none at all.
    EXPECT_FALSE(image->GetMaterial());
    EXPECT_TRUE(animator->IsEnabled());
}

TEST_F(TweenSequenceTest, LanesWithIssuesAreSkippedAndTheRestPlays) {
    // Made empty first, since one of the lanes below has to point at the sequence itself.
    QuilTweenSequence* rig = Make({});
    rig->SetTracks({
        {.target = node, .steps = {{.duration = 5}}},
        Travel({{.duration = 5}}),
        {.action = Act::Fade, .target = node, .steps = {{}}},
        {.action = Act::MaterialFloat, .targetKind = Kind::GraphicMaterial, .target = node->AddComponent<Image>()},
        {.action = Act::SequenceWithPlaceholder, .target = Make({})},
        {.action = Act::SequenceWithPlaceholder, .target = rig, .steps = {{}}},
        {.action = Act::Scale, .target = node, .steps = {{.vector3Value = {2, 3, 1}}}},
    });
    // Only the scale lane is left, with the default 0.3. The two moves of 5 would show here if a
    // skipped lane still took up time.
    EXPECT_FLOAT_EQ(rig->Play().Duration(), 0.3f);
    // Issues keep the order of the lanes. Both moves are marked, so neither wins by coming first.
    // The fade names a node where it needs a canvas group, and the last two faults are a child
    // without lanes and the sequence placed inside itself.
    EXPECT_THAT(rig->LaneIssues(),
                ElementsAre(Issue::DuplicateProperty, Issue::DuplicateProperty, Issue::MissingTarget,
                            Issue::MissingMaterialProperty, Issue::EmptyChild, Issue::Cycle, Issue::None));
    rig->Complete();
    EXPECT_THAT(node->LocalScale(), IsAt(2, 3));
}

TEST_F(TweenSequenceTest, PlaceholdersTakeTheLengthOfTheirFill) {
    QuilTweenSequence* rig =
        Make({{.action = Act::SequenceWithPlaceholder, .key = "intro", .steps = {{.duration = 7, .loops = 2}}}},
             {.key = "intro"});
    // The layout counts the length expected of the placeholder, 7 for each of 2 loops. A real play
    // has nothing to put there and lasts 0.
    EXPECT_FLOAT_EQ(rig->CalculateLength(), 14);
    EXPECT_FLOAT_EQ(rig->Play().Duration(), 0);
    // The tween asks to loop for ever but is taken for one pass of 1. The placeholder's own 2
    // loops then make it 2.
    rig->FillPlaceholder("intro", [this] { return tween::Scale(node, 2, 1).SetLoops(-1); });
    EXPECT_FLOAT_EQ(rig->Play().Duration(), 2);
    // Without a key argument the fill goes to the placeholder named by the child's own settings.
    // The child's loop flag is ignored inside a parent, so the length is 0.3 * 2 = 0.6.
    rig->FillPlaceholder(Make({Travel({{}})}, {.key = "intro", .loop = true}));
    EXPECT_FLOAT_EQ(rig->Play().Duration(), 0.6f);
    // The sequence was made with the key "intro" itself, so this offers it to its own placeholder,
    // which would never end.
    rig->FillPlaceholder(rig);
    rig->Play();
    // A warning names its sequence's place in the scene, as a failure does.
    EXPECT_THAT(log,
                ElementsAre(EndsWith("can be Filled at edit time. (Rig)"), EndsWith("so it would hold itself. (Rig)"),
                            HasSubstr("returned no tween"), HasSubstr("Lane 0 is a Placeholder")));
    ui::QuilTweenFail::SetThrows(true);
    EXPECT_THROW(rig->FillPlaceholder("outro", rig), std::invalid_argument);

    // A fill takes the slot even where the lane names a sequence of its own.
    QuilTweenSequence* named = Make({{.action = Act::SequenceWithPlaceholder,
                                      .target = Make({Travel({{.duration = 5}})}),
                                      .key = "k",
                                      .steps = {{}}}});
    // An unfilled lane uses the sequence it names and takes that one's length of 5, not the 0.3 of
    // its own empty step. After the fill the length is 1.
    EXPECT_FLOAT_EQ(named->Play().Duration(), 5);
    named->FillPlaceholder("k", [this] { return tween::Scale(node, 2, 1); });
    EXPECT_FLOAT_EQ(named->Play().Duration(), 1);
}

TEST_F(TweenSequenceTest, ANewPlayKillsTheOldOneUncompletedAndFreesItsAnimators) {
    auto* animator = Node::Create("Bone")->AddComponent<ClipPlayer>();
    const auto clip = std::make_shared<Clip>(Clip{.tracks = {{"", clip::X, Curve::Linear({{0, 0}, {1, 8}})}}});
    QuilTweenSequence* rig = Make({{.action = Act::PlayClip, .target = animator, .steps = {{.clip = clip}}}});
    int completed = 0;
    const Sequence first = rig->Play({this, [&] { ++completed; }});
    RunFor(0.5);
    EXPECT_FALSE(animator->IsEnabled());
    // The first play is killed half way through its clip of 1, so its callback must not run: the
    // count stays 0 and completion keeps meaning that the end was reached.
    rig->Play();
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(completed, 0);
    // No time has passed in the new play yet. The animator was released with the old one and is
    // taken again only when the clip starts to run.
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_TRUE(rig->IsPlaying());
}

TEST_F(TweenSequenceTest, RuntimeMaterialsAreMadeOnceAndGivenBackUnlessReplaced) {
    auto* kept = node->AddComponent<Image>();
    auto* replaced = Node::Create("Other")->AddComponent<Image>();
    const MaterialPtr own = Material::Create();
    kept->SetMaterial(own);
    QuilTweenSequence* rig = Make({
        {.action = Act::Color, .targetKind = Kind::GraphicMaterial, .target = kept, .steps = {{}}},
        {.action = Act::Color, .targetKind = Kind::GraphicMaterial, .target = replaced, .steps = {{}}},
    });
    // The first build swaps the image's material for a copy, so that colours are not written into
    // the one the image was given. The second build must find that copy and use it again, or each
    // play would stack a copy upon a copy and lose track of the original.
    rig->BuildSequence();
    const MaterialPtr copy = kept->GetMaterial();
    EXPECT_NE(copy, own);
    EXPECT_THAT(copy->Name(), testing::EndsWith(" (QuilTween Instance)"));
    rig->BuildSequence();
    EXPECT_EQ(kept->GetMaterial(), copy);

    const MaterialPtr later = Material::Create();
    // Someone else changes the material while the sequence holds its copy. Cleaning up may put the
    // old material back only where the copy is still in use, or it would undo this change.
    replaced->SetMaterial(later);
    DestroyImmediate(rig->GetNode());
    EXPECT_EQ(kept->GetMaterial(), own);
    EXPECT_EQ(replaced->GetMaterial(), later);

    // A renderer's lane works on the renderer's own copy, never on the material it shares.
    auto* sprite = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
    const MaterialPtr shared = Material::Create();
    sprite->SetSharedMaterial(shared);
    const ui::QuilTweenTrack tinted{.action = Act::Color, .targetKind = Kind::RendererMaterial, .target = sprite};
    const MaterialPtr ownCopy = ui::QuilTweenRuntimeMaterials::RendererMaterial(tinted);
    EXPECT_TRUE(ownCopy && ownCopy != shared);
    // A fresh QuilTweenRuntimeMaterials finds the same copy, which shows that it belongs to the
    // renderer and not to the object that asked for it. A slot the sprite does not have gives
    // null.
    EXPECT_EQ(ui::QuilTweenRuntimeMaterials().MaterialFor(tinted), ownCopy);
    EXPECT_EQ(ui::QuilTweenRuntimeMaterials::RendererMaterial(
                  {.action = Act::Color, .targetKind = Kind::RendererMaterial, .target = sprite, .materialIndex = 1}),
              nullptr);
}

TEST_F(TweenSequenceTest, PathsStartWhereEarlierStepsEndAndTakeFills) {
    // The first step ends at (5, 5), and the path counts from there. The disabled step aims at (9,
    // 9) and would move the start if it were not passed over.
    QuilTweenSequence* rig = Make({Travel({{.duration = 1, .vector3Value = {5, 5, 0}},
                                           {.enabled = false, .duration = 0, .vector3Value = {9, 9, 0}},
                                           {.duration = 1,
                                            .ease = Ease::Linear,
                                            .relative = true,
                                            .route = ui::QuilTweenRoute::Path,
                                            .pathPoints = {Row::Point({1, 0})},
                                            .pathKey = "way"}})});
    Node* goal = Node::Create("Goal");
    goal->SetPosition({6, 6});
    // The first row is left to the template, which supplies (1, 0), and the second follows the
    // goal object at (6, 6). A fill may have more rows than the template as long as it provides
    // the extra ones itself.
    rig->FillPath("way", {std::nullopt, Row::Object(goal)});
    // Row 1 is left open here, but the template has only row 0, so this fill is refused and the
    // earlier one stays in force. The "other" key matches no step and is reported too.
    rig->FillPath("way", {Row::Point({1, 0}), std::nullopt});
    rig->FillPath("other", {});
    EXPECT_THAT(log, ElementsAre(HasSubstr("left waypoint 1 to the template"), HasSubstr("No Path Step")));
    EXPECT_EQ(rig->Lanes().size(), 1u);
    const Sequence sequence = rig->BuildSequence();
    // Like any new sequence, it starts by itself.
    EXPECT_TRUE(sequence.IsPlaying());
    // The path goes (5, 5), (6, 5), (6, 6), two legs of length 1. Time 1.5 is half of the path
    // step and falls on the corner.
    sequence.Goto(1.5f);
    EXPECT_THAT(node->Position(), IsAt(6, 5));
    sequence.Goto(2);
    EXPECT_THAT(node->Position(), IsAt(6, 6));

    // With origin (0, 0) and start (7, 7), end points count from the origin: (0, 2) and (4, 4).
    // The first handle out hangs on the start, (7, 7) + (1, 0) = (8, 7), and the second on the
    // first end point, (0, 2) + (1, 1) = (1, 3). Each handle in hangs on the end of its own
    // segment, as in (0, 2) + (0, -1) = (0, 1).
    const ui::Waypoints rows = {Row::Point({0, 2}), Row::Point({1, 0}), Row::Point({0, -1}),
                                Row::Point({4, 4}), Row::Point({1, 1}), Row::Point({0, 0})};
    EXPECT_THAT(ui::QuilTweenPathChain::Place(rows, tween::PathType::CubicBezier, {0, 0}, {7, 7}, nullptr),
                ElementsAre(IsAt(0, 2), IsAt(8, 7), IsAt(0, 1), IsAt(4, 4), IsAt(1, 3), IsAt(4, 4)));

    // A curve drawn in one straight piece takes the chord; in ten it passes the curve's middle.
    Node* bender = Node::Create("Bender");
    for (const auto& [resolution, middle] : {std::pair{1, 0.0f}, {10, 7.5f}}) {
        // The path begins where the node stands, so the node has to go back before the second
        // round. The handles land at (0, 10) and (10, 10), and the middle of the curve is at y =
        // (3 * 10 + 3 * 10) / 8 = 7.5.
        bender->SetLocalPosition({0, 0});
        const ui::QuilTweenStep arch{.duration = 1,
                                     .ease = Ease::Linear,
                                     .route = ui::QuilTweenRoute::Path,
                                     .pathPoints = {Row::Point({10, 0}), Row::Point({0, 10}), Row::Point({0, 10})},
                                     .pathType = tween::PathType::CubicBezier,
                                     .pathResolution = resolution};
        Make({{.targetKind = Kind::Transform, .target = bender, .steps = {arch}}})->BuildSequence().Goto(0.5f);
        EXPECT_THAT(bender->LocalPosition(), IsAt(5, middle));
    }
}

TEST_F(TweenSequenceTest, PathRowsAreMeasuredFromTheirTether) {
    using Chain = ui::QuilTweenPathChain;
    constexpr auto kBezier = tween::PathType::CubicBezier;
    // Seven rows: two whole segments and one row over, which counts from the origin.
    for (const auto& [row, kind, tether] : {std::tuple{0, Chain::PathRow::Point, Chain::kNoTether},
                                            {1, Chain::PathRow::ControlPointOut, Chain::kTetherToStart},
                                            {2, Chain::PathRow::ControlPointIn, 0},
                                            {4, Chain::PathRow::ControlPointOut, 0},
                                            {5, Chain::PathRow::ControlPointIn, 3},
                                            {6, Chain::PathRow::Point, Chain::kNoTether},
                                            {-1, Chain::PathRow::Point, Chain::kNoTether}}) {
        // Rows of a cubic path come in threes: end point, handle out, handle in. Row 4 leaves from
        // the end of the segment before it, row 0, while row 5 belongs to its own end point, row
        // 3. An index outside the list is treated as a free point.
        EXPECT_EQ(Chain::RowAt(row, 7, kBezier), kind) << row;
        EXPECT_EQ(Chain::TetherRow(row, 7, kBezier), tether) << row;
    }
    EXPECT_EQ(Chain::TetherRow(2, 3, tween::PathType::Linear), Chain::kNoTether);
    // Only whole segments count, so with seven rows the path arrives at row 3 and not at the
    // leftover row 6. Two rows make no segment at all, hence -1.
    EXPECT_EQ(Chain::ArrivalRow(7, kBezier), 3);
    EXPECT_EQ(Chain::ArrivalRow(2, kBezier), -1);
    EXPECT_EQ(Chain::ArrivalRow(4, tween::PathType::CatmullRom), 3);
    EXPECT_FALSE(ui::QuilTweenPathFill::FormsWholeSegments(4, kBezier));
    EXPECT_TRUE(ui::QuilTweenPathFill::FormsWholeSegments(4, tween::PathType::Linear));

    // An absolute rect path counts from the anchor point, which is the local position less the
    // anchored one: (5, 5) - (2, 1) = (3, 4).
    EXPECT_THAT(Chain::Origin(Kind::RectTransform, false, {5, 5}, {2, 1}), IsAt(3, 4));
    EXPECT_THAT(Chain::Origin(Kind::Transform, false, {5, 5}, {2, 1}), IsAt(0, 0));
    EXPECT_THAT(Chain::ChainOrigin(Kind::RectTransform, true, {7, 7}, {5, 5}, {2, 1}), IsAt(7, 7));
    EXPECT_THAT(Chain::Next({1, 0}, {4, 0}, false, LoopType::Incremental, 3), IsAt(1, 0));
    EXPECT_FALSE(Chain::Plays(true, true, 2, false));
    EXPECT_TRUE(Chain::Plays(true, false, 0, false));
    EXPECT_THAT(Chain::Place(nullptr, {2, 3}, nullptr, {9, 9}), IsAt(2, 3));
    EXPECT_THAT(Chain::Reached({1, 1}, {5, 5}, true), IsAt(1, 1));
}

TEST_F(TweenSequenceTest, APathStartsWhereTheLoopsOfTheStepsBeforeItLeaveTheTarget) {
    using Step = ui::QuilTweenStep;
    const Step path{.route = ui::QuilTweenRoute::Path, .pathPoints = {Row::Point({1, 1})}};
    // The path has to start where the earlier step really leaves the node. One move ends at 1, two
    // yoyo loops come back to 0, three relative incremental ones add up to 3, and a disabled step
    // leaves the node where it was.
    for (const auto& [before, x] :
         {std::pair{Step{.vector3Value = {1, 0, 0}}, 1.0f},
          {Step{.loops = 2, .loopType = LoopType::Yoyo, .vector3Value = {1, 0, 0}}, 0.0f},
          {Step{.loops = 3, .loopType = LoopType::Incremental, .vector3Value = {1, 0, 0}, .relative = true}, 3.0f},
          {Step{.enabled = false, .vector3Value = {1, 0, 0}}, 0.0f}}) {
        const ui::QuilTweenTrack lane = Travel({before, path});
        EXPECT_THAT(ui::QuilTweenPathChain::StartOf(lane, lane.steps[1], {}), IsAt(x, 0));
    }

    // Rows are local positions, or offsets from the start for a relative step without an object among them.
    for (const auto& [relative, x, y] : {std::tuple{false, 1.0f, 1.0f}, {true, 6.0f, 6.0f}}) {
        // Set anew in each round, because the round before has left the node at the end of its
        // path.
        node->SetLocalPosition({5, 5});
        Make({Travel({{.duration = 1,
                       .relative = relative,
                       .route = ui::QuilTweenRoute::Path,
                       .pathPoints = {Row::Point({1, 0}), Row::Point({1, 1})}}})})
            ->BuildSequence()
            .Goto(1);
        // The relative rows are each measured from the start and not from one another. The end is
        // (5, 5) + (1, 1) = (6, 6), where adding row to row would give (7, 6).
        EXPECT_THAT(node->LocalPosition(), IsAt(x, y)) << relative;
    }
}

}  // namespace
}  // namespace veltrix::test
