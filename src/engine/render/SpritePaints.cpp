#include "engine/render/SpritePaints.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

#include "engine/base/Problems.h"
#include "engine/base/Workers.h"

namespace veltrix::engine {
namespace {

/// The paintings queued in one batch. Workers and the main thread take them in turn; everything but the painting
/// itself happens under the lock, and results go back to the main thread only through it.
class Batch {
public:
    /// True when a helper should be started for the job just queued.
    bool Add(Sprite::Painter painter, int width, int height) {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back({std::move(painter), width, height, _jobs.size()});
        _queuedPixels += int64_t{width} * height;
        // A few small pictures cost less than waking a thread, and waiting for one that the system runs late.
        const bool wantsHelper = _helpers < SpritePaints::kMaxHelpers && _next < _jobs.size() &&
                                 _queuedPixels >= SpritePaints::kMinPixelsForHelpers;
        if (wantsHelper) ++_helpers;
        return wantsHelper;
    }

    /// Paints queued jobs until none is left untaken.
    void Work(bool isHelper) {
        std::unique_lock lock(_mutex);
        while (_next < _jobs.size()) {
            // The largest first, so that the last to end is a small one.
            const auto untaken = _jobs.begin() + static_cast<std::ptrdiff_t>(_next);
            std::iter_swap(untaken, std::max_element(untaken, _jobs.end(), [](const Job& a, const Job& b) {
                               return int64_t{a.width} * a.height < int64_t{b.width} * b.height;
                           }));
            // A deque keeps its elements in place as it grows, so this stays valid while others queue more.
            Job& job = _jobs[_next++];
            const Sprite::Painter painter = std::move(job.painter);
            const int width = job.width;
            const int height = job.height;
            lock.unlock();
            Bitmap bitmap;
            std::exception_ptr error;
            try {
                bitmap = painter(width, height);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            job.bitmap = std::move(bitmap);
            job.error = error;
            ++_finished;
            _changed.notify_all();
        }
        if (isHelper) --_helpers;
    }

    /// Waits for the jobs that others are painting, then hands over all results and starts afresh.
    std::vector<std::pair<Bitmap, std::exception_ptr>> TakeAll() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _finished == _jobs.size(); });
        std::vector<std::pair<Bitmap, std::exception_ptr>> results(_jobs.size());
        for (Job& job : _jobs) results[job.order] = {std::move(job.bitmap), job.error};
        _jobs.clear();
        _next = 0;
        _finished = 0;
        _queuedPixels = 0;
        return results;
    }

private:
    struct Job {
        Sprite::Painter painter;
        int width = 0;
        int height = 0;
        /// Where it was queued.
        size_t order = 0;
        Bitmap bitmap;
        std::exception_ptr error;
    };

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    size_t _next = 0;
    size_t _finished = 0;
    int64_t _queuedPixels = 0;
    int _helpers = 0;
};

/// Only the main thread touches these.
struct Open {
    std::shared_ptr<Batch> batch;
    std::vector<std::function<void(const Bitmap&)>> places;
};

Open& TheOpen() {
    static Open sOpen;
    return sOpen;
}

}  // namespace

SpritePaints::SpritePaints() : _opened(!IsOpen()) {
    if (_opened) TheOpen().batch = std::make_shared<Batch>();
}

SpritePaints::~SpritePaints() {
    if (!_opened) return;
    Guarded(&SpritePaints::Finish);
    TheOpen().batch.reset();
}

bool SpritePaints::IsOpen() {
    return Workers::IsMainThread() && TheOpen().batch != nullptr;
}

void SpritePaints::Add(Sprite::Painter painter, int width, int height, std::function<void(const Bitmap&)> place) {
    Open& open = TheOpen();
    open.places.push_back(std::move(place));
    if (open.batch->Add(std::move(painter), width, height)) {
        // The helper holds the batch, so one that starts late finds it alive, and perhaps nothing left to do.
        Workers::Run([batch = open.batch] { batch->Work(true); });
    }
}

void SpritePaints::Finish() {
    Open& open = TheOpen();
    if (!open.batch || open.places.empty()) return;
    open.batch->Work(false);
    auto results = open.batch->TakeAll();
    const auto places = std::exchange(open.places, {});
    std::exception_ptr firstError;
    for (size_t at = 0; at < places.size(); ++at) {
        auto& [bitmap, error] = results[at];
        if (error && !firstError) firstError = error;
        if (!error) places[at](bitmap);
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace veltrix::engine
