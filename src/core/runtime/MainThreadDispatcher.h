#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace veltrix::core {

/// Runs queued actions on the main thread, in order, in each frame's update.
class MainThreadDispatcher final : public Component {
public:
    /// Makes the dispatcher now; otherwise the first queued action does.
    static void Create();

    /// From any thread; it never waits for the main thread. An action that a queued action queues runs in the same
    /// frame. One that throws ends that frame's run, and the rest wait for the next.
    static void EnqueueStatic(Action action);

private:
    static MainThreadDispatcher* Instance();
    static void Append(Action action);

    void Awake() override;
    void Update() override;
    /// What is queued from other threads comes with a worker's result, which wakes a still game.
    bool NeedsEveryFrame() const override { return !_actionsQueue.empty(); }

    std::deque<Action> _actionsQueue;
};

}  // namespace veltrix::core
