/*
 * Works out path positions for move lanes and builds the tween that follows them. `Walk` starts at
 * the rest pose and runs the earlier steps through `After`, which finds where one pass ends and
 * lets `Next` apply the loops. `BuildPath` takes the start and origin from that walk when it needs
 * absolute points, has `Place` turn the rows into points, and wraps them in a route for the
 * playhead. The prediction and the built path share `Place` and the same issue check, so a change
 * to either affects both.
 */
#include "ui/framework/tween/steps/QuilTweenPathChain.h"

#include "engine/tween/Routes.h"
#include "engine/tween/TweenRunner.h"
#include "ui/framework/tween/steps/QuilTweenPathFill.h"
#include "ui/framework/tween/steps/QuilTweenStepKinds.h"

namespace veltrix::ui {

using tween::PathType;

namespace {

constexpr int kSegment = QuilTweenStep::kWaypointsPerSegment;

// The way back of a closed path is known only once the tween has its start.
ValuePlayhead::Route RouteOf(const QuilTweenStep& step, std::vector<Vec2> points) {
    const bool addsUp = step.loops > 1 && step.loopType == LoopType::Incremental;
    return
        [points = std::move(points), type = step.pathType, resolution = step.pathResolution, closed = step.ClosesPath(),
         addsUp, path = ValuePlayhead::Route()](TweenValue start, float progress, bool relative) mutable {
            // The path is built on the first call and kept, so the start of that call is fixed
            // into a closed path. Relative points are offsets, which makes the way back a zero
            // offset rather than the start itself.
            if (!path) {
                if (closed) points.push_back(relative ? Vec2(0) : start.AsVec2());
                path = tween::PathRoute(std::move(points), type, resolution);
            }
            // Whole rounds are taken off the progress and paid back as full path lengths. At
            // progress 2.25 the path is read at 0.25 and shifted by twice the distance from start
            // to end. Without adding up, progress goes through untouched.
            const float rounds = addsUp ? std::max(std::floor(progress), 0.0f) : 0;
            const Vec2 way = path(start, 1, relative).AsVec2() - start.AsVec2();
            return TweenValue(path(start, progress - rounds, relative).AsVec2() + way * rounds);
        };
}

}  // namespace

int QuilTweenPathChain::WholeSegments(int waypointCount, PathType pathType) {
    return pathType == PathType::CubicBezier ? waypointCount / kSegment : 0;
}

QuilTweenPathChain::PathRow QuilTweenPathChain::RowAt(int row, int waypointCount, PathType pathType) {
    // Rows left over after the last whole segment read as plain points, and so does a negative
    // row.
    const bool inSegments = row >= 0 && row < WholeSegments(waypointCount, pathType) * kSegment;
    return inSegments ? static_cast<PathRow>(row % kSegment) : PathRow::Point;
}

int QuilTweenPathChain::TetherRow(int row, int waypointCount, PathType pathType) {
    if (row < 0 || row >= WholeSegments(waypointCount, pathType) * kSegment) return kNoTether;
    // Segments lie as end, control out, control in. Row 5 bends into the end at row 3, and row 4
    // leaves the previous end at row 0. Row 1 has no earlier end, so it leaves the step's start.
    switch (RowAt(row, waypointCount, pathType)) {
        case PathRow::ControlPointIn: return row - 2;
        case PathRow::ControlPointOut: return row >= 4 ? row - 4 : kTetherToStart;
        default: return kNoTether;
    }
}

Vec2 QuilTweenPathChain::AnchorAt(int row, int waypointCount, PathType pathType, Vec2 origin, Vec2 stepStart,
                                  std::span<const Vec2> placed) {
    const int tether = TetherRow(row, waypointCount, pathType);
    if (tether == kNoTether) return origin;
    // A tether is a lower row than `row`, so `placed` must already hold the rows before this one.
    return tether == kTetherToStart ? stepStart : placed[tether];
}

int QuilTweenPathChain::ArrivalRow(int waypointCount, PathType pathType) {
    // A Bézier path ends on the first row of its last segment, not on its last row: 6 rows arrive
    // at row 3. Too few rows give a negative result, which is raised to -1.
    const int row = pathType == PathType::CubicBezier ? WholeSegments(waypointCount, pathType) * kSegment - kSegment
                                                      : waypointCount - 1;
    return std::max(row, -1);
}

Vec2 QuilTweenPathChain::Origin(QuilTweenTargetKind kind, bool relative, Vec2 position, Vec2 restAnchored) {
    if (relative) return position;
    // Anchored values differ from local ones by a fixed shift, taken from the rest pose. With rest
    // local (50, 20) and rest anchored (10, 0) the origin is (40, 20), so an anchored value of
    // (10, 0) lands on the rest position.
    return kind == QuilTweenTargetKind::Transform ? Vec2(0) : position - restAnchored;
}

Vec2 QuilTweenPathChain::Walk(const QuilTweenTrack& lane, const QuilTweenStep& step,
                              const QuilTweenStepContext& context, Vec2* restLocal, Vec2* restAnchored) {
    const Node* node = QuilTweenStepKindRules::TransformFor(&lane);
    const QuilTweenRestPose rest = context.RestOf(node);
    if (restLocal) *restLocal = rest.local;
    if (restAnchored) *restAnchored = rest.anchored;
    Vec2 position = Start(rest.local);
    for (const QuilTweenStep& earlier : lane.steps) {
        // The step is found by address, so it must be the element in `lane.steps`; a copy would
        // match nothing and the walk would run through the whole lane.
        if (!node || &earlier == &step) break;
        position =
            After(lane, earlier, context, lane.TargetKind(), node->Parent(), rest.local, rest.anchored, position);
    }
    return position;
}

Vec2 QuilTweenPathChain::After(const QuilTweenTrack& lane, const QuilTweenStep& step,
                               const QuilTweenStepContext& context, QuilTweenTargetKind kind, const Node* parent,
                               Vec2 restLocal, Vec2 restAnchored, Vec2 start) {
    const bool relative = step.IsRelative(lane.action);
    const Vec2 origin = ChainOrigin(kind, relative, start, restLocal, restAnchored);
    Vec2 end = start;
    bool plays = step.enabled;
    if (lane.TravelsPath(step)) {
        const Waypoints rows = context.WaypointsFor(step);
        const bool found = QuilTweenPathFill::Issue(rows, step.pathType) == QuilTweenStepIssue::None;
        // The arrival row is used as an index only after the issue check, because it is -1 for too
        // few rows. A path with an issue does not play, so the target stays at `start`.
        if (found) {
            const int arrival = ArrivalRow(static_cast<int>(rows.size()), step.pathType);
            end = Reached(start, Place(rows, step.pathType, origin, start, parent)[arrival], step.ClosesPath());
        }
        plays = Plays(step.enabled, true, static_cast<int>(rows.size()), found);
    } else {
        end = origin + Vec2(step.VectorValue(&lane));
    }
    return Next(start, end, plays, step.LoopTypeOf(lane.action), step.Loops(lane.action));
}

Vec2 QuilTweenPathChain::Next(Vec2 start, Vec2 reached, bool plays, LoopType loopType, int loops) {
    if (!plays) return start;
    // A count of zero or below is treated as one pass. Yoyo ends back at the start after an even
    // count, while incremental repeats the distance: from 10 to 15 in 3 loops ends at 25.
    loops = std::max(loops, 1);
    if (loopType == LoopType::Yoyo) return loops % 2 == 1 ? reached : start;
    return loopType == LoopType::Incremental ? LerpUnclamped(start, reached, loops) : reached;
}

void QuilTweenPathChain::ChainOf(const QuilTweenTrack* lane, const QuilTweenStep& step,
                                 const QuilTweenStepContext& context, bool relative, Vec2& start, Vec2& origin) {
    start = origin = Vec2(0);
    if (!lane) return;
    Vec2 restLocal(0);
    Vec2 restAnchored(0);
    start = Walk(*lane, step, context, &restLocal, &restAnchored);
    origin = ChainOrigin(lane->TargetKind(), relative, start, restLocal, restAnchored);
}

Vec2 QuilTweenPathChain::OriginOf(const QuilTweenTrack* lane, const QuilTweenStep& step,
                                  const QuilTweenStepContext& context, bool relative) {
    Vec2 start(0);
    Vec2 origin(0);
    ChainOf(lane, step, context, relative, start, origin);
    return origin;
}

bool QuilTweenPathChain::AnyObjectRow(const Waypoints& waypoints) {
    return std::ranges::any_of(waypoints, &QuilTweenWaypoint::IsObject);
}

Vec2 QuilTweenPathChain::WorldOf(const QuilTweenWaypoint& waypoint) {
    return waypoint.IsObject() && waypoint.reference ? waypoint.reference->Position() : Vec2(0);
}

Vec2 QuilTweenPathChain::Place(const QuilTweenWaypoint* waypoint, Vec2 anchor, const Node* parent, Vec2 world) {
    // An object row ignores the anchor: its world position is brought into the parent's space, or
    // kept as it is when there is no parent.
    if (waypoint && waypoint->IsObject()) return parent ? parent->InverseTransformPoint(world) : world;
    return anchor + (waypoint ? waypoint->position : Vec2(0));
}

std::vector<Vec2> QuilTweenPathChain::Place(const Waypoints& rows, PathType pathType, Vec2 origin, Vec2 start,
                                            const Node* parent) {
    const int count = static_cast<int>(rows.size());
    std::vector<Vec2> points;
    points.reserve(rows.size());
    for (const QuilTweenWaypoint& row : rows) {
        // The number of points so far is also the index of this row, so rows must be placed in
        // order. With origin (0, 0) and start (5, 0), rows (10, 0), (1, 2), (-1, 2) become (10,
        // 0), (6, 2), (9, 2).
        const Vec2 anchor = AnchorAt(static_cast<int>(points.size()), count, pathType, origin, start, points);
        points.push_back(Place(&row, anchor, parent, WorldOf(row)));
    }
    return points;
}

bool QuilTweenPathChain::IgnoresRelative(const QuilTweenTrack& lane, const QuilTweenStep& step,
                                         const QuilTweenStepContext& context) {
    return lane.TravelsPath(step) && AnyObjectRow(context.WaypointsFor(step));
}

Tween QuilTweenPathChain::BuildPath(const QuilTweenTrack& lane, const QuilTweenStep& step,
                                    const QuilTweenStepContext& context) {
    Node* node = QuilTweenStepKindRules::TransformFor(&lane);
    const Waypoints rows = context.WaypointsFor(step);
    if (!node || QuilTweenPathFill::Issue(rows, step.pathType) != QuilTweenStepIssue::None) return {};

    // Offsets alone are left to the tween, which adds them to wherever the step starts.
    const bool relative = step.IsRelative(lane.action);
    Vec2 start(0);
    Vec2 origin(0);
    // An object row has a fixed place, so even a relative step then needs its offsets turned into
    // positions by the chain. Otherwise start and origin stay zero and the points remain offsets.
    if (!relative || AnyObjectRow(rows)) ChainOf(&lane, step, context, relative, start, origin);
    const auto playhead = std::make_shared<ValuePlayhead>(
        node, [node] { return TweenValue(node->LocalPosition()); },
        [node](TweenValue value) { node->SetLocalPosition(value.AsVec2()); }, TweenValue(), step.BuildDuration(),
        RouteOf(step, Place(rows, step.pathType, origin, start, node->Parent())));
    TweenRunner::Add(playhead);
    return Tween(playhead).SetTarget(node);
}

}  // namespace veltrix::ui
