#pragma once

#include "board/setup/BoardField.h"

namespace veltrix::board {

struct BoardLevel;

/// Moves bound arrows as one: a group leaves together or bounces together, always head first. The questions about a
/// group live in the board rules, which the hints, the moves list and the level checks ask without a board: the live
/// bundle is `BoardState::GetLiveBundle`, its blocked member `FindFirstBlockedMember`, whether it can go
/// `IsArrowReleasable`, and an arrow with all its members `BoardField::WithBundle`. The list operations below are
/// answered from the board rules as well; for arrows of no live group they give what was asked of them unchanged.
class BindedArrowsController {
public:
    explicit BindedArrowsController(BoardLevel& level) : _level(level) {}

    /// The arrows in order, each but the first of a live bundle left out.
    static std::vector<int> TakeOnePerBundle(const levels::BoardState& state, std::span<const int> arrows);
    /// Whether a member of the arrow's live bundle other than itself is in `taken`.
    static bool IsBundleAlreadyTaken(const levels::BoardState& state, int arrow, std::span<const int> taken);
    /// The arrows in order, each followed by the members of its live bundle not listed yet.
    static std::vector<int> ExpandBundles(const levels::BoardState& state, std::span<const int> arrows);
    /// Appends the arrow and the members of its live bundle that `target` lacks.
    static void AddWithBundle(const levels::BoardState& state, std::vector<int>& target, int arrow);

    /// These two do nothing, and say so, for an arrow that is not bound.
    bool TryHandleTap(int index);
    bool TryReleaseByIndex(int index);

private:
    void PlayMistake(const std::vector<int>& bundle, int blockedMember);

    BoardLevel& _level;
};

}  // namespace veltrix::board
