#pragma once

#include <vector>

#include "core/container/ServiceInstance.h"

namespace veltrix::core {

using KTypeBound = Callback<TypeKey>;

/// Services, found by type.
class IContext {
public:
    virtual ~IContext() = default;

    /// Raised for each bound object that is or becomes initialised.
    virtual Event<IKInitialize&>& ObjectInitialized() = 0;
    /// Raised for each new binding.
    virtual Event<TypeKey>& TypeBound() = 0;
    virtual std::vector<TypeKey> GetBoundTypes() const = 0;
    /// Empty when the type is not bound. The object need not be initialised yet; a lazy one is made now.
    virtual ServiceInstance GetInstanceOfType(TypeKey type) = 0;

    bool TryGetInstanceOfType(TypeKey type, ServiceInstance& instance) {
        instance = GetInstanceOfType(type);
        return static_cast<bool>(instance);
    }

    template <class T>
    T* GetInstance() {
        return GetInstanceOfType(TypeKey::Of<T>()).template As<T>();
    }
};

/// A context that takes bindings.
class IOpenContext {
public:
    virtual ~IOpenContext() = default;

    /// Throws `std::invalid_argument` when the object is not of the type.
    virtual void Bind(TypeKey type, const ServiceInstance& object) = 0;
};

}  // namespace veltrix::core
