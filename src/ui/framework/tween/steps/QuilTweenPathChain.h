#pragma once

#include "ui/framework/tween/QuilTweenContexts.h"

namespace veltrix::ui {

/// Works out where the steps of a move lane start, and where a path's rows lie. All positions are local; nodes lie
/// in a plane, so there is no depth to keep.
///
/// A Bézier path has three rows for each segment: its end, the control point out of the previous point, and the
/// control point into the end. Each control point is an offset from the point that it belongs to.
class QuilTweenPathChain {
public:
    enum class PathRow { Point = 0, ControlPointOut = 1, ControlPointIn = 2 };
    /// A row measured from the step's start.
    static constexpr int kTetherToStart = -1;
    /// A row measured from the chain origin.
    static constexpr int kNoTether = -2;

    /// 0 for a path that is not Bézier.
    static int WholeSegments(int waypointCount, tween::PathType pathType);
    static PathRow RowAt(int row, int waypointCount, tween::PathType pathType);
    /// The row that `row` is measured from, `kTetherToStart` or `kNoTether`.
    static int TetherRow(int row, int waypointCount, tween::PathType pathType);
    /// `placed` holds the rows placed so far.
    static Vec2 AnchorAt(int row, int waypointCount, tween::PathType pathType, Vec2 origin, Vec2 stepStart,
                         std::span<const Vec2> placed);
    /// The row the object ends on; -1 for too few rows.
    static int ArrivalRow(int waypointCount, tween::PathType pathType);
    static bool Plays(bool enabled, bool travelsPath, int waypointCount, bool waypointsFound) {
        return enabled && (!travelsPath || (waypointCount > 0 && waypointsFound));
    }
    /// A closed path comes back to its start.
    static Vec2 Reached(Vec2 start, Vec2 last, bool closed) { return closed ? start : last; }
    static Vec2 Start(Vec2 restLocal) { return restLocal; }
    /// What the rows are measured from: offsets of a relative step count from `position`.
    static Vec2 Origin(QuilTweenTargetKind kind, bool relative, Vec2 position, Vec2 restAnchored);
    static Vec2 ChainOrigin(QuilTweenTargetKind kind, bool relative, Vec2 stepStart, Vec2 restLocal,
                            Vec2 restAnchored) {
        return Origin(kind, relative, relative ? stepStart : restLocal, restAnchored);
    }

    /// Where the steps before this one leave the target, with the target's rest pose.
    static Vec2 Walk(const QuilTweenTrack& lane, const QuilTweenStep& step, const QuilTweenStepContext& context,
                     Vec2* restLocal, Vec2* restAnchored);
    static Vec2 StartOf(const QuilTweenTrack& lane, const QuilTweenStep& step, const QuilTweenStepContext& context) {
        return Walk(lane, step, context, nullptr, nullptr);
    }
    /// Where one step, loops and all, leaves the target from `start`.
    static Vec2 After(const QuilTweenTrack& lane, const QuilTweenStep& step, const QuilTweenStepContext& context,
                      QuilTweenTargetKind kind, const Node* parent, Vec2 restLocal, Vec2 restAnchored, Vec2 start);
    /// Where the loops of a step from `start` to `reached` end. A step that does not play stays at `start`.
    static Vec2 Next(Vec2 start, Vec2 reached, bool plays, LoopType loopType, int loops);
    static void ChainOf(const QuilTweenTrack* lane, const QuilTweenStep& step, const QuilTweenStepContext& context,
                        bool relative, Vec2& start, Vec2& origin);
    static Vec2 OriginOf(const QuilTweenTrack* lane, const QuilTweenStep& step, const QuilTweenStepContext& context,
                         bool relative);

    static bool AnyObjectRow(const Waypoints& waypoints);
    /// Zero unless the row names a live object.
    static Vec2 WorldOf(const QuilTweenWaypoint& waypoint);
    /// One row as a local position; null reads as a zero offset.
    static Vec2 Place(const QuilTweenWaypoint* waypoint, Vec2 anchor, const Node* parent, Vec2 world);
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
