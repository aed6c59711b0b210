/*
 * Resolves a track's target to a concrete type and searches the tree of tracks. The target getters
 * live here because their casts need the complete classes, which the header only declares. The
 * tree functions recurse through `children` and identify a track by its address, so a copy of a
 * track is not found.
 */
#include "ui/framework/tween/model/QuilTweenTrack.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/framework/tween/QuilTweenSequence.h"

namespace veltrix::ui {

bool QuilTweenTrack::UsesRoute() const {
    // A `Move` lane with its kind unset resolves to `RectTransform`, so a route needs `Transform`
    // to be set explicitly.
    return action == QuilTweenStepAction::Move && TargetKind() == QuilTweenTargetKind::Transform;
}

Vec2 QuilTweenTrack::MoveValue(const QuilTweenStep& step) const {
    return Vec2(step.VectorValue(this));
}

QuilTweenSequence* QuilTweenTrack::SequenceTarget() const {
    return TargetAs<QuilTweenSequence>();
}

Graphic* QuilTweenTrack::GraphicTarget() const {
    return TargetAs<Graphic>();
}

Renderer* QuilTweenTrack::RendererTarget() const {
    return TargetAs<Renderer>();
}

CanvasGroup* QuilTweenTrack::CanvasGroupTarget() const {
    // An object of a class derived from `CanvasGroup` gives null here, unlike with the `TargetAs`
    // getters.
    return TargetExactly<CanvasGroup>();
}

SpriteRenderer* QuilTweenTrack::SpriteRendererTarget() const {
    return TargetExactly<SpriteRenderer>();
}

ClipPlayer* QuilTweenTrack::AnimatorTarget() const {
    return TargetAs<ClipPlayer>();
}

QuilTweenLanes QuilTweenTrackTree::Lanes(const std::vector<QuilTweenTrack>& tracks) {
    QuilTweenLanes lanes;
    Collect(tracks, lanes);
    return lanes;
}

void QuilTweenTrackTree::Lanes(const std::vector<QuilTweenTrack>& tracks, QuilTweenLanes* results) {
    if (!results) return;
    results->clear();
    Collect(tracks, *results);
}

void QuilTweenTrackTree::Collect(const std::vector<QuilTweenTrack>& tracks, QuilTweenLanes& results) {
    for (const QuilTweenTrack& track : tracks) {
        if (track.IsGroup()) {
            Collect(track.children, results);
        } else {
            // The pointer leads into the caller's vectors, so the lanes must be collected again
            // once those are changed or replaced.
            results.push_back(&track);
        }
    }
}

const QuilTweenTrack* QuilTweenTrackTree::Parent(const std::vector<QuilTweenTrack>& tracks,
                                                 const QuilTweenTrack* track) {
    if (!track) return nullptr;
    for (const QuilTweenTrack& holder : tracks) {
        // Top-level tracks serve only as holders here, which is why one of them gets null as its
        // own parent.
        if (const QuilTweenTrack* parent = FindParent(holder, track)) return parent;
    }
    return nullptr;
}

const QuilTweenTrack* QuilTweenTrackTree::FindParent(const QuilTweenTrack& holder, const QuilTweenTrack* track) {
    for (const QuilTweenTrack& child : holder.children) {
        if (&child == track) return &holder;
    }
    // Runs after all direct children are compared, so deeper levels are entered only when none of
    // them matches.
    for (const QuilTweenTrack& child : holder.children) {
        if (const QuilTweenTrack* parent = FindParent(child, track)) return parent;
    }
    return nullptr;
}

int QuilTweenTrackTree::Depth(const std::vector<QuilTweenTrack>& tracks, const QuilTweenTrack* track) {
    for (const QuilTweenTrack& each : tracks) {
        if (&each == track) return kRootLevel;
        // For a lane in a top-level group the inner call gives 1 and this one 2. A miss must stay
        // 0, or each level would add to it.
        if (const int depth = Depth(each.children, track); depth != kNotFound) return depth + 1;
    }
    return kNotFound;
}

}  // namespace veltrix::ui
