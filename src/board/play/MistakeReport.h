#pragma once

#include "levels/model/ArrowMoveEvents.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/Moves.h"

namespace veltrix::board {

/// What analytics learns of a move that ran into the end of its way. `blocker` is the arrow that counts as hit.
levels::ArrowMistakeReport DescribeMistake(const levels::BoardState& state, levels::Move move, const levels::Way& way,
                                           std::optional<int> blocker);

}  // namespace veltrix::board
