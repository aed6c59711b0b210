#pragma once

#include <functional>
#include <span>
#include <utility>

#include "core/container/ContextBinding.h"

namespace veltrix::core {

class ContextBase;

/// The binding operations that every kind of context offers.
///
/// A context owns what it is given as a shared or unique pointer, and destroys it in reverse binding order. It only
/// borrows a raw pointer or a `Ref`, such as a component. Binding a type twice throws `KMultipleInstanceException`.
class ContextBinder : public IOpenContext {
public:
    using Factory = std::function<ServiceInstance()>;
    using Constructor = std::function<ServiceInstance(std::span<const ServiceInstance> arguments)>;

    void Bind(TypeKey type, const ServiceInstance& object) override;

    /// `Bind<IService>(std::make_shared<Service>())`; without `T`, under the pointer's own type. Gives the object.
    template <class T = void, class Pointer>
    auto* Bind(Pointer object) {
        auto* const target = RawPointer(object);
        using Bound = std::conditional_t<std::is_void_v<T>, std::remove_pointer_t<decltype(target)>, T>;
        BindInstance(TypeKey::Of<Bound>(), Erase(std::move(object)).template Declared<const Bound>(target));
        return target;
    }

    /// Binds under `T`, then under the object's own type when that differs.
    template <class T, class Pointer>
    auto* BindWithImplementation(Pointer object) {
        auto* const target = RawPointer(object);
        const ServiceInstance instance = Erase(std::move(object)).template Declared<const T>(target);
        BindInstance(TypeKey::Of<T>(), instance);
        if (instance.Type() != TypeKey::Of<T>()) BindInstance(instance.Type(), instance);
        return target;
    }

    /// Makes a `T` and binds it under its own type.
    template <class T, class... Args>
    T* BindNew(Args&&... args) {
        return Bind(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// A constructor binding: builds `T` from the services `Arguments` (as references, or else as pointers) as soon
    /// as all of them are bound, initialised or not.
    template <class T, class... Arguments>
    IContextBinding& Bind() {
        return BindConstructor(TypeKey::Of<T>(), {TypeKey::Of<Arguments>()...}, [](auto arguments) {
            return Construct<T, Arguments...>(arguments, std::index_sequence_for<Arguments...>());
        });
    }

    /// The type counts as bound at once; its object is made at the first look-up.
    template <class T>
    void BindLazy() {
        BindLazy<T>([] { return std::make_shared<T>(); });
    }

    template <class T>
    void BindLazy(std::function<std::shared_ptr<T>()> getInstance) {
        Factory factory;
        if (getInstance) factory = [getInstance] { return ServiceInstance(getInstance()); };
        BindFactory(TypeKey::Of<T>(), std::move(factory));
    }

protected:
    /// The context that takes the bindings.
    virtual ContextBase& Container() = 0;

private:
    void BindInstance(TypeKey type, const ServiceInstance& object);
    void BindFactory(TypeKey type, Factory factory);
    IContextBinding& BindConstructor(TypeKey type, std::vector<TypeKey> argumentTypes, Constructor constructor);

    template <class Pointer>
    static auto* RawPointer(const Pointer& object) {
        if constexpr (std::is_pointer_v<Pointer>) {
            return object;
        } else if constexpr (requires { object.Get(); }) {
            return object.Get();
        } else {
            return object.get();
        }
    }

    static ServiceInstance Erase(ServiceInstance object) { return object; }

    template <class T>
    static ServiceInstance Erase(std::unique_ptr<T> object) {
        return std::shared_ptr<T>(std::move(object));
    }

    template <class T, class... Arguments, size_t... Index>
    static ServiceInstance Construct([[maybe_unused]] std::span<const ServiceInstance> arguments,
                                     std::index_sequence<Index...>) {
        if constexpr (std::is_constructible_v<T, Arguments&...>) {
            return std::make_shared<T>(*arguments[Index].template As<Arguments>()...);
        } else {
            return std::make_shared<T>(arguments[Index].template As<Arguments>()...);
        }
    }
};

}  // namespace veltrix::core
