/*
 * Answers a step's questions about material, waypoints and rest pose from the optional sources of
 * a build, with a fallback for each one that is null.
 */
#include "ui/framework/tween/QuilTweenContexts.h"

#include "ui/framework/tween/steps/QuilTweenPathFill.h"

namespace veltrix::ui {

MaterialPtr QuilTweenStepContext::MaterialFor(const QuilTweenTrack& lane) const {
    return sources.materials ? sources.materials->MaterialFor(lane) : nullptr;
}

Waypoints QuilTweenStepContext::WaypointsFor(const QuilTweenStep& step) const {
    // Without a key or a fill for it, the authored points stand alone.
    if (!pathFills || !step.HasPathKey() || !pathFills->contains(step.pathKey)) return step.pathPoints;
    return QuilTweenPathFill::Merge(step.pathPoints, pathFills->at(step.pathKey), step.pathType);
}

QuilTweenRestPose QuilTweenStepContext::RestOf(const Node* node) const {
    if (!node) return {};
    // Every node here carries a rectangle, so the anchored position is always the node's own.
    const QuilTweenRestPose present{node->LocalPosition(), node->AnchoredPosition()};
    // A source may also know nothing of this node, and then the present pose counts.
    return sources.restPose ? sources.restPose->TryGet(*node).value_or(present) : present;
}

}  // namespace veltrix::ui
