#pragma once

#include <functional>

#include "board_view/arrows/ArrowController.h"
#include "engine/base/Ref.h"

namespace veltrix::board_view {

/// Brings back the dots under and ahead of an arrow, in step with its first flight. The board keeps one for each arrow.
class ArrowSolvedDotsRevealEffect : public Object {
public:
    /// The dot of a cell; null for an empty cell and outside the field.
    using DotLookup = std::function<DotController*(Vec2Int)>;

    ArrowSolvedDotsRevealEffect(ArrowController& arrow, DotLookup boardDots)
        : _arrow(arrow), _boardDots(std::move(boardDots)) {}

    void Subscribe();

private:
    struct PendingDot {
        DotController* dot = nullptr;
        float distanceFromTail = 0;
        /// It lies beyond the head, so it is only recoloured if it shows.
        bool isExtended = false;
    };

    void OnLaunched(bool playSolvedEffect);
    void OnLaunchComplete();
    void AddDot(DotController* dot, bool isExtended);
    void RevealUpTo(float distance);

    Ref<ArrowController> _arrow;
    DotLookup _boardDots;
    std::vector<PendingDot> _dots;
    size_t _revealedCount = 0;
    Tween _updateTween;
};

}  // namespace veltrix::board_view
