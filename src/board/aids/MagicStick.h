#pragma once

#include "board/setup/BoardField.h"

namespace veltrix::board {

struct BoardLevel;

/// Chooses up to five arrows, a bound group counting as one, and releases them after the wand has touched them.
class MagicStick {
public:
    static constexpr size_t kSelectionLimit = 5;

    explicit MagicStick(BoardLevel& level) : _level(level) {}

    bool HasArrows() const;
    const std::vector<int>& Select();
    void PlayWand(Action onComplete);
    /// Gives every arrow that was released, shuffled.
    std::vector<int> ReleaseSelection();

    /// Clears the arrow off every dot it covers, so that it blocks nothing.
    static void DetachArrowFromDots(levels::BoardState& state, int index) { state.Detach(index); }
    /// Sets the arrow on every dot it covers again. A selection is used right after it is made, so nothing undoes
    /// the detachments on the board; this is for a caller that keeps the board after a rehearsal.
    static void ReattachArrow(levels::BoardState& state, int index) { state.Attach(index); }

private:
    /// The arrows that can go as the board stands; limited when more than five are in play.
    std::vector<int> GetMagicStickInitialSelection(bool& isLimited) const;
    /// One arrow of each group, of those that are at rest outside the locked zones.
    std::vector<int> GetMagicStickCandidates() const;
    void FillReleasableArrows(std::span<const int> candidates);
    /// The selection with every bound group in full.
    std::vector<int> ExpandBundles() const;
    /// A group none of whose members is blocked, or an arrow with an end whose way leaves the field unblocked.
    static bool IsArrowReleasableByMagicStick(const levels::BoardState& state, int index);

    BoardLevel& _level;
    /// The final selection, once chosen.
    std::vector<int> _releasableArrows;
    /// Some of the selection is free only once the rest is out of its way.
    bool _wasFilled = false;
};

}  // namespace veltrix::board
