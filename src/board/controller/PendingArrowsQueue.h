#pragma once

#include <optional>
#include <vector>

namespace veltrix::board {

class GameBoard;

/// The mistaken arrows that wait to be released automatically, oldest mistake first.
class PendingArrowsQueue {
public:
    const std::vector<int>& Order() const { return _order; }
    bool Contains(int index) const;
    void Enqueue(int index);
    void Remove(int index) { std::erase(_order, index); }
    /// Also ends the step in progress.
    void Clear();
    void RestoreOrder(std::vector<int> indices) { _order = std::move(indices); }
    /// Drops the arrows that are no longer mistaken. The one found stays queued until it is solved.
    std::optional<int> FindNextReleasable(const GameBoard& board);

    /// A release is under way: the camera's move, the pause or the launch.
    bool IsInProgress() const { return _isInProgress; }
    void SetInProgress(bool isInProgress) { _isInProgress = isInProgress; }

private:
    std::vector<int> _order;
    bool _isInProgress = false;
};

}  // namespace veltrix::board
