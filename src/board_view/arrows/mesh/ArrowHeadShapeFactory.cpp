#include "board_view/arrows/mesh/ArrowHeadShapeFactory.h"

#include "board_view/arrows/mesh/RoundedTriangleArrowHead.h"

namespace veltrix::board_view {

namespace {

/// By head type: width, length, offset, tip radius, base radius, notch.
constexpr RoundedTriangleArrowHead::Proportions kHeads[] = {
    {14, 14, -7, 0.064f, 0.064f, 0},  // Default
    {18, 14, -7, 0.07f, 0.07f, 0},    // Type1
    {21, 13, -5, 0.06f, 0.12f, 4},    // Type2
    {18, 11, -1, 0.06f, 0.05f, 7},    // Type3
    {12, 11, -3, 0.06f, 0.06f, 0},    // Type4
    {15, 17, -6, 0.07f, 0.07f, 0},    // Type5
};

}  // namespace

std::unique_ptr<IArrowHeadShape> ArrowHeadShapeFactory::Create(game_data::ArrowHeadType type) {
    const auto index = static_cast<size_t>(type);
    return std::make_unique<RoundedTriangleArrowHead>(kHeads[index < std::size(kHeads) ? index : 0]);
}

}  // namespace veltrix::board_view
