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

private:
    /// One arrow of each group, of those that are at rest outside the locked zones.
    std::vector<int> GetCandidates() const;
    bool IsSelectable(int index, size_t candidateCount) const;
    void FillSelection(std::span<const int> candidates);
    std::vector<int> ExpandedSelection() const;

    BoardLevel& _level;
    std::vector<int> _selection;
    /// Some of the selection is free only once the rest is out of its way.
    bool _wasFilled = false;
};

}  // namespace veltrix::board
