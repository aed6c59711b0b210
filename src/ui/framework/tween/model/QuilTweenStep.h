#pragma once

#include "engine/tween/Clip.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/tween/TweenTimeline.h"
#include "ui/framework/tween/model/QuilTweenActions.h"
#include "ui/framework/tween/model/QuilTweenIssues.h"

namespace veltrix::ui {

struct QuilTweenTrack;
struct QuilTweenStepContext;

enum class QuilTweenCurveMode { Bezier = 0, AnimationCurve = 1 };
enum class QuilTweenRoute { Straight = 0, Path = 1 };
enum class QuilTweenWaypointMode { Point = 0, Object = 1 };

/// A row of a path: an offset, or a node whose position is read when the sequence is built. Nodes are placed in a
/// plane, so the offset has no depth.
struct QuilTweenWaypoint {
    QuilTweenWaypointMode mode = QuilTweenWaypointMode::Point;
    Vec2 position{0, 0};
    Ref<Node> reference;

    static QuilTweenWaypoint Point(Vec2 position) { return {.position = position}; }
    static QuilTweenWaypoint Object(Node* node) { return {.mode = QuilTweenWaypointMode::Object, .reference = node}; }
    bool IsObject() const { return mode == QuilTweenWaypointMode::Object; }
};

using Waypoints = std::vector<QuilTweenWaypoint>;
/// Rows handed over by code. An empty one is left to the step's own.
using WaypointFill = std::vector<std::optional<QuilTweenWaypoint>>;

/// One movement of a lane. The lane's action decides which of the values is used.
struct QuilTweenStep {
    static constexpr int kWaypointsPerSegment = 3;
    static constexpr int kMinLoops = 1;
    static constexpr float kMinCurveX = 0.0001f;
    static constexpr float kMaxCurveX = 0.9999f;
    static constexpr float kDefaultCurveX1 = 0.25f;
    static constexpr float kDefaultCurveY1 = 0.1f;
    static constexpr float kDefaultCurveX2 = 0.25f;
    static constexpr float kDefaultCurveY2 = 1;
    static constexpr int kMinAnimationCurveKeys = 2;
    static constexpr float kMarkerTweenDuration = 0.0001f;
    /// The ease that stands for the step's own curve.
    static constexpr Ease kCustomEase = static_cast<Ease>(37);

    bool enabled = true;
    float delay = 0;
    float duration = 0.3f;
    Ease ease = Ease::InOutSine;
    float curveX1 = kDefaultCurveX1;
    float curveY1 = kDefaultCurveY1;
    float curveX2 = kDefaultCurveX2;
    float curveY2 = kDefaultCurveY2;
    QuilTweenCurveMode curveMode = QuilTweenCurveMode::Bezier;
    /// With fewer than two keys, the default ease in and out stands in.
    Curve animationCurve = DefaultAnimationCurve();
    int loops = kMinLoops;
    LoopType loopType = LoopType::Restart;
    bool setActiveState = true;
    /// An anchored position or a size delta.
    Vec2 vector2Value{0, 0};
    /// A local position or scale in x and y, or degrees in z.
    Vec3 vector3Value{1, 1, 1};
    float floatValue = 0;
    Color colorValue;
    Vec4 vector4Value{0, 0, 0, 0};
    bool relative = false;
    QuilTweenRoute route = QuilTweenRoute::Straight;
    Waypoints pathPoints;
    tween::PathType pathType = tween::PathType::Linear;
    bool closedPath = false;
    /// Straight pieces for each curved segment.
    int pathResolution = 10;
    /// Names the path for `FillPath`.
    std::string pathKey;
    std::shared_ptr<const Clip> clip;

    float Delay() const { return std::max(delay, 0.0f); }
    float Duration() const { return std::max(duration, 0.0f); }
    /// What an empty placeholder is laid out with.
    float ExpectedLength() const { return Duration(); }
    /// What its tween is given.
    float BuildDuration() const { return std::max(duration, kMarkerTweenDuration); }
    static float LengthOf(const Clip* clip) { return clip ? std::max(clip->Length(), 0.0f) : 0; }
    float ClipLength() const { return LengthOf(clip.get()); }
    bool HasPathKey() const { return route == QuilTweenRoute::Path && !pathKey.empty(); }
    bool ClosesPath() const { return closedPath && pathType != tween::PathType::CubicBezier; }
    static int MinPathWaypoints(tween::PathType type) {
        return type == tween::PathType::CubicBezier ? kWaypointsPerSegment : 1;
    }

    static int ClampLoops(int count) { return std::max(count, kMinLoops); }
    int Loops(QuilTweenStepAction action) const;
    LoopType LoopTypeOf(QuilTweenStepAction action) const { return QuilTweenActions::LoopTypeFor(action, loopType); }
    bool IsRelative(QuilTweenStepAction action) const { return relative && QuilTweenActions::SupportsRelative(action); }
    /// It takes no time: its tween ends where its slot starts.
    bool IsMarker(QuilTweenStepAction action) const;
    static float InsertTimeFor(float slotStart, bool isMarker, float tweenLength) {
        return isMarker ? slotStart - tweenLength : slotStart;
    }
    TweenTimelineInput ToTimelineInput(float length, int loopCount) const {
        return {enabled, Delay(), length, loopCount};
    }
    TweenTimelineInput ToTimelineInput(QuilTweenStepAction action, float length) const {
        return ToTimelineInput(length, Loops(action));
    }
    /// A move on a rect goes by its anchored position; zero without a lane.
    Vec3 VectorValue(const QuilTweenTrack* lane) const;
    /// Where the path's values are measured from, by the target's present pose; zero without a target.
    Vec3 PathOrigin(const QuilTweenTrack* lane) const;

    /// None without a lane.
    QuilTweenStepIssue StepIssue(const QuilTweenTrack* lane) const;
    /// Empty without a lane, and for a wait, a nested sequence or anything with an issue.
    Tween CreateTween(const QuilTweenTrack* lane, const QuilTweenStepContext& context) const;
    Tween CreateTween(const QuilTweenTrack* lane) const;
    /// A path through objects is built in absolute local positions.
    bool TweensRelative(const QuilTweenTrack& lane, const QuilTweenStepContext& context) const;

    static Curve DefaultAnimationCurve() { return Curve::EaseInOut({{0, 0}, {1, 1}}); }
    Curve BuildEaseCurve() const;
    Curve BuildCustomCurve() const;
    /// A copy: the authored curve is never handed to a tween.
    Curve BuildAnimationCurve() const;
    void ApplyEase(const Tween& tween) const;
    void ApplyLoops(QuilTweenStepAction action, const Tween& tween) const;
};

}  // namespace veltrix::ui
