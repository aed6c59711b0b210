#pragma once

#include <string>

#include "core/container/ContainerExceptions.h"
#include "core/container/ContextBinder.h"
#include "engine/base/OrderedMap.h"

namespace veltrix::core {

class ConstructorContextBinding;
class DependencyResolver;

/// Maps types to services, and starts and unloads them in binding order. Everything happens on the main thread,
/// inside the call that causes it.
class ContextBase : public Object, public ContextBinder, public IContext, public IKUnload, public virtual IKInitialize {
public:
    ContextBase();
    ~ContextBase() override;

    Event<IKInitialize&>& ObjectInitialized() override { return _objectInitialized; }
    Event<TypeKey>& TypeBound() override { return _typeBound; }
    std::vector<TypeKey> GetBoundTypes() const override;
    ServiceInstance GetInstanceOfType(TypeKey type) override;

    bool IsInitialized() const override { return _isInitialized; }
    /// Raised when every service has been started, not when they have finished.
    Event<IKInitialize&>& Initialized() override { return _initialized; }
    /// Starts each service, or its wait for its dependencies. What is bound afterwards starts as it is bound.
    void Initialize() override;

    bool IsUnloaded() const override { return _isUnloaded; }
    /// Unloads the services and stops the waits. From then on nothing is found and nothing is bound.
    void Unload() override;

    /// Stops the waits and destroys the owned services, last bound first, without unloading them.
    void Release();

    /// One line for each service that is not ready, saying what holds it up.
    std::vector<std::string> DescribeWaits() const;

protected:
    ContextBase& Container() override { return *this; }

private:
    friend class ContextBinder;

    /// An initialisable service and, once it has had to wait, its wait.
    struct Startable {
        ServiceInstance service;
        std::shared_ptr<DependencyResolver> wait;
    };

    void AddInstance(TypeKey type, const ServiceInstance& object, bool isNewBinding);
    void AddFactory(TypeKey type, Factory factory);
    IContextBinding& AddConstructor(TypeKey type, std::vector<TypeKey> argumentTypes, Constructor constructor);
    void Start(size_t index);
    void OnObjectInitialized(IKInitialize& object);
    void StopWaits();

    std::vector<Startable> _initializes;
    OrderedMap<TypeKey, Factory> _lazy;
    OrderedMap<TypeKey, ServiceInstance> _map;
    std::vector<ServiceInstance> _unloads;
    std::vector<std::shared_ptr<ConstructorContextBinding>> _constructorBindings;
    bool _isInitialized = false;
    bool _isUnloaded = false;
    Event<IKInitialize&> _initialized;
    Event<IKInitialize&> _objectInitialized;
    Event<TypeKey> _typeBound;
};

}  // namespace veltrix::core
