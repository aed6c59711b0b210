#pragma once

#include <cstddef>
#include <typeinfo>

#include "engine/base/Object.h"

namespace veltrix::engine {

[[noreturn]] void ThrowNullReference(const char* where);

/// A pointer that reads null once its target is destroyed. Following a null one throws, which costs the frame's
/// current callback rather than the process. `T` is an `Object` or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target), _lifetime(target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.Lifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!_lifetime.IsAlive()) ThrowNullReference(__PRETTY_FUNCTION__);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    const Owner& Lifetime() const { return _lifetime; }

private:
    T* _target = nullptr;
    Owner _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace veltrix::engine
