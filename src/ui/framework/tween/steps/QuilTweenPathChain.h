#pragma once

#include "ui/framework/tween/QuilTweenContexts.h"

namespace veltrix::ui {

/// Works out where the steps of a move lane start, and where a path's rows lie. All positions are local.
///
/// A Bézier path has three rows for each segment: its end, the control point out of the previous point, and the
/// control point into the end. Each control point is an offset from the point that it belongs to.
class QuilTweenPathChain {
public:
    /// Where the steps before this one leave the target.
    static Vec2 StartOf(const QuilTweenTrack& lane, const QuilTweenStep& step, const QuilTweenStepContext& context);
    /// Where the loops of a step from `start` to `reached` end.
    static Vec2 Next(Vec2 start, Vec2 reached, LoopType loopType, int loops);
    /// The rows as positions. Offsets count from `origin`, but for the first control point, which leaves `start`.
    static std::vector<Vec2> Place(const Waypoints& rows, tween::PathType pathType, Vec2 origin, Vec2 start,
                                   const Node* parent);

    /// A path through an object is built in absolute positions, relative or not.
    static bool IgnoresRelative(const QuilTweenTrack& lane, const QuilTweenStep& step,
                                const QuilTweenStepContext& context);
    /// Empty for a path with an issue.
    static Tween BuildPath(const QuilTweenTrack& lane, const QuilTweenStep& step, const QuilTweenStepContext& context);
};

}  // namespace veltrix::ui
