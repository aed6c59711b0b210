#pragma once

namespace veltrix::board_view {

/// The node layer of everything that the board's camera draws.
inline constexpr int kBoardLayer = 8;

/// What covers what on the board.
namespace sorting {

inline constexpr int kLines = 0;
inline constexpr int kDots = 1;
inline constexpr int kHintGlow = 2;
/// Mechanics that arrows pass over.
inline constexpr int kUnderArrows = 3;
inline constexpr int kArrows = 4;
inline constexpr int kLinks = 5;
/// Mechanics that cover arrows start here.
inline constexpr int kOverArrows = 10;
inline constexpr int kEffects = 30;

}  // namespace sorting

}  // namespace veltrix::board_view
