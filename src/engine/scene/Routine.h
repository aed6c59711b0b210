#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Callback.h"

namespace veltrix::engine {

class Component;
struct RoutineRun;

/// What a routine can `co_await`, besides another `Routine` and a `RoutineHandle`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    /// For a condition, the real seconds after which it gives up, before which a still game needs no frames for it;
    /// not a number for one that polls.
    double seconds = 0;
    std::function<bool()> condition;
    /// The routine that a condition waits for, which tells when it can next end.
    std::weak_ptr<RoutineRun> awaited;
};

Wait NextFrame();
/// After this frame is drawn; the next frame's end when asked at the end of one.
Wait EndOfFrame();
/// These take at least one frame.
Wait WaitSeconds(double seconds);
Wait WaitRealSeconds(double seconds);
/// These test at once and then in every frame.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);
/// Tests at once and then in every frame that runs, and gives up after that many real seconds (infinity: never).
/// Only the giving up asks for a frame, so it suits what the frames' own work makes true, or what is known to come by
/// then, such as a new day at midnight.
Wait WaitUntil(std::function<bool()> condition, double orAfterRealSeconds);

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Safe on an ended routine, and from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    friend class Routine;

    std::weak_ptr<RoutineRun> _run;
};

/// A coroutine that the frame loop advances: a member or free function with parameters by value, never a capturing
/// lambda. A member of an `Object` is never resumed once that object is gone, whoever started it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        bool ready;
        bool await_ready() const { return ready; }
        void await_suspend(Frame) const {}
        void await_resume() const {}
    };

    struct NestedAwaiter {
        Frame nested;
        bool await_ready() const { return !nested; }
        void await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct promise_type {
        promise_type() = default;
        promise_type(const Object& object, const auto&...) : self(&object) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait);
        WaitAwaiter await_transform(RoutineHandle handle);
        NestedAwaiter await_transform(const Routine& nested) { return {nested._frame}; }

        Owner self = Owner::Forever();
        RoutineRun* run = nullptr;
        std::exception_ptr failure;
    };

    /// Does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Runs the routine's first step now and the rest while `owner` lives. Components use their own `StartRoutine`,
/// which also ends it when they are deactivated.
RoutineHandle StartRoutine(Owner owner, Routine routine);

/// Calls the action after that long (in the next frame at the earliest), if its owner still lives.
RoutineHandle CallAfter(double seconds, Action action);
RoutineHandle CallAfterRealSeconds(double seconds, Action action);
RoutineHandle CallNextFrame(Action action);

}  // namespace veltrix::engine
