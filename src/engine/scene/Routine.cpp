/*
 * Builds the waits that a routine can `co_await` and implements the coroutine's side of waiting. A
 * wait is written with its deadline into the `RoutineRun` that all frames of one started routine
 * share, while an awaited routine pushes its frame there; the scheduler then decides what to
 * resume. The delayed calls at the end are small routines made of one wait and one action.
 */
#include "engine/scene/Routine.h"

#include <limits>

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace veltrix::engine {

namespace {

Routine WaitThenCall(Wait wait, Action action) {
    co_await std::move(wait);
    action();
}

RoutineHandle CallAfterWait(Wait wait, const Action& action) {
    // The action's own lifetime serves as the owner, so the wait is dropped once that has gone.
    return StartRoutine(action.Lifetime(), WaitThenCall(std::move(wait), action));
}

}  // namespace

Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait WaitSeconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait WaitRealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

// A condition without a time to give up at polls, which its lack of a number tells.
Wait WaitUntil(std::function<bool()> condition) {
    return WaitUntil(std::move(condition), std::numeric_limits<double>::quiet_NaN());
}

Wait WaitUntil(std::function<bool()> condition, double orAfterRealSeconds) {
    return {Wait::Kind::Condition, orAfterRealSeconds, std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    // An owner that has gone counts at once, before the scheduler gets to drop the run.
    return run && !run->ended && run->owner.IsAlive();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) RoutineScheduler::End(*run);
}

void Routine::NestedAwaiter::await_suspend(Frame outer) const {
    nested.promise().run = outer.promise().run;
    // `Step` sees the stack grow and resumes the nested frame next, within the same call. Its
    // `run` must be set by then, since its own waits write through it.
    nested.promise().run->frames.push_back(nested);
}

void Routine::NestedAwaiter::await_resume() const {
    // Runs in the awaiting routine, so a failure climbs one frame at a time. An empty routine has
    // no frame to ask.
    if (nested && nested.promise().failure) std::rethrow_exception(nested.promise().failure);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Wait wait) {
    // A routine that was stopped or lost its object must suspend here even if its condition holds,
    // or it would run on.
    const bool mayGoOn = !run->ended && run->owner.IsAlive() && self.IsAlive();
    if (mayGoOn && wait.kind == Wait::Kind::Condition && wait.condition()) return {true};
    run->waitingSinceFrame = Time::FrameCount();
    const bool isReal = wait.kind == Wait::Kind::RealSeconds || wait.kind == Wait::Kind::Condition;
    // A polling condition's NaN makes the deadline NaN, which no time reaches in `IsDue`.
    run->deadline = wait.seconds + (isReal ? Time::RealNow() : Time::Now());
    run->wait = std::move(wait);
    return {false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle handle) {
    Wait wait = WaitWhile([handle] { return handle.IsRunning(); });
    // Lets `SecondsUntilDue` ask the awaited run for its time instead of treating this wait as
    // polling.
    wait.awaited = handle._run;
    return await_transform(std::move(wait));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed on return, when the new one is already in place. Assigning to
    // itself keeps the frame, as `other` is emptied before the outer exchange refills it.
    const Routine replaced(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return RoutineScheduler::Instance().Start(std::move(owner), std::move(routine));
}

RoutineHandle CallAfter(double seconds, Action action) {
    return CallAfterWait(WaitSeconds(seconds), action);
}

RoutineHandle CallAfterRealSeconds(double seconds, Action action) {
    return CallAfterWait(WaitRealSeconds(seconds), action);
}

RoutineHandle CallNextFrame(Action action) {
    return CallAfterWait(NextFrame(), action);
}

}  // namespace veltrix::engine
