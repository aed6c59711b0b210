/*
 * Runs jobs on at most four threads and collects their completion actions for the thread that
 * calls DeliverResults. A job gets its order number when queued, and results are sorted by it when
 * taken. One mutex guards the queues and counters, and jobs run outside it.
 */
#include "engine/base/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Problems.h"

namespace veltrix::engine {

namespace {

constexpr size_t kMaxThreads = 4;

const std::thread::id kMainThread = std::this_thread::get_id();

struct Result {
    uint64_t order;
    Action action;
};

struct Job {
    std::function<void()> work;
    Result result;
};

// What a job posts takes the job's place in the order, so that timing cannot reorder results.
thread_local uint64_t sRunningOrder = 0;

class Pool {
public:
    // Threads leave only once the queue is empty, so jobs still queued are run before the joins
    // finish.
    ~Pool() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _jobAdded.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    void Add(std::function<void()> work, Action done) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back({std::move(work), {++_lastOrder, std::move(done)}});
        ++_unfinished;
        // Threads start on demand, so a program that never adds work has none.
        if (_threads.size() < std::min(_unfinished, kMaxThreads)) _threads.emplace_back(&Pool::Serve, this);
        _jobAdded.notify_one();
    }

    void Post(Action action) {
        const std::lock_guard lock(_mutex);
        // Numbers start at 1, so 0 means that the caller is not a job. If job 4 ends before job 3
        // and both are taken together, 3 still comes first.
        _results.push_back({sRunningOrder ? sRunningOrder : ++_lastOrder, std::move(action)});
        // Called with the mutex held, so the function must not call back into the pool, or it
        // would deadlock.
        if (_wakeUp) _wakeUp();
    }

    void Begin() {
        const std::lock_guard lock(_mutex);
        ++_unfinished;
    }

    void Finish() {
        const std::lock_guard lock(_mutex);
        if (--_unfinished == 0) _idle.notify_all();
    }

    bool WaitUntilIdle(double seconds) {
        std::unique_lock lock(_mutex);
        return _idle.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _unfinished == 0; });
    }

    // Unlike WaitUntilIdle, this has no time limit and ignores work counted through Begin.
    void WaitForJobs() {
        std::unique_lock lock(_mutex);
        _jobDone.wait(lock, [this] { return _jobs.empty() && _running == 0; });
    }

    std::vector<Result> TakeResults() {
        const std::lock_guard lock(_mutex);
        // Stable, so that several posts from one job keep their sequence.
        std::ranges::stable_sort(_results, {}, &Result::order);
        return std::exchange(_results, {});
    }

    void SetWakeUp(std::function<void()> wakeUp) {
        const std::lock_guard lock(_mutex);
        _wakeUp = std::move(wakeUp);
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _jobAdded.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) return;
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            ++_running;
            lock.unlock();
            Perform(std::move(job));
            // Comes after Perform has posted the result, so whoever finds the pool idle also finds
            // the result.
            Finish();
            lock.lock();
            --_running;
            _jobDone.notify_all();
        }
    }

    void Perform(Job job) {
        sRunningOrder = job.result.order;
        // A throw is reported and the completion action is still posted.
        Guarded(job.work);
        // Releases the work's captures on this thread, before the completion action can run.
        job.work = nullptr;
        Post(std::move(job.result.action));
    }

    std::mutex _mutex;
    std::condition_variable _jobAdded;
    std::condition_variable _jobDone;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    std::vector<Result> _results;
    std::vector<std::thread> _threads;
    std::function<void()> _wakeUp;
    uint64_t _lastOrder = 0;
    size_t _unfinished = 0;
    size_t _running = 0;
    bool _stopping = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void Workers::Run(std::function<void()> work, Action done) {
    ThePool().Add(std::move(work), std::move(done));
}

void Workers::Post(Action action) {
    ThePool().Post(std::move(action));
}

Workers::Busy Workers::MarkBusy() {
    ThePool().Begin();
    // The deleter owns nothing: it lowers the count when the last copy goes.
    return {&ThePool(), [](Pool* pool) { pool->Finish(); }};
}

bool Workers::WaitUntilIdle(double timeoutSeconds) {
    return ThePool().WaitUntilIdle(timeoutSeconds);
}

bool Workers::IsMainThread() {
    return std::this_thread::get_id() == kMainThread;
}

void Workers::DeliverResults() {
    // The list is taken whole first, so what these actions post waits for the next call.
    for (const Result& result : ThePool().TakeResults()) Guarded(result.action);
}

void Workers::Drain() {
    ThePool().WaitForJobs();
    ThePool().TakeResults();
}

void Workers::SetWakeUp(std::function<void()> wakeUp) {
    ThePool().SetWakeUp(std::move(wakeUp));
}

}  // namespace veltrix::engine
