#include "core/runtime/MainThreadDispatcher.h"

#include "core/runtime/PersistentHost.h"
#include "engine/base/Problems.h"
#include "engine/base/Workers.h"

namespace veltrix::core {

namespace {

// Only ever true on the main thread.
thread_local bool sIsDraining = false;

}  // namespace

void MainThreadDispatcher::Create() {
    Instance();
}

void MainThreadDispatcher::EnqueueStatic(Action action) {
    if (!action) return;
    if (sIsDraining) return Append(std::move(action));
    // Only the main thread touches the queue, so no worker can be held up by an action that is waiting for it.
    Workers::Post({Owner::Forever(), [action = std::move(action)] { Append(action); }});
}

MainThreadDispatcher* MainThreadDispatcher::Instance() {
    return PersistentHost<MainThreadDispatcher>("MainThreadDispatcher");
}

void MainThreadDispatcher::Append(Action action) {
    if (MainThreadDispatcher* const dispatcher = Instance()) dispatcher->_actionsQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Awake() {
    if (Instance() != this) Destroy(GetNode());
}

void MainThreadDispatcher::Update() {
    sIsDraining = true;
    Guarded([this] {
        while (!_actionsQueue.empty()) {
            const Action action = std::move(_actionsQueue.front());
            _actionsQueue.pop_front();
            action();
        }
    });
    sIsDraining = false;
}

}  // namespace veltrix::core
