/*
 * Plays a face by turning a table of timed changes into tweens on the nodes under the face's root.
 * Each row names its parts and its time span, and each change in it becomes one tween per matching
 * part, inserted into a single sequence. The starting pose is kept apart from this: it has to be
 * saved before the first play and restored before the next, since some targets are worked out from
 * where the parts stand when the sequence is built.
 */
#include "ui/kit/emoji/QuilEmojiAnimation.h"

#include "engine/base/Problems.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/kit/settings/Constants.h"

namespace veltrix::kit {

namespace {

// Goes depth first, so a node comes before its own children and siblings keep their order. The
// node that the search starts from is not in the list.
void CollectDescendants(const Node& node, std::vector<Node*>& found) {
    for (Node* child : node.Children()) {
        found.push_back(child);
        CollectDescendants(*child, found);
    }
}

std::vector<Node*> DescendantsOf(const Node& node) {
    std::vector<Node*> found;
    CollectDescendants(node, found);
    return found;
}

Easing EasingOf(FaceEase ease) {
    switch (ease) {
        case FaceEase::Both: return Constants::kQuilBoth;
        case FaceEase::In: return Constants::kQuilIn;
        case FaceEase::Out: return Constants::kQuilOut;
        case FaceEase::Default: return Constants::DefaultCurve();
        case FaceEase::OutBack: return Ease::OutBack;
        // An empty easing, which is not the same as the linear one below.
        case FaceEase::Unset: return {};
        case FaceEase::Linear: break;
    }
    return Ease::Linear;
}

}  // namespace

void QuilEmojiAnimationBase::SaveInitialState() {
    // A second save replaces the first, so no part is held twice.
    _elementStates.clear();
    for (Node* part : DescendantsOf(*GetNode())) {
        _elementStates.push_back(
            {part, part->AnchoredPosition(), part->SizeDelta(), part->LocalScale(), part->LocalRotation()});
    }
}

void QuilEmojiAnimationBase::RestoreInitialState() {
    for (const ElementState& state : _elementStates) {
        state.element->SetAnchoredPosition(state.anchoredPosition);
        state.element->SetLocalScale(state.scale);
        state.element->SetLocalRotation(state.rotation);
        state.element->SetSizeDelta(state.sizeDelta);
    }
}

void QuilEmojiAnimationBase::StopAllAnimations() {
    // Finds the sequence by the id that `PlayAnimation` gives it, the face's node.
    tween::Kill(GetNode(), true);
}

void QuilEmojiAnimation::ResetAlpha() {
    for (const FaceChange& reset : _timeline.resets) {
        // A part that the resets name must carry a `Graphic`.
        for (Node* part : PartsOf(reset.parts)) part->GetComponent<Graphic>()->SetAlpha(reset.value.x);
    }
}

Sequence QuilEmojiAnimation::PlayAnimation(Action onComplete) {
    // Reset at once and again by the callback at time 0, because the sequence may start later than
    // it is built when it is placed inside the card's.
    ResetAlpha();
    // The interval keeps the sequence at least as long as the timeline, even when the last row
    // ends sooner.
    const Sequence sequence = Sequence::Create(this).AppendInterval(_timeline.length);
    if (!_timeline.resets.empty()) sequence.InsertCallback(0, {this, &QuilEmojiAnimation::ResetAlpha});
    for (const FaceRow& row : _timeline.rows) {
        for (const FaceChange& change : row.changes) {
            for (Node* part : PartsOf(change.parts)) {
                // The row's span is the length of one pass, not of all its loops: a row from 0.2
                // to 0.5 with 2 loops goes there in 0.3, comes back in 0.3 and ends at 0.8.
                const Tween step = TweenOf(change, *part, row.end - row.start);
                if (change.from) step.From(*change.from);
                sequence.Insert(row.start, step.SetEase(EasingOf(row.ease)).SetLoops(row.loops, LoopType::Yoyo));
            }
        }
    }
    // The id must stay the face's node, or `StopAllAnimations` would not find the sequence. The
    // timeline's ease applies to the sequence as a whole, on top of each row's own.
    sequence.SetId(GetNode())
        .SetEase(EasingOf(_timeline.ease))
        .SetLoops(_timeline.loops)
        .OnComplete(std::move(onComplete));
    return sequence;
}

Node* QuilEmojiAnimation::Part(const std::string& name) const {
    const std::vector<Node*> parts = PartsOf({name});
    return parts.empty() ? nullptr : parts.front();
}

// The parts come in tree order, not in the order of the names, and nodes that share a name are all
// included. An unknown name is reported and the others still play.
std::vector<Node*> QuilEmojiAnimation::PartsOf(const FaceParts& names) const {
    std::vector<Node*> parts = DescendantsOf(*GetNode());
    for (const std::string& name : names) {
        if (std::ranges::find(parts, name, &Node::Name) == parts.end()) Problems::Report("The face has no " + name);
    }
    std::erase_if(parts, [&names](const Node* part) { return std::ranges::find(names, part->Name()) == names.end(); });
    return parts;
}

Tween QuilEmojiAnimation::TweenOf(const FaceChange& change, Node& part, float duration) const {
    using enum FaceChange::Kind;
    // A reference that is not found is reported by `PartsOf`, and the part's own position is used
    // instead.
    const Node* reference = change.reference.empty() ? nullptr : Part(change.reference);
    // Read while the sequence is being built. A part at (10, 20) with `PositionFromStart` and (5,
    // -5) heads for (15, 15), wherever other rows have moved it by then.
    const Vec2 start = (reference ? *reference : part).AnchoredPosition();
    const float number = change.value.x;

    switch (change.kind) {
        case Position: return tween::AnchorPos(&part, change.value, duration);
        case PositionFromStart: return tween::AnchorPos(&part, start + change.value, duration);
        case YFromStart: return tween::AnchorPosY(&part, start.y + number, duration);
        case MoveBy: return tween::AnchorPos(&part, change.value, duration).SetRelative();
        case Size: return tween::SizeDelta(&part, change.value, duration);
        case Scale: return tween::Scale(&part, change.value, duration);
        case ScaleY: return tween::ScaleY(&part, number, duration);
        case Rotation: return tween::Rotate(&part, number, duration);
        // Counts from the part's own angle; the reference matters only for positions.
        case RotationFromStart: return tween::Rotate(&part, part.LocalRotation() + number, duration);
        case TurnBy: return tween::Rotate(&part, number, duration).SetRelative();
        case Alpha: return tween::Fade(part.GetComponent<Graphic>(), number, duration);
        // Nothing changes gradually here: the part is switched at the end of the row's span, on
        // for a number above 0 and off otherwise.
        case Active: return tween::DelayedCall(duration, {&part, [&part, number] { part.SetActive(number > 0); }});
    }
    return {};
}

}  // namespace veltrix::kit
