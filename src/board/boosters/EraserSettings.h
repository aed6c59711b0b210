#pragma once

#include "engine/base/Math.h"
#include "engine/base/Namespace.h"
#include "engine/tween/Ease.h"

namespace veltrix::board {

/// The timings and scales of the eraser's animation. Times are seconds.
struct EraserSettings {
    // The flight of the button's icon to the arrow.
    float minMoveDuration = 0.35f;
    float maxMoveDuration = 0.5f;
    /// Per sweep point, for the icon and for each dot of the wipe.
    float cellMoveDuration = 0.03f;
    Ease flyToTailEase = Ease::OutCubic;
    float scaleDuration = 0.06f;
    float scaleDownAtTailDuration = 0.2f;
    float iconScaleDefault = 1;
    float iconScaleUp = 1.6f;
    float iconScaleDownAtTail = 1;

    // The final impact on the board.
    float finalGrowDuration = 0.15f;
    float finalShrinkDuration = 0.1f;
    float finalIconScaleUp = 1.36f;
    float finalIconScaleDown = 0.1f;
    int liftHeightInCells = 1;

    /// The clockwise tilt of both icons.
    float iconRotationDegree = 28;
    Vec2 iconAnchoredOffset{0, 0};
    float iconPostLandingDelay = 0.1f;
    /// Of the board's icon.
    float worldEraserIconScaleDefault = 0.1f;

    /// `normalizedY` runs from 0 at the bottom of the screen to 1 at its top.
    float GetMoveToArrowStartDuration(float normalizedY) const {
        return Lerp(minMoveDuration, maxMoveDuration, normalizedY);
    }

    /// The game's own: its board icon is drawn a cell wide, so it shows at full scale.
    static EraserSettings Game() {
        EraserSettings settings;
        settings.worldEraserIconScaleDefault = 1;
        return settings;
    }
};

}  // namespace veltrix::board
