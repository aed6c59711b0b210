#include "ui/framework/tween/model/QuilTweenTrack.h"

#include "ui/framework/tween/QuilTweenSequence.h"

namespace veltrix::ui {

namespace {

void Collect(const std::vector<QuilTweenTrack>& tracks, QuilTweenLanes& lanes) {
    for (const QuilTweenTrack& track : tracks) {
        if (track.IsGroup()) {
            Collect(track.children, lanes);
        } else {
            lanes.push_back(&track);
        }
    }
}

}  // namespace

bool QuilTweenTrack::UsesRoute() const {
    return action == QuilTweenStepAction::Move && TargetKind() == QuilTweenTargetKind::Transform;
}

Vec2 QuilTweenTrack::MoveValue(const QuilTweenStep& step) const {
    return TargetKind() == QuilTweenTargetKind::Transform ? Vec2(step.vector3Value) : step.vector2Value;
}

QuilTweenSequence* QuilTweenTrack::SequenceTarget() const {
    return TargetAs<QuilTweenSequence>();
}

QuilTweenLanes QuilTweenTrackTree::Lanes(const std::vector<QuilTweenTrack>& tracks) {
    QuilTweenLanes lanes;
    Collect(tracks, lanes);
    return lanes;
}

const QuilTweenTrack* QuilTweenTrackTree::Parent(const std::vector<QuilTweenTrack>& tracks,
                                                 const QuilTweenTrack* track) {
    for (const QuilTweenTrack& holder : tracks) {
        const int depth = Depth(holder.children, track);
        if (depth != kNotFound) return depth == kRootLevel ? &holder : Parent(holder.children, track);
    }
    return nullptr;
}

int QuilTweenTrackTree::Depth(const std::vector<QuilTweenTrack>& tracks, const QuilTweenTrack* track) {
    for (const QuilTweenTrack& each : tracks) {
        if (&each == track) return kRootLevel;
        if (const int depth = Depth(each.children, track); depth != kNotFound) return depth + 1;
    }
    return kNotFound;
}

}  // namespace veltrix::ui
