#pragma once

#include "board_view/arrows/ArrowModel.h"

namespace veltrix::board_view {

/// The colour at each point of an arrow: the tail's half, the head's half, and a blend across the middle.
struct TwoSidedArrowColors {
    TwoSidedArrowColorsData halves;
    /// Of the whole arrow; 0 makes all of it the head's colour.
    float totalLength = 0;
    float bandWidth = 0;

    /// `color` is what a one-sided or single-coloured arrow gets for both halves.
    static TwoSidedArrowColorsData Resolve(const ArrowModel& model, Color color);
    static TwoSidedArrowColorsData ForState(const ArrowModel& model, ArrowState state);

    /// At that length from the tail.
    Color ColorAt(float pathLength) const;
    /// A vertex of a corner takes the colour of whichever leg it lies beside.
    Color ColorAtCorner(Vec2 fromJunction, Vec2 incoming, Vec2 outgoing, float junctionLength) const;
};

}  // namespace veltrix::board_view
