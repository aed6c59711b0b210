#pragma once

namespace veltrix::ui {

/// Why a lane plays nothing.
enum class QuilTweenLaneIssue {
    None,
    MissingTarget,
    DuplicateProperty,
    MissingMaterialProperty,
    MaterialIndexOutOfRange,
    EmptyChild,
    Cycle,
};

/// Why a step plays nothing.
enum class QuilTweenStepIssue {
    None = 0,
    NotEnoughWaypoints = 1,
    MissingWaypointObject = 2,
    MissingClip = 3,
    WaypointsNotInThrees = 5,
    ControlPointIsObject = 6,
};

}  // namespace veltrix::ui
