#pragma once

#include "engine/base/Math.h"
#include "engine/base/Namespace.h"

namespace veltrix::board {

/// The timings and places of the magic stick's animation. Times are seconds.
struct MagicWandSettings {
    // The flight of the button's icon to where the wand starts.
    float wandMoveDuration = 0.4f;
    float wandTargetScale = 2;
    float wandRotationDeg = -22;

    float wandPauseBeforeMoveSec = 0.05f;
    /// From the first sparks to the blast.
    float wandMoveToCenterDuration = 1.05f;
    /// How long the wand's tail outlasts the first flare, and how long any tail then takes to burn out.
    float wandTailDisableDelaySec = 1;
    /// From the blast to the first flare.
    float wandStarDisableDelaySec = 0.05f;
    float wandFadeOutStartDelaySec = 0.15f;
    float smallFlareInterval = 0.15f;
    float smallFlareFlightDuration = 0.6f;

    /// From the centre of the board's view, in cells of a view at the usual full zoom-out.
    Vec2 wandStartPosWorld{0, 0};
    /// From the centre of the screen: where the button's icon meets the wand.
    Vec2 wandStartPosWorldCanvas{0, 0};
    /// From the centre of the board's view, like the wand's start.
    Vec2 sparklesNestPosition{0, 0};

    // From the wand's tip.
    Vec2 startFxOffset{0, 0};
    Vec2 blastFxOffset{0, 0};

    /// A factor on the width of a flare's loop.
    float sparklesEllipceHeightFactor = 1;

    /// The game's own: its flares leave from two cells above the middle of the view.
    static MagicWandSettings Game() {
        MagicWandSettings settings;
        settings.sparklesNestPosition = {0, 2};
        return settings;
    }
};

}  // namespace veltrix::board
