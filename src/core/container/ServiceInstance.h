#pragma once

#include <memory>

#include "core/container/IKInitialize.h"
#include "core/container/IKUnload.h"

namespace veltrix::core {

/// A bound object with its type erased. Made from a shared pointer it owns the object; made from a raw pointer or a
/// `Ref` it borrows it, and reads empty once a borrowed `Object` is destroyed.
class ServiceInstance {
public:
    ServiceInstance() = default;

    template <class T>
    ServiceInstance(T* object) : _declaredType(TypeKey::Of<T>()), _type(_declaredType) {
        auto* const target = const_cast<std::remove_const_t<T>*>(object);
        _declared = target;
        _complete = target;
        if constexpr (std::is_polymorphic_v<T>) {
            if (!target) return;
            _type = TypeKey::OfObject(*target);
            _complete = dynamic_cast<void*>(target);
            _object = dynamic_cast<Object*>(target);
            _lifetime = _object;
            _initializable = dynamic_cast<IKInitialize*>(target);
            _unloadable = dynamic_cast<IKUnload*>(target);
        }
    }

    template <class T>
    ServiceInstance(std::shared_ptr<T> object) : ServiceInstance(object.get()) {
        _owned = std::move(object);
    }

    template <class T>
    ServiceInstance(const Ref<T>& object) : ServiceInstance(object.Get()) {}

    explicit operator bool() const { return _complete && (!_object || _lifetime.IsAlive()); }

    /// The object's own, most derived type.
    TypeKey Type() const { return _type; }
    /// Whether `As` gives the object for this type.
    bool Is(TypeKey type) const;
    bool IsSameObject(const ServiceInstance& other) const { return _complete == other._complete; }

    /// Null when empty or of another type. What is not an `Object` is known only by its own and its declared type.
    template <class T>
    T* As() const {
        if (void* const exact = Exactly(TypeKey::Of<T>())) return static_cast<T*>(exact);
        return *this ? dynamic_cast<T*>(_object) : nullptr;
    }

    IKInitialize* Initializable() const { return *this ? _initializable : nullptr; }
    IKUnload* Unloadable() const { return *this ? _unloadable : nullptr; }

    /// The same object, known by a base type of the one that it was made from.
    template <class T>
    ServiceInstance Declared(T* object) const {
        ServiceInstance declared = *this;
        declared._declaredType = TypeKey::Of<T>();
        declared._declared = const_cast<std::remove_const_t<T>*>(object);
        return declared;
    }

private:
    void* Exactly(TypeKey type) const;

    std::shared_ptr<const void> _owned;
    TypeKey _declaredType;
    TypeKey _type;
    void* _declared = nullptr;
    void* _complete = nullptr;
    Object* _object = nullptr;
    Owner _lifetime;
    IKInitialize* _initializable = nullptr;
    IKUnload* _unloadable = nullptr;
};

}  // namespace veltrix::core
