#pragma once

#include "core/container/ContextBase.h"

namespace veltrix::core {

/// A module's context: once its own dependencies are ready it joins the global look-up and binds its services.
class ScriptableContext : public Object, public ContextBinder, public Dependent {
public:
    ScriptableContext();
    ~ScriptableContext() override;

    /// Called once, by the context that lists this one; a second call throws.
    void Initialize();
    bool IsInitialized() const { return _initState == InitState::Initialized; }
    /// Does nothing unless initialised.
    virtual void Unload();
    /// Destroys the services, without unloading them.
    void Release();

    std::vector<std::string> DescribeWaits() const;

protected:
    /// Binds the module's services.
    virtual void InitContainer() = 0;

private:
    enum class InitState { None, Started, Initialized, Unloaded };

    ContextBase& Container() final { return _context; }
    void Finish();

    ContextBase _context;
    InitState _initState = InitState::None;
    std::shared_ptr<DependencyResolver> _dependencyResolver;
};

}  // namespace veltrix::core
