#pragma once

#include "board/setup/BoardField.h"

namespace veltrix::board {

struct BoardLevel;

/// Moves bound arrows as one: a group leaves together or bounces together, always head first. The questions about a
/// group live in the board rules, which the hints, the moves list and the level checks ask without a board: the live
/// bundle is `BoardState::GetLiveBundle`, its blocked member `FindFirstBlockedMember`, whether it can go
/// `IsArrowReleasable`, an arrow with all its members `BoardField::WithBundle`, and one arrow a bundle for the magic
/// stick `MagicStick::GetMagicStickCandidates`.
class BindedArrowsController {
public:
    explicit BindedArrowsController(BoardLevel& level) : _level(level) {}

    /// These two do nothing, and say so, for an arrow that is not bound.
    bool TryHandleTap(int index);
    bool TryReleaseByIndex(int index);

private:
    void PlayMistake(const std::vector<int>& bundle, int blockedMember);

    BoardLevel& _level;
};

}  // namespace veltrix::board
