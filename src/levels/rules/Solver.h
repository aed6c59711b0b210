#pragma once

#include "levels/rules/Moves.h"

namespace veltrix::levels {

/// Correct moves that clear the field, in order; nothing when it cannot be cleared any more.
std::optional<std::vector<Move>> FindSolution(BoardState board);

}  // namespace veltrix::levels
