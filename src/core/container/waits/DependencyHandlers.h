#pragma once

#include <optional>

#include "core/container/waits/ContextCallback.h"

namespace veltrix::core {

class IDependencyHandler;

using DependencyHandlerResolvedDelegate = Callback<IDependencyHandler&, const ServiceInstance&>;

/// One thing that a `DependencyResolver` waits for.
class IDependencyHandler : public IStoppable {
public:
    /// Calls back once: inside this call when the dependency is ready already.
    virtual void Resolve(DependencyHandlerResolvedDelegate callback) = 0;
    virtual TypeKey Type() const = 0;
};

/// Waits for a type in a context.
class ContextDependency final : public Object, public IDependencyHandler {
public:
    ContextDependency(IContext& context, TypeKey type, bool onlyBinding);
    /// Over the global context.
    ContextDependency(TypeKey type, bool onlyBinding);

    void Resolve(DependencyHandlerResolvedDelegate callback) override;
    TypeKey Type() const override { return _type; }
    void Stop() override;

private:
    Ref<IContext> _context;
    TypeKey _type;
    bool _onlyBinding;
    std::optional<ContextCallback> _contextCallback;
};

/// Waits for one known object's initialisation.
class KInitializeDependency final : public Object, public IDependencyHandler {
public:
    explicit KInitializeDependency(const ServiceInstance& dependency);
    KInitializeDependency(ServiceInstance dependency, TypeKey type);

    void Resolve(DependencyHandlerResolvedDelegate callback) override;
    TypeKey Type() const override { return _type; }
    void Stop() override;

private:
    void OnInitialized(IKInitialize& object);

    ServiceInstance _dependency;
    TypeKey _type;
    DependencyHandlerResolvedDelegate _callback;
};

}  // namespace veltrix::core
