/*
 * Chooses the colours of an arrow's two halves and blends them along its length. Resolve or
 * ForState gives the pair from the arrow's state, and ColorAt reads the pair at a distance from
 * the tail. ColorAtCorner reduces a vertex near a bend to such a distance first.
 */
#include "board_view/colors/TwoSidedArrowColors.h"

#include <limits>

namespace veltrix::board_view {

TwoSidedArrowColorsData TwoSidedArrowColors::Resolve(const ArrowModel& model, Color color) {
    if (!model.IsTwoSided() || model.UseSingleColor()) return {color, color};
    // Hint is handled apart because ForState would give it the default pair. Its halves are alike,
    // so there is nothing to reverse.
    if (model.State() != ArrowState::Hint) return ForState(model, model.State());
    const Color hint = GameScreenColorsProvider::TwoSidedHintColor();
    return {hint, hint};
}

TwoSidedArrowColorsData TwoSidedArrowColors::ForState(const ArrowModel& model, ArrowState state) {
    const TwoSidedArrowColorsData colors = GameScreenColorsProvider::GetTwoSidedColors(state);
    return model.HalfColorsReversed() ? colors.Reversed() : colors;
}

Color TwoSidedArrowColors::ColorAt(float pathLength) const {
    // The smallest positive float, not 0: a length or band of that size is none.
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    if (totalLength <= kEpsilon) return halves.head;
    const float middle = totalLength / 2;
    if (bandWidth <= kEpsilon) return pathLength < middle ? halves.tail : halves.head;
    // With length 10 and band 2 the blend runs from 4 to 6, and a point at 4.5 is a quarter of the
    // way to the head's colour.
    return Lerp(halves.tail, halves.head, (pathLength - (middle - bandWidth / 2)) / bandWidth);
}

Color TwoSidedArrowColors::ColorAtCorner(Vec2 fromJunction, Vec2 incoming, Vec2 outgoing, float junctionLength) const {
    // Only the part behind the junction counts on the incoming leg, and only the part ahead on the
    // outgoing one. For a turn from (1, 0) to (0, 1) at length 5, the vertex (-0.5, 0) reads the
    // colour at 4.5 and (0, 0.5) at 5.5. The outer corner (0.5, -0.5) stays at 5.
    const float before = std::min(glm::dot(fromJunction, incoming), 0.0f);
    const float after = std::max(glm::dot(fromJunction, outgoing), 0.0f);
    return ColorAt(junctionLength + before + after);
}

}  // namespace veltrix::board_view
