#include "ui/framework/tween/steps/QuilTweenPathChain.h"

#include "engine/tween/Routes.h"
#include "engine/tween/TweenRunner.h"
#include "ui/framework/tween/steps/QuilTweenPathFill.h"

namespace veltrix::ui {

using tween::PathType;

namespace {

constexpr size_t kSegment = QuilTweenStep::kWaypointsPerSegment;

// Where one play of the step ends; nothing for a broken path.
std::optional<Vec2> Reached(const QuilTweenTrack& lane, const QuilTweenStep& step, const QuilTweenStepContext& context,
                            Vec2 start) {
    const Node* node = lane.TargetAs<Node>();
    Vec2 origin(0, 0);
    if (step.IsRelative(lane.action)) {
        origin = start;
    } else if (lane.TargetKind() != QuilTweenTargetKind::Transform) {
        const QuilTweenRestPose rest = context.RestOf(node);
        origin = rest.local - rest.anchored;
    }
    if (!lane.TravelsPath(step)) return origin + lane.MoveValue(step);

    const Waypoints rows = context.WaypointsFor(step);
    if (QuilTweenPathFill::Issue(rows, step.pathType) != QuilTweenStepIssue::None) return std::nullopt;
    if (step.ClosesPath()) return start;
    const size_t arrival = rows.size() - (step.pathType == PathType::CubicBezier ? kSegment : 1);
    return QuilTweenPathChain::Place(rows, step.pathType, origin, start, node->Parent())[arrival];
}

// The way back of a closed path is known only once the tween has its start.
ValuePlayhead::Route RouteOf(const QuilTweenStep& step, std::vector<Vec2> points) {
    const bool addsUp = step.loops > 1 && step.loopType == LoopType::Incremental;
    return
        [points = std::move(points), type = step.pathType, resolution = step.pathResolution, closed = step.ClosesPath(),
         addsUp, path = ValuePlayhead::Route()](TweenValue start, float progress, bool relative) mutable {
            if (!path) {
                if (closed) points.push_back(relative ? Vec2(0) : start.AsVec2());
                path = tween::PathRoute(std::move(points), type, resolution);
            }
            const float rounds = addsUp ? std::max(std::floor(progress), 0.0f) : 0;
            const Vec2 way = path(start, 1, relative).AsVec2() - start.AsVec2();
            return TweenValue(path(start, progress - rounds, relative).AsVec2() + way * rounds);
        };
}

}  // namespace

Vec2 QuilTweenPathChain::StartOf(const QuilTweenTrack& lane, const QuilTweenStep& step,
                                 const QuilTweenStepContext& context) {
    const Node* node = lane.TargetAs<Node>();
    Vec2 position = context.RestOf(node).local;
    for (const QuilTweenStep& earlier : lane.steps) {
        if (!node || &earlier == &step) break;
        const std::optional<Vec2> reached = Reached(lane, earlier, context, position);
        if (!earlier.enabled || !reached) continue;
        position = Next(position, *reached, earlier.LoopTypeOf(lane.action), earlier.Loops(lane.action));
    }
    return position;
}

Vec2 QuilTweenPathChain::Next(Vec2 start, Vec2 reached, LoopType loopType, int loops) {
    loops = std::max(loops, 1);
    if (loopType == LoopType::Yoyo) return loops % 2 == 1 ? reached : start;
    return loopType == LoopType::Incremental ? LerpUnclamped(start, reached, loops) : reached;
}

std::vector<Vec2> QuilTweenPathChain::Place(const Waypoints& rows, PathType pathType, Vec2 origin, Vec2 start,
                                            const Node* parent) {
    const size_t rowsInSegments = pathType == PathType::CubicBezier ? rows.size() / kSegment * kSegment : 0;
    std::vector<Vec2> points;
    const auto anchorOf = [&](size_t row) {
        if (row >= rowsInSegments || row % kSegment == 0) return origin;
        const size_t segmentEnd = row - row % kSegment;
        if (row % kSegment == 2) return points[segmentEnd];
        return segmentEnd == 0 ? start : points[segmentEnd - kSegment];
    };
    for (const QuilTweenWaypoint& row : rows) {
        if (row.IsObject()) {
            const Vec2 world = row.reference ? row.reference->Position() : Vec2(0);
            points.push_back(parent ? parent->InverseTransformPoint(world) : world);
        } else {
            points.push_back(anchorOf(points.size()) + row.position);
        }
    }
    return points;
}

bool QuilTweenPathChain::IgnoresRelative(const QuilTweenTrack& lane, const QuilTweenStep& step,
                                         const QuilTweenStepContext& context) {
    return lane.TravelsPath(step) && std::ranges::any_of(context.WaypointsFor(step), &QuilTweenWaypoint::IsObject);
}

Tween QuilTweenPathChain::BuildPath(const QuilTweenTrack& lane, const QuilTweenStep& step,
                                    const QuilTweenStepContext& context) {
    Node* node = lane.TargetAs<Node>();
    const Waypoints rows = context.WaypointsFor(step);
    if (!node || QuilTweenPathFill::Issue(rows, step.pathType) != QuilTweenStepIssue::None) return {};

    const bool isOffsets = step.relative && !IgnoresRelative(lane, step, context);
    const Vec2 start = isOffsets ? Vec2(0) : StartOf(lane, step, context);
    const Vec2 origin = step.relative ? start : Vec2(0);
    const auto playhead = std::make_shared<ValuePlayhead>(
        node, [node] { return TweenValue(node->LocalPosition()); },
        [node](TweenValue value) { node->SetLocalPosition(value.AsVec2()); }, TweenValue(), step.BuildDuration(),
        RouteOf(step, Place(rows, step.pathType, origin, start, node->Parent())));
    TweenRunner::Add(playhead);
    return Tween(playhead).SetTarget(node);
}

}  // namespace veltrix::ui
