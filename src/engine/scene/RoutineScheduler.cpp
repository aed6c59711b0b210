/*
 * Keeps the started routines and resumes them as their waits fall due. `Start` takes the first
 * step at once, `ResumeDue` and `ResumeAtEndOfFrame` take later ones, and `ResumeDue` also forgets
 * the ended runs. In each run the frames form a stack whose last one runs, and `Step` works it
 * until something waits or nothing is left. `SecondsUntilDue` estimates the next need for a frame
 * without calling any condition.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace veltrix::engine {

namespace {

// Sixty frames of a sixtieth must count as a second, whichever way the sum was rounded.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

RoutineScheduler& RoutineScheduler::Instance() {
    return Engine::State<RoutineScheduler>();
}

RoutineHandle RoutineScheduler::Start(Owner owner, Routine routine) {
    if (!routine._frame) return {};
    const auto run = std::make_shared<RoutineRun>(RoutineRun{std::move(owner), std::move(routine)});
    run->frames.push_back(run->root._frame);
    // The promise keeps a plain pointer, which holds because the run stays in its shared
    // allocation. It must be set before the first step, whose waits write through it.
    run->root._frame.promise().run = run.get();
    _runs.push_back(run);
    Step(*run);
    return RoutineHandle(run);
}

void RoutineScheduler::ResumeDue() {
    // Works on a copy because a step may start routines and grow `_runs`; those have already taken
    // their first step in `Start`.
    for (const auto& run : std::vector(_runs)) {
        // Dropping comes first: the wait belonged to a dropped frame, so the one below goes on
        // without consulting it.
        if (!run->ended && (DropOrphanedFrames(*run) || IsDue(*run))) Step(*run);
    }
    std::erase_if(_runs, [](const auto& run) { return run->ended; });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    for (const auto& run : std::vector(_runs)) {
        if (!run->ended && run->wait.kind == Wait::Kind::EndOfFrame) Step(*run);
    }
}

void RoutineScheduler::EndAll() {
    // Empties the list first, so that whatever the destroyed frames set off cannot disturb the
    // iteration.
    for (const auto& run : std::exchange(_runs, {})) End(*run);
}

void RoutineScheduler::End(RoutineRun& run) {
    run.ended = true;
    // A routine that stops itself is still on the stack; Step frees it.
    if (run.stepping) return;
    // These handles own nothing. Clearing `root` destroys the outermost frame, and with it the
    // nested routines it holds.
    run.frames.clear();
    run.wait = {};
    run.root = {};
}

// Resumes the last frame until one waits, which shows as an unfinished frame with the stack
// unchanged. If an outer routine awaits one that never waits, the depth goes 1, 2, 1 and the outer
// one continues in the same call.
void RoutineScheduler::Step(RoutineRun& run) {
    run.stepping = true;
    while (!run.ended) {
        DropOrphanedFrames(run);
        if (run.frames.empty()) break;
        const size_t depth = run.frames.size();
        const Routine::Frame frame = run.frames.back();
        frame.resume();
        if (frame.done()) {
            run.frames.pop_back();
            const std::exception_ptr failure = frame.promise().failure;
            // A nested failure is rethrown by `await_resume` in its awaiter; the outermost frame
            // has none, so its failure is handled here.
            if (depth == 1 && failure) Guarded([&] { std::rethrow_exception(failure); });
        } else if (run.frames.size() == depth) {
            break;
        }
    }
    run.stepping = false;
    if (run.ended || run.frames.empty()) End(run);
}

double RoutineScheduler::SecondsUntilDue() const {
    double seconds = std::numeric_limits<double>::infinity();
    for (const auto& run : _runs) {
        if (!run->ended) seconds = std::min(seconds, SecondsUntilDue(*run, 0));
    }
    return seconds;
}

double RoutineScheduler::SecondsUntilDue(const RoutineRun& run, int depth) {
    // A routine whose object has gone ends in the next frame, and may hand on to the one that awaited it.
    const bool isOrphaned = !run.owner.IsAlive() || std::ranges::any_of(run.frames, [](Routine::Frame frame) {
        return !frame.promise().self.IsAlive();
    });
    if (isOrphaned) return 0;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    switch (run.wait.kind) {
        case Wait::Kind::NextFrame:
        case Wait::Kind::EndOfFrame: return 0;
        // Converts game seconds to real ones: 3 left at scale 0.5 take 6, and at scale 0 the time
        // never comes.
        case Wait::Kind::Seconds: return Time::Scale() > 0 ? (run.deadline - Time::Now()) / Time::Scale() : kNever;
        case Wait::Kind::RealSeconds: return run.deadline - Time::RealNow();
        case Wait::Kind::Condition: break;
    }
    if (!std::isnan(run.wait.seconds)) return run.deadline - Time::RealNow();
    // Awaiting another routine is due when that one can end; a chain deeper than this is taken to poll.
    constexpr int kDeepestChain = 16;
    const std::shared_ptr<RoutineRun> awaited = run.wait.awaited.lock();
    // The depth limit also ends the recursion when routines await each other in a circle.
    if (!awaited || depth >= kDeepestChain) return 0;
    return awaited->ended ? 0 : SecondsUntilDue(*awaited, depth + 1);
}

// To whoever awaits it, a routine whose object has gone has simply ended.
bool RoutineScheduler::DropOrphanedFrames(RoutineRun& run) {
    // Counts the living frames from the outermost up. If the second of three has lost its object,
    // only the first stays, since the third was working for the second.
    size_t alive = 0;
    if (run.owner.IsAlive()) {
        while (alive < run.frames.size() && run.frames[alive].promise().self.IsAlive()) ++alive;
    }
    if (alive == run.frames.size()) return false;
    run.frames.resize(alive);
    return true;
}

bool RoutineScheduler::IsDue(RoutineRun& run) {
    // Makes every suspended wait last until a later frame, even one of zero seconds.
    if (run.waitingSinceFrame == Time::FrameCount()) return false;
    switch (run.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Seconds: return Time::Now() + kTimeTolerance >= run.deadline;
        case Wait::Kind::RealSeconds: return Time::RealNow() + kTimeTolerance >= run.deadline;
        case Wait::Kind::Condition: break;
    }
    if (Time::RealNow() + kTimeTolerance >= run.deadline) return true;
    bool due = true;
    // The condition may stop its own routine; with this set, `End` leaves `run.wait` alone instead
    // of destroying the function while it runs.
    run.stepping = true;
    try {
        due = run.wait.condition();
    } catch (...) {
        Problems::ReportCurrentException();
        run.ended = true;
    }
    run.stepping = false;
    // An ended run counts as due so that `Step` is called, which skips its loop and frees the
    // frames.
    return due || run.ended;
}

}  // namespace veltrix::engine
