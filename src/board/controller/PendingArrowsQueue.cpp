/*
 * Keeps arrow indices in order of arrival and finds the first that the board can release, pruning
 * solved ones on the way.
 */
#include "board/controller/PendingArrowsQueue.h"

#include <algorithm>

#include "board/GameBoard.h"

namespace veltrix::board {

bool PendingArrowsQueue::Contains(int index) const {
    return std::ranges::find(_order, index) != _order.end();
}

void PendingArrowsQueue::Enqueue(int index) {
    if (!Contains(index)) _order.push_back(index);
}

void PendingArrowsQueue::Clear() {
    _order.clear();
    _isInProgress = false;
}

std::optional<int> PendingArrowsQueue::FindNextReleasable(const GameBoard& board) {
    for (auto entry = _order.begin(); entry != _order.end();) {
        if (!board.IsArrowMistakenByIndex(*entry)) {
            entry = _order.erase(entry);
        } else if (board.IsAutoReleasableByIndex(*entry)) {
            return *entry;
        } else {
            // A blocked arrow keeps its place: of 4 (solved), 7 (blocked) and 9 (free), 4 is
            // erased and 9 returned.
            ++entry;
        }
    }
    return std::nullopt;
}

}  // namespace veltrix::board
