#pragma once

#include <memory>
#include <type_traits>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// Base of whatever can be held in a `Ref` or own a callback. Interfaces do not derive from it; implementations do.
/// A plain `Object` member also serves as the owner of callbacks that should end early.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// Makes every reference read null now, rather than once the derived destructors have run.
    void Expire() { _life.reset(); }

private:
    friend class Owner;
    std::shared_ptr<void> _life = MakeLife();

    static std::shared_ptr<void> MakeLife();
};

template <class T>
class Ref;

/// The lifetime of an `Object`. It may be copied to other threads, but only the main thread can rely on `IsAlive`.
class Owner {
public:
    /// Nobody: never alive.
    Owner() = default;

    /// Through an interface pointer, the implementation must be an `Object`.
    template <class T>
    Owner(T* object) {
        if (!object) return;
        if constexpr (std::is_convertible_v<T*, const Object*>) {
            Bind(object);
        } else {
            static_assert(std::is_abstract_v<T>, "An owner must derive from Object, or be an interface of one");
            Bind(dynamic_cast<const Object*>(object));
        }
    }

    template <class T>
    Owner(const Ref<T>& ref) : Owner(ref.Lifetime()) {}

    template <class T>
    Owner(const std::shared_ptr<T>& object) : Owner(object.get()) {}

    /// For callbacks that capture nothing that can die: values, shared pointers and `Ref`s only.
    static Owner Forever();

    bool IsAlive() const { return !_life.expired(); }

    /// Whether both name the same object, alive or not.
    bool operator==(const Owner& other) const;

private:
    void Bind(const Object* object);

    std::weak_ptr<void> _life;
};

}  // namespace veltrix::engine
