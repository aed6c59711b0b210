#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Callback.h"

namespace veltrix::storage {

/// Runs the background operations of each path one after another, in the order queued.
/// Whoever waits for a path helps with its queue, so a wait never depends on a free worker or on a frame.
class ProcessingFiles {
public:
    ProcessingFiles();
    /// Finishes whatever is still queued.
    ~ProcessingFiles();

    /// `done` runs on the main thread, at the start of a frame after `operation` has ended.
    void RunInQueueAsync(const std::string& path, std::function<void()> operation, Action done);

    /// Returns once nothing is queued or running for the path. An operation must not call it for its own path.
    void WaitQueueSync(const std::string& path);

private:
    class Queues;

    std::shared_ptr<Queues> _queues;
};

}  // namespace veltrix::storage
