#pragma once

#include "ui/framework/tween/model/QuilTweenIssues.h"
#include "ui/framework/tween/model/QuilTweenStep.h"

namespace veltrix::ui {

/// Joins the rows that code hands over with a step's own. A failure is reported and gives an empty list.
class QuilTweenPathFill {
public:
    /// As many rows as `code`, its gaps filled from `own`.
    static Waypoints Merge(const Waypoints& own, const WaypointFill& code, tween::PathType pathType);
    /// `Merge`, which must also give a path without an issue.
    static Waypoints Validate(const Waypoints& own, const WaypointFill& code, tween::PathType pathType);
    static QuilTweenStepIssue Issue(const Waypoints& waypoints, tween::PathType pathType);
    /// Only a Bézier path is read in threes.
    static bool FormsWholeSegments(size_t waypointCount, tween::PathType pathType);
    /// -1 when none: a Bézier control point must be a number.
    static int FirstControlPointRowNamingAnObject(const Waypoints& waypoints, tween::PathType pathType);
    /// The first object row whose object is gone; -1 when none.
    static int FirstRowNamingNothing(const Waypoints& waypoints);
};

}  // namespace veltrix::ui
