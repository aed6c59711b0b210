#pragma once

#include <functional>

#include "board_view/arrows/ArrowController.h"
#include "engine/base/Ref.h"

namespace veltrix::board_view {

/// Brings back the dots under and ahead of an arrow, in step with its first flight. The board keeps one for each arrow.
class ArrowSolvedDotsRevealEffect : public Object {
public:
    /// The dot of a cell; null for an empty cell and outside the field. The board keeps its dots in one flat array,
    /// so it lends this look-up, which answers for the bounds as a grid indexed by cell would.
    using DotLookup = std::function<DotController*(Vec2Int)>;

    ArrowSolvedDotsRevealEffect(ArrowController& arrow, DotLookup boardDots)
        : _arrow(arrow), _boardDots(std::move(boardDots)) {}

    void Subscribe();

private:
    void OnLaunched(bool playSolvedEffect);
    void OnLaunchComplete();
    void BuildExtendedPath();
    void UpdateReveal();
    /// Every dot not yet handled and no farther than that from the first.
    void RevealUpTo(float distance);
    void RevealDot(DotController& dot);

    Ref<ArrowController> _arrow;
    DotLookup _boardDots;
    /// The arrow's own dots from its tail, then those beyond its head.
    DotList _orderedDots;
    std::vector<float> _cumFromTail;
    std::vector<bool> _revealed;
    std::vector<bool> _isExtended;
    Tween _updateTween;
};

}  // namespace veltrix::board_view
