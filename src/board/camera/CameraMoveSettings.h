#pragma once

#include "engine/base/Math.h"
#include "engine/base/Namespace.h"
#include "engine/tween/Ease.h"

namespace veltrix::board {

/// The glide to the centred, fully zoomed-out view. With no editor to keep it as an asset, the board gives it in code.
struct CameraAnimationSettings {
    float centerZoomDuration = 0.5f;
    Vec2 centerOffset{0, 0};
    /// Within these, the view is there already.
    float zoomEpsilon = 1;
    Vec2 positionEpsilon{1, 1};
    Ease centerMoveEase = Ease::OutCubic;
    Ease zoomOutEase = Ease::OutCubic;
};

struct CameraMoveSettings {
    /// The share of the gap to a zoom limit that one step beyond it covers; taken within 0 to 1.
    float elasticity = 0.3f;
    /// What is left of a fling's speed after each frame.
    float inertiaDamping = 0.95f;
    /// The smallest and the largest orthographic size, for cells of one unit.
    float zoomInMax = 9.3f;
    float zoomOutMax = 17.17f;
    CameraAnimationSettings animation;
};

}  // namespace veltrix::board
