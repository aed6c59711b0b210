#pragma once

#include <functional>
#include <memory>

#include "engine/base/Callback.h"

namespace veltrix::engine {

/// Background threads. Work gets copies, never game state, and its result comes back on the main thread.
class Workers {
public:
    /// Counts as unfinished work while any copy of it lives, for work on threads of its own.
    using Busy = std::shared_ptr<void>;

    /// Runs `work` on a pool thread, then `done` at the start of a frame. Those that are ready together complete in
    /// the order in which they were started.
    static void Run(std::function<void()> work, Action done = {});

    /// `Workers::Compute<int>([path] { return ...; }, {this, &Class::OnResult})`. If `work` throws, the result is
    /// `T{}`.
    template <class T>
    static void Compute(std::function<T()> work, Callback<T> done) {
        auto result = std::make_shared<T>();
        Run([result, work = std::move(work)] { *result = work(); },
            {done.Lifetime(), [result, done] { done(std::move(*result)); }});
    }

    /// From any thread: runs the action on the main thread at the start of a frame, and wakes a sleeping loop.
    static void Post(Action action);

    static Busy MarkBusy();

    /// Blocks until no work is running or queued, or the time is up; tells which.
    static bool WaitUntilIdle(double timeoutSeconds = 30);
    static bool IsMainThread();

    /// For the frame loop: runs what has come back.
    static void DeliverResults();
    /// For the frame loop: finishes all work and drops its results.
    static void Drain();
    /// For the host: called, on the posting thread, whenever something comes back.
    static void SetWakeUp(std::function<void()> wakeUp);
};

}  // namespace veltrix::engine
