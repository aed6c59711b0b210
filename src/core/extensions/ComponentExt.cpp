/*
 * Runs an action later as a routine of a component: the public functions check the owner, then
 * start a coroutine that waits and makes the call.
 */
#include "core/extensions/ComponentExt.h"

#include <cmath>

namespace veltrix::core {

namespace {

constexpr float kNoDelay = 0.001f;

// The parameters are taken by value because the coroutine outlives the call that creates it. A
// delay of 0.0005 awaits `whenNoDelay`, 0.5 waits that many seconds, and -1 skips both waits.
Routine InvokeImpl(Action action, float delay, bool isRealTime, Wait whenNoDelay) {
    if (std::abs(delay) < kNoDelay) {
        co_await whenNoDelay;
    } else if (delay > 0) {
        co_await (isRealTime ? WaitRealSeconds(delay) : WaitSeconds(delay));
    }
    action();
}

Routine DelayFramesImpl(Action action, int frames) {
    // A count of 0 or less never enters the loop, so the action runs without a wait.
    for (int frame = 0; frame < frames; ++frame) co_await EndOfFrame();
    action();
}

}  // namespace

RoutineHandle detail::InvokeAfter(Component* owner, Action action, float delay, bool isRealTime, Wait whenNoDelay) {
    if (!owner) return {};
    return owner->StartRoutine(InvokeImpl(std::move(action), delay, isRealTime, std::move(whenNoDelay)));
}

RoutineHandle InvokeAction(Component* owner, Action action, float delay, bool isRealTime) {
    // This form passes `NextFrame`, unlike the templates with arguments, which pass `EndOfFrame`.
    return detail::InvokeAfter(owner, std::move(action), delay, isRealTime, NextFrame());
}

RoutineHandle DelayFrames(Component* owner, Action action, int frames) {
    if (!owner) return {};
    return owner->StartRoutine(DelayFramesImpl(std::move(action), frames));
}

void DestroyWithObject(Component* component) {
    if (component) Destroy(component->GetNode());
}

}  // namespace veltrix::core
