#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "engine/base/Ref.h"

namespace veltrix::engine {

/// Identifies a method, so that handlers made of the same object and method compare equal.
struct MethodId {
    std::array<uintptr_t, 2> bits{};

    template <class Method>
    static MethodId Of(Method method) {
        MethodId id;
        static_assert(sizeof(method) <= sizeof(id.bits));
        std::memcpy(id.bits.data(), &method, sizeof(method));
        return id;
    }

    bool operator==(const MethodId&) const = default;
};

/// A call that dies with its owner: `{this, &Class::Method}` or `{this, [this] { ... }}`. Only a function that
/// captures nothing may leave the owner out. Calling an empty or orphaned callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires std::is_convertible_v<Function, void (*)(Args...)>
    Callback(Function function)
        : _owner(Owner::Forever()), _function(function), _method(MethodId::Of<void (*)(Args...)>(function)) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Owner owner, Function function) : _owner(std::move(owner)), _function(std::move(function)) {}

    /// `target` is a pointer, a `Ref` or a shared pointer; it is not kept alive.
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Target& target, Method method) : _owner(target), _method(MethodId::Of(method)) {
        if (!_owner.IsAlive()) return;
        using Object = std::remove_reference_t<decltype(*target)>;
        // The object and the method fit the callback itself, where a function would take an allocation per copy.
        _object = const_cast<std::remove_const_t<Object>*>(&*target);
        _invoke = [](void* object, const MethodId& id, Args... args) {
            Method stored;
            std::memcpy(&stored, id.bits.data(), sizeof(stored));
            (static_cast<Object*>(object)->*stored)(std::forward<Args>(args)...);
        };
    }

    /// Runs on a copy, so the call may reassign or destroy this callback.
    void operator()(Args... args) const {
        if (!*this) return;
        if (_invoke) return _invoke(_object, MethodId(_method), std::forward<Args>(args)...);
        const auto function = _function;
        function(std::forward<Args>(args)...);
    }

    /// Runs without that copy, which costs an allocation, for a caller that keeps this callback alive and unchanged
    /// until the call returns.
    void CallInPlace(Args... args) const {
        if (!*this) return;
        if (_invoke) return _invoke(_object, _method, std::forward<Args>(args)...);
        _function(std::forward<Args>(args)...);
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return (_invoke || _function) && _owner.IsAlive(); }

    /// Same owner and same method; lambdas equal nothing.
    bool operator==(const Callback& other) const {
        return _method != MethodId{} && _method == other._method && _owner == other._owner;
    }

    const Owner& Lifetime() const { return _owner; }

private:
    Owner _owner;
    std::function<void(Args...)> _function;
    MethodId _method;
    /// Set instead of `_function` for a method.
    void* _object = nullptr;
    void (*_invoke)(void* object, const MethodId& method, Args... args) = nullptr;
};

using Action = Callback<>;

}  // namespace veltrix::engine
