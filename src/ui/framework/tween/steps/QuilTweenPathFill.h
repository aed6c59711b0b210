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
};

}  // namespace veltrix::ui
