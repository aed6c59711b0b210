#pragma once

#include <cstdint>

namespace veltrix::board {

/// The edge of the board that a fade lies along.
enum class GameBoardFadeType : int32_t { Top, Bottom, Left, Right };

}  // namespace veltrix::board
