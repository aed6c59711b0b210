#pragma once

#include "engine/scene/Node.h"

// Delayed calls run as routines of a component: they end unmade when it is deactivated or destroyed, or when the
// handle is stopped. Code without a component passes `RoutineManager::Instance()`. A null owner starts nothing.
namespace veltrix::core {

namespace detail {

RoutineHandle InvokeAfter(Component* owner, Action action, float delay, bool isRealTime, Wait whenNoDelay);

template <class... Args>
Action WithArguments(Callback<Args...> action, std::decay_t<Args>... arguments) {
    return {action.Lifetime(), [action, arguments...]() mutable { action(arguments...); }};
}

}  // namespace detail

/// Calls after `delay` seconds; in the next frame when the delay is about 0, and at once when it is negative.
RoutineHandle InvokeAction(Component* owner, Action action, float delay, bool isRealTime = false);

/// The forms with arguments call at the end of this frame when the delay is about 0.
template <class T>
RoutineHandle InvokeAction(Component* owner, std::type_identity_t<Callback<T>> action, float delay, T argument,
                           bool isRealtime) {
    return detail::InvokeAfter(owner, detail::WithArguments(action, argument), delay, isRealtime, EndOfFrame());
}

template <class T1, class T2>
RoutineHandle InvokeAction(Component* owner, Callback<T1, T2> action, std::decay_t<T1> first, std::decay_t<T2> second,
                           float delay) {
    return detail::InvokeAfter(owner, detail::WithArguments(action, first, second), delay, false, EndOfFrame());
}

template <class T1, class T2, class T3>
RoutineHandle InvokeAction(Component* owner, Callback<T1, T2, T3> action, std::decay_t<T1> first,
                           std::decay_t<T2> second, std::decay_t<T3> third, float delay) {
    return detail::InvokeAfter(owner, detail::WithArguments(action, first, second, third), delay, false, EndOfFrame());
}

/// Calls at the end of this frame for 1, of the next for 2, and at once for 0 or less.
RoutineHandle DelayFrames(Component* owner, Action action, int frames);

template <class T>
RoutineHandle DelayFrames(Component* owner, std::type_identity_t<Callback<T>> action, T argument, int frames) {
    return DelayFrames(owner, detail::WithArguments(action, argument), frames);
}

/// Builds another of the component's kind beside it. `build` is its template: it takes a parent and gives a `T*`.
template <class T, class Template>
T* GetInstanceSameParent(const T& component, const Template& build, bool activate) {
    T* const copy = build(component.GetNode()->Parent());
    if (activate) copy->GetNode()->SetActive(true);
    return copy;
}

/// Destroys the component's whole node. Accepts null.
void DestroyWithObject(Component* component);

}  // namespace veltrix::core
