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
    // 4 marks a clip of a kind that the sampler cannot pose; every clip of this engine is of the one kind it poses.
    WaypointsNotInThrees = 5,
    ControlPointIsObject = 6,
};

}  // namespace veltrix::ui
