/*
 * Runs the clock of a tween: its delay, loops, callbacks and end. Advance turns a frame's time
 * into a new position for Seek, which passes through the loops in between and has the subclass
 * show each through ShowLoop. A callback may move or kill the very tween that is calling it, so
 * each effective move or kill raises the stamp, and a Seek that finds a newer stamp than its own
 * stops at once.
 */
#include "engine/tween/Playhead.h"

#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"

namespace veltrix::engine {

namespace {

// Sums of frame times and of durations are rounded differently; neither should cost a frame.
constexpr double kTolerance = 1e-5;
// A seek passes through at most this many loops one by one.
constexpr int64_t kMaxLoopsPerSeek = 1000;

}  // namespace

Playhead::Playhead(Owner owner, double duration, Easing easing)
    : owner(std::move(owner)), duration(duration > 0 ? duration : 0), easing(std::move(easing)) {}

void Playhead::Advance(double delta, double realDelta) {
    if (!owner.IsAlive() || (link && !*link)) return Kill();
    if (link && linkBehaviour != LinkBehaviour::KillOnDestroy && !(*link)->IsActiveInHierarchy()) {
        if (linkBehaviour == LinkBehaviour::KillOnDisable) Kill();
        return;
    }
    if (paused || _complete) return;

    const double step = (realTime ? realDelta : delta) * timeScale;
    // The delay takes its part of the step and the rest moves the tween: with 0.1 left to wait, a
    // step of 0.3 seeks on by 0.2.
    const double waiting = std::clamp(delay - _waited, 0.0, std::max(step, 0.0));
    _waited += waiting;
    if (_waited + kTolerance < delay) return;
    Seek(Elapsed() + step - waiting, true);
    if (_complete && autoKill) Kill();
}

void Playhead::Seek(double time, bool withCallbacks) {
    // Seeking a complete tween to its end again does nothing, so its callbacks don't repeat.
    if (!IsAlive() || (_complete && time >= FullDuration())) return;
    const uint64_t stamp = ++_stamp;
    // False once a callback has moved or killed this tween.
    const auto call = [&](const Action& action) {
        if (withCallbacks && action) Guarded(action);
        return stamp == _stamp;
    };

    if (time < -kTolerance) {
        if (_elapsed != kBeforeStart) Reset();
        _elapsed = kBeforeStart;
        _loop = 0;
        _complete = false;
        return;
    }

    const bool atEnd = loops >= 0 && time + kTolerance >= FullDuration();
    time = atEnd ? FullDuration() : std::max(time, 0.0);
    // The position is stored before the start callback, which runs only on leaving kBeforeStart,
    // so once until the next rewind.
    if (std::exchange(_elapsed, time) == kBeforeStart && !call(callbacks.start)) return;

    const int64_t loop = atEnd ? loops - 1 : LoopAt(time);
    if (loop < _loop) Reset();
    // From loop 0 to loop 5000 the walk begins at 4000; the callbacks of the loops before that are
    // left out.
    _loop = std::clamp(_loop, loop - kMaxLoopsPerSeek, loop);
    while (_loop < loop) {
        ShowLoop(_loop, duration, withCallbacks);
        if (stamp != _stamp) return;
        ++_loop;
        if (!call(callbacks.stepComplete)) return;
        // A yoyo's next loop sets out from where this one ended, so there is nothing to put back.
        if (loopType != LoopType::Yoyo) Reset();
    }
    // Three loops of 1 second end as loop 2 at time 1, not as a fourth loop at 0.
    ShowLoop(loop, atEnd ? duration : time - loop * duration, withCallbacks);
    if (stamp != _stamp) return;

    _complete = atEnd;
    if (!call(callbacks.update) || !atEnd || !call(callbacks.stepComplete)) return;
    call(callbacks.complete);
}

void Playhead::Complete(bool withCallbacks) {
    if (!IsAlive() || _complete || loops < 0) return;
    Seek(FullDuration(), withCallbacks);
    // The complete callback runs either way; `withCallbacks` decides about the others.
    if (!withCallbacks) Guarded(callbacks.complete);
    // A sequence may rewind its children, so a nested tween stays alive.
    if (_complete && autoKill && !nested) Kill();
}

void Playhead::Rewind() {
    _waited = 0;
    Seek(kBeforeStart, false);
}

void Playhead::Kill() {
    if (std::exchange(_killed, true)) return;
    // Stops a Seek under way. The callbacks are then taken out, so that after Release only the
    // kill callback can still run.
    ++_stamp;
    const Callbacks released = std::exchange(callbacks, {});
    Release();
    if (Engine::IsRunning()) Guarded(released.kill);
}

double Playhead::QuietFor() const {
    if (_waited + kTolerance < delay) return delay - _waited;
    if (_elapsed == kBeforeStart || duration <= 0 || callbacks.update || !QuietToLoopEnd()) return 0;
    // With a duration of 2 and 2.5 elapsed, the loop ends at 4, which leaves 1.5 of quiet.
    const double loopEnd = static_cast<double>(LoopAt(_elapsed) + 1) * duration;
    return std::max((loops >= 0 ? std::min(loopEnd, FullDuration()) : loopEnd) - _elapsed, 0.0);
}

float Playhead::Progress(double time) const {
    return easing(duration > 0 ? static_cast<float>(time / duration) : 1);
}

int64_t Playhead::LoopAt(double time) const {
    return duration > 0 ? static_cast<int64_t>(time / duration) : 0;
}

void Playhead::ShowLoop(int64_t loop, double time, bool withCallbacks) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    try {
        Show(backwards ? duration - time : time, loop, withCallbacks);
    } catch (...) {
        Problems::ReportCurrentException();
        // Killing raises the stamp, so the Seek that called this stops as well.
        Kill();
    }
}

}  // namespace veltrix::engine
