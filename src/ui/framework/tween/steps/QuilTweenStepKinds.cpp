/*
 * Checks whether a lane and its step can play, and turns the pair into a tween. The step's
 * `CreateTween` is the way in: it turns away waits, nested sequences and whatever has an issue,
 * lets `Build` pick a builder by target kind and action, then adds the relative flag, ease and
 * loops. An empty `Tween` means that there is nothing to play, and it is passed up as it is.
 * `TargetOf` and `SwitchTargets` decide what counts as a usable target, for the checks and for
 * `CollectTargets` alike.
 */
#include "ui/framework/tween/steps/QuilTweenStepKinds.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/framework/tween/QuilTweenSequence.h"
#include "ui/framework/tween/steps/QuilTweenLaneKey.h"
#include "ui/framework/tween/steps/QuilTweenMaterialTarget.h"
#include "ui/framework/tween/steps/QuilTweenPathChain.h"
#include "ui/framework/tween/steps/QuilTweenPathFill.h"

namespace veltrix::ui {

using Act = QuilTweenStepAction;
using Kind = QuilTweenTargetKind;

namespace {

// The comparison is strict: a switch at 0 or exactly 0.5 shows the rest state, and at 0.51 or 1
// the step's state.
constexpr float kSwitchThreshold = 0.5f;

// The single target is put in first and replaced when the lane holds a list. Nulls are dropped, so
// an empty result means that there is nothing to switch, which `LaneIssue` reports as a missing
// target.
std::vector<Node*> SwitchTargets(const QuilTweenTrack& lane) {
    std::vector<Node*> nodes{lane.TargetAs<Node>()};
    if (lane.TargetKind() == Kind::SceneObjectList) nodes.assign(lane.targets.begin(), lane.targets.end());
    std::erase(nodes, nullptr);
    return nodes;
}

// A tween rather than a callback, so that rewinding undoes it.
Tween BuildSwitch(const QuilTweenTrack& lane, const QuilTweenStep& step) {
    // The rest states are read when the tween is built, not when it starts to play, so a rewind
    // gives back the active flags the nodes had at build time.
    std::vector<std::pair<Ref<Node>, bool>> restStates;
    for (Node* node : SwitchTargets(lane)) restStates.emplace_back(node, node->IsActiveSelf());
    const auto apply = [restStates, state = step.setActiveState](float value) {
        for (const auto& [node, rest] : restStates) {
            // Nulls were dropped at build time, so this test is for a reference that has become
            // empty since.
            if (node) node->SetActive(value > kSwitchThreshold ? state : rest);
        }
    };
    return tween::Float(Owner::Forever(), 0, 1, QuilTweenStep::kMarkerTweenDuration, apply);
}

// The tween's value is the clip time itself: it runs from 0 to `length` in `length` seconds, so a
// clip of 2 seconds is posed at 0.5 after half a second. The linear ease keeps value and elapsed
// time equal.
Tween BuildClip(ClipPlayer* animator, const QuilTweenStep& step, Ref<IQuilTweenClipSampler> sampler) {
    const float length = step.ClipLength();
    if (length <= 0) return {};
    const auto pose = [animator, sampler, clip = step.clip](float time) {
        // Without a sampler the tween still takes its full time but poses nothing.
        if (sampler) sampler->Pose(animator, clip.get(), time);
    };
    return tween::Float(animator, 0, length, length, pose).SetEase(Ease::Linear);
}

// Reads and writes the property on the material that the context supplied; without one the result
// is an empty tween. The property id is looked up once here and captured, so the accessors do not
// search for it on each update.
Tween BuildMaterial(const QuilTweenTrack& lane, const QuilTweenStep& step, MaterialPtr material) {
    if (!material) return {};
    const PropertyId id = QuilTweenMaterialTarget::PropertyOrColor(lane);
    const float duration = step.BuildDuration();
    if (lane.action == Act::MaterialFloat) {
        const auto set = [material, id](float value) { material->SetFloat(id, value); };
        return tween::ToFloat(
            lane.target, [material, id] { return material->GetFloat(id); }, set, step.floatValue, duration);
    }
    // A colour is stored as a vector.
    const auto get = [material, id] { return TweenValue(glm::dvec4(material->GetVector(id))); };
    const auto set = [material, id](TweenValue value) { material->SetVector(id, Vec4(value.lanes)); };
    // Colour and vector steps share the accessors above and differ just in the field that holds
    // their end value.
    const TweenValue end = lane.action == Act::Color ? step.colorValue : TweenValue(glm::dvec4(step.vector4Value));
    return tween::To(lane.target, get, set, end, duration);
}

// Uses only the z part of the step's vector. A relative step hands it on as it is, since the short
// way round applies to an absolute end angle.
Tween BuildRotation(Node* node, const QuilTweenStep& step) {
    const float end = step.vector3Value.z;
    if (step.relative) return tween::Rotate(node, end, step.BuildDuration());
    // Read from the equivalent angle nearest to the end, it takes the short way round.
    const auto get = [node, end] { return end - DeltaAngle(node->LocalRotation(), end); };
    return tween::ToFloat(node, get, [node](float angle) { node->SetLocalRotation(angle); }, end, step.BuildDuration());
}

// Expects a lane and step that have passed the checks in `CreateTween`: the targets are cast here
// without being tested again.
Tween Build(const QuilTweenTrack& lane, const QuilTweenStep& step, const QuilTweenStepContext& context) {
    const Kind kind = lane.TargetKind();
    // This comes before the switch because `Color` also applies to materials. Further down, a
    // material lane would be tinted as a graphic or a sprite.
    if (QuilTweenMaterialTarget::IsMaterialKind(kind)) return BuildMaterial(lane, step, context.MaterialFor(lane));
    Node* node = lane.TargetAs<Node>();
    const float duration = step.BuildDuration();
    switch (lane.action) {
        case Act::Wait:
        case Act::SequenceWithPlaceholder: return {};
        case Act::Rotate: return BuildRotation(node, step);
        case Act::Scale: return tween::Scale(node, Vec2(step.vector3Value), duration);
        case Act::SizeDelta: return tween::SizeDelta(node, step.vector2Value, duration);
        case Act::Fade: return tween::Fade(lane.TargetAs<CanvasGroup>(), step.floatValue, duration);
        case Act::Color:
            if (kind == Kind::Graphic) return tween::Tint(lane.TargetAs<Graphic>(), step.colorValue, duration);
            // Material kinds are gone by now, so a colour lane that is not on a `Graphic` is taken
            // for a sprite.
            return tween::Tint(lane.TargetAs<SpriteRenderer>(), step.colorValue, duration);
        case Act::SetActive: return BuildSwitch(lane, step);
        case Act::PlayClip: return BuildClip(lane.TargetAs<ClipPlayer>(), step, context.sources.clips);
        // What is left is treated as a move. The path test comes first, so it holds for both kinds
        // of position: `Transform` lanes move in local space and the others by anchored position.
        default:
            if (lane.TravelsPath(step)) return QuilTweenPathChain::BuildPath(lane, step, context);
            if (kind == Kind::Transform) return tween::LocalMove(node, lane.MoveValue(step), duration);
            return tween::AnchorPos(node, lane.MoveValue(step), duration);
    }
}

}  // namespace

// Mixes the same three fields that the defaulted equality compares, so equal references get equal
// hashes. A null target or clip counts as 0: with neither, the result is the name's hash times
// 397.
size_t QuilTweenTargetRef::Hash() const {
    const size_t object = target ? std::hash<const Object*>()(target) * 397 : 0;
    return (object ^ std::hash<std::string>()(propertyName)) * 397 ^ (clip ? std::hash<const Clip*>()(clip) : 0);
}

// The clip takes precedence: with one set, the property name is left out.
std::string QuilTweenTargetRef::ToString() const {
    const std::string name = QuilTweenLaneKey::NameOf(target);
    if (clip) return name + " <- " + clip->name;
    return propertyName.empty() ? name : name + "." + propertyName;
}

// The null test must stay first, as the lane is dereferenced for the second. The issue is worked
// out for a disabled lane too, before `enabled` is looked at.
bool QuilTweenLaneRun::Runs(const QuilTweenTrack* lane) {
    return lane && Runs(lane->enabled, QuilTweenStepKinds::LaneIssue(*lane));
}

// Material kinds give the component that carries the material, not a material type. A lane's
// target is therefore a `Graphic` or `Renderer` even when the step changes its material.
TypeKey QuilTweenStepKinds::TargetType(Kind kind) {
    switch (kind) {
        case Kind::RectTransform:
        case Kind::Transform:
        case Kind::SceneObject: return TypeKey::Of<Node>();
        case Kind::Graphic:
        case Kind::GraphicMaterial: return TypeKey::Of<Graphic>();
        case Kind::CanvasGroup: return TypeKey::Of<CanvasGroup>();
        case Kind::SpriteRenderer: return TypeKey::Of<SpriteRenderer>();
        case Kind::RendererMaterial: return TypeKey::Of<Renderer>();
        case Kind::Sequence: return TypeKey::Of<QuilTweenSequence>();
        case Kind::Animator: return TypeKey::Of<ClipPlayer>();
        default: return {};
    }
}

// Null has three causes: no target, a kind without a required type, or an object of another type.
// A list lane falls under the second, so callers that handle lists go through `SwitchTargets`.
Object* QuilTweenStepKinds::TargetOf(const QuilTweenTrack& lane) {
    Object* target = lane.target;
    const TypeKey type = TargetType(lane.TargetKind());
    return target && type && TypeKey::OfObject(*target).DerivesFrom(type) ? target : nullptr;
}

// The order decides which issue is reported when several apply. Waits and empty placeholders need
// no target, so they leave before the target test.
QuilTweenLaneIssue QuilTweenStepKinds::LaneIssue(const QuilTweenTrack& lane) {
    if (lane.action == Act::Wait || lane.IsEmptyPlaceholder()) return QuilTweenLaneIssue::None;
    // `TargetOf` gives null for a list, so a switch lane is asked for its nodes. One that is not
    // null is enough: a list of null, A, null passes with A.
    const bool hasTarget = lane.action == Act::SetActive ? !SwitchTargets(lane).empty() : TargetOf(lane) != nullptr;
    if (!hasTarget) return QuilTweenLaneIssue::MissingTarget;
    if (QuilTweenMaterialTarget::IsMaterialKind(lane.TargetKind())) return QuilTweenMaterialTarget::Issue(lane);
    // The target test above has to come first, since the nested sequence is dereferenced here.
    const bool isEmptyChild = lane.IsNested() && QuilTweenTrackTree::LaneCount(lane.SequenceTarget()->Tracks()) == 0;
    return isEmptyChild ? QuilTweenLaneIssue::EmptyChild : QuilTweenLaneIssue::None;
}

// The lane's own issue wins over a duplicate. With `duplicates` holding 3, lane 3 reports a
// missing target if it has none, and `DuplicateProperty` only when it is otherwise fine.
QuilTweenLaneIssue QuilTweenStepKinds::LaneIssueOf(const QuilTweenTrack& lane, size_t index,
                                                   const std::set<size_t>& duplicates) {
    const QuilTweenLaneIssue issue = LaneIssue(lane);
    return issue == QuilTweenLaneIssue::None && duplicates.contains(index) ? QuilTweenLaneIssue::DuplicateProperty
                                                                           : issue;
}

// The points are judged only when the step travels a path and has no path key; with a key it goes
// on to the clip test, which concerns `PlayClip` alone.
QuilTweenStepIssue QuilTweenStepKinds::StepIssue(const QuilTweenTrack& lane, const QuilTweenStep& step) {
    if (lane.TravelsPath(step) && !step.HasPathKey()) return QuilTweenPathFill::Issue(step.pathPoints, step.pathType);
    return lane.action == Act::PlayClip && !step.clip ? QuilTweenStepIssue::MissingClip : QuilTweenStepIssue::None;
}

std::vector<QuilTweenTargetRef> QuilTweenStepKinds::CollectTargets(const QuilTweenTrack& lane,
                                                                   const QuilTweenStep& step) {
    std::vector<QuilTweenTargetRef> targets;
    CollectTargets(lane, step, targets);
    return targets;
}

// Appends without clearing, so a caller can gather several steps in one vector. It does not remove
// repeats.
void QuilTweenStepKinds::CollectTargets(const QuilTweenTrack& lane, const QuilTweenStep& step,
                                        std::vector<QuilTweenTargetRef>& targets) {
    // A nested lane counts as having no target here, so the last branch adds nothing for the child
    // sequence.
    const Object* target = lane.IsNested() ? nullptr : TargetOf(lane);
    if (lane.action == Act::SetActive) {
        for (const Node* node : SwitchTargets(lane)) targets.push_back({node, kActiveProperty});
    } else if (lane.action == Act::PlayClip) {
        // A motion entry needs both halves. With the clip missing, an entry would compare equal to
        // the whole animator.
        if (target && step.clip) targets.push_back({.target = target, .clip = step.clip.get()});
    } else if (QuilTweenMaterialTarget::IsMaterialKind(lane.TargetKind())) {
        QuilTweenMaterialTarget::CollectTargets(lane, targets);
    } else {
        QuilTweenStepKindRules::Add(targets, target);
    }
}

Tween QuilTweenStepKinds::CreateTween(const QuilTweenTrack& lane, const QuilTweenStep& step,
                                      const QuilTweenStepContext& context) {
    return step.CreateTween(&lane, context);
}

// A missing lane is no step issue; `CreateTween` turns it away by itself.
QuilTweenStepIssue QuilTweenStep::StepIssue(const QuilTweenTrack* lane) const {
    return lane ? QuilTweenStepKinds::StepIssue(*lane, *this) : QuilTweenStepIssue::None;
}

// The action must allow relative values, and the path chain can still overrule it for this step
// and context.
bool QuilTweenStep::TweensRelative(const QuilTweenTrack& lane, const QuilTweenStepContext& context) const {
    return IsRelative(lane.action) && !QuilTweenPathChain::IgnoresRelative(lane, *this, context);
}

Tween QuilTweenStep::CreateTween(const QuilTweenTrack* lane) const {
    return CreateTween(lane, {});
}

Tween QuilTweenStep::CreateTween(const QuilTweenTrack* lane, const QuilTweenStepContext& context) const {
    if (!lane || lane->IsWait() || lane->IsNested()) return {};
    // Duplicates are not looked for here, so a lane that `LaneIssueOf` marks as a duplicate still
    // gets its tween.
    if (QuilTweenStepKinds::LaneIssue(*lane) != QuilTweenLaneIssue::None ||
        StepIssue(lane) != QuilTweenStepIssue::None) {
        return {};
    }
    const Tween tween = Build(*lane, *this, context);
    // A step without issues can still give nothing, such as a clip of length 0 or a lane whose
    // context has no material for it.
    if (!tween) return {};
    tween.SetRelative(TweensRelative(*lane, context));
    // For an action that takes no ease, whatever its builder set stays in force.
    if (QuilTweenActions::SupportsEase(lane->action)) ApplyEase(tween);
    ApplyLoops(lane->action, tween);
    return tween;
}

}  // namespace veltrix::ui
