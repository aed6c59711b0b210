#pragma once

#include "board/controller/PendingArrowsQueue.h"
#include "engine/base/Callback.h"
#include "engine/base/Namespace.h"
#include "levels/model/LevelData.h"

namespace veltrix::board {

class GameController;

/// Releases mistaken arrows one after the other as their ways come free, showing each with the camera first.
/// While it runs, the back key does nothing. It is off unless the configuration switches it on.
class AutoResolveChain final : public Object {
public:
    static constexpr float kReleaseDelay = 0.4f;

    explicit AutoResolveChain(GameController& game) : _game(game) {}

    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool IsInProgress() const { return _queue.IsInProgress(); }

    void Enqueue(int index);
    void Remove(int index) { _queue.Remove(index); }
    /// Queues the model's mistaken arrows, by index.
    void RestoreOrder(const levels::LevelData& model);

    /// Tells whether it began a step: not during another, nor during a booster.
    bool TryStart();
    /// Forgets the queue and the step under way, and gives the back key back.
    void Stop();

private:
    void OnCameraReady(int index);
    void Release(int index);
    void FinishStep();
    void SetCameraLocked(bool isLocked);

    GameController& _game;
    PendingArrowsQueue _queue;
    /// Owns what the step under way is waiting for.
    std::unique_ptr<Object> _step;
    Action _savedBackClick;
    bool _isEnabled = false;
    bool _isCameraLocked = false;
};

}  // namespace veltrix::board
