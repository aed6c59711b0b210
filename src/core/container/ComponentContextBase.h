#pragma once

#include "core/container/ContextBase.h"
#include "engine/scene/Component.h"

namespace veltrix::core {

class ScriptableContext;

/// A context on a node: its own services, followed by a list of module contexts.
class ComponentContextBase : public Component, public ContextBinder {
public:
    ComponentContextBase();
    ~ComponentContextBase() override;

    /// Appends a module context. Call it in the constructor or in `InitContainer`; null is skipped.
    void AddScriptableContext(std::shared_ptr<ScriptableContext> context);

    /// Binds, starts the services in binding order, then starts the module contexts in list order.
    void Initialize();
    bool IsInitialized() const { return _internalContext.IsInitialized(); }
    virtual void Unload();
    bool IsUnloaded() const { return _internalContext.IsUnloaded(); }

    /// Looks in this context only. Throws `KNotInitializedException` before `Initialize`.
    ServiceInstance GetInstanceOfType(TypeKey type);
    bool TryGetInstanceOfType(TypeKey type, ServiceInstance& instance);

    ContextBase& InternalContext() { return _internalContext; }

    /// One line for each service or module context that is not ready, saying what holds it up.
    std::vector<std::string> DescribeWaits() const;

protected:
    /// Binds the context's services.
    virtual void InitContainer() = 0;

    /// Destroys the services, those of the module contexts first.
    void ReleaseServices();

private:
    ContextBase& Container() final { return _internalContext; }

    ContextBase _internalContext;
    std::vector<std::shared_ptr<ScriptableContext>> _scriptableContexts;
};

}  // namespace veltrix::core
