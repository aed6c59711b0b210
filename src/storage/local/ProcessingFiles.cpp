/*
 * Keeps one queue of operations per path and lets any thread that asks drain it, be it a worker or
 * a waiting caller. One mutex guards the map of queues, but operations run outside it, so
 * different paths proceed side by side while `isRunning` holds each path to one operation at a
 * time.
 */
#include "storage/local/ProcessingFiles.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "engine/base/Problems.h"
#include "engine/base/Workers.h"

namespace veltrix::storage {

/// Shared with the workers, which may come for a queue after its owner has emptied it and gone.
class ProcessingFiles::Queues {
public:
    void Push(const std::string& path, std::function<void()> operation) {
        const std::lock_guard lock(_mutex);
        _queueByPath[path].operations.push_back(std::move(operation));
    }

    void Drain(const std::string& path) {
        while (const auto operation = Begin(path)) {
            // Each operation that Begin hands out must be followed by End, or threads waiting for
            // the path would sleep for good.
            Guarded(operation);
            End(path);
        }
    }

    std::optional<std::string> AnyPath() {
        const std::lock_guard lock(_mutex);
        if (_queueByPath.empty()) return std::nullopt;
        return _queueByPath.begin()->first;
    }

private:
    struct Queue {
        std::deque<std::function<void()>> operations;
        bool isRunning = false;
    };

    /// Waits for the path's turn and takes its next operation, if there still is one.
    std::function<void()> Begin(const std::string& path) {
        std::unique_lock lock(_mutex);
        // The path is looked up again at each wake, since End may have erased its queue meanwhile.
        _ended.wait(lock, [&] { return !_queueByPath.contains(path) || !_queueByPath.at(path).isRunning; });
        if (!_queueByPath.contains(path)) return {};
        Queue& queue = _queueByPath.at(path);
        queue.isRunning = true;
        // There is an operation to take: Push adds one along with the queue, and End erases a
        // queue left empty.
        auto operation = std::move(queue.operations.front());
        queue.operations.pop_front();
        return operation;
    }

    void End(const std::string& path) {
        const std::lock_guard lock(_mutex);
        Queue& queue = _queueByPath.at(path);
        queue.isRunning = false;
        if (queue.operations.empty()) _queueByPath.erase(path);
        // Waiters of all paths share this condition, so waking just one might wake a thread of
        // another path.
        _ended.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _ended;
    std::map<std::string, Queue> _queueByPath;
};

ProcessingFiles::ProcessingFiles() : _queues(std::make_shared<Queues>()) {}

ProcessingFiles::~ProcessingFiles() {
    while (const auto path = _queues->AnyPath()) _queues->Drain(*path);
}

void ProcessingFiles::RunInQueueAsync(const std::string& path, std::function<void()> operation, Action done) {
    _queues->Push(path, std::move(operation));
    Workers::Run([queues = _queues, path] { queues->Drain(path); }, std::move(done));
}

void ProcessingFiles::WaitQueueSync(const std::string& path) {
    _queues->Drain(path);
}

}  // namespace veltrix::storage
