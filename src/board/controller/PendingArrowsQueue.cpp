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
    std::erase_if(_order, [&](int index) { return !board.IsArrowMistakenByIndex(index); });
    for (const int index : _order) {
        if (board.IsAutoReleasableByIndex(index)) return index;
    }
    return std::nullopt;
}

}  // namespace veltrix::board
