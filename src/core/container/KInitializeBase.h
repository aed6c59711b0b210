#pragma once

#include "core/container/ContainerExceptions.h"
#include "core/container/IKInitialize.h"

namespace veltrix::core {

/// The initialisation states, for a class that is already an `Object`, such as a component.
/// Every other service derives from `KInitializeBase`.
class KInitializable : public virtual IKInitialize, public Dependent {
public:
    bool IsInitialized() const override { return _state == InitState::Initialized; }
    Event<IKInitialize&>& Initialized() override { return _initialized; }
    /// Called once, by the context; a second call throws.
    void Initialize() override;
    std::vector<Dependency> Dependencies() const override { return DeclaredDependencies(); }

protected:
    /// Starts the service's own work. Its dependencies are ready.
    virtual void OnInitialize() = 0;
    /// Reports the service ready, at once or after asynchronous work. Whoever waits for it runs inside this call.
    void SetInitialized();

private:
    enum class InitState { None, Started, Initialized };

    InitState _state = InitState::None;
    /// Subscribed to on the main thread only, so its handler list needs no atomic exchange.
    Event<IKInitialize&> _initialized;
};

/// Base of initialisable services.
///
///     Inventory::Inventory() { DependsOn<Profile, ConfigGroups>(); }
///
///     void Inventory::OnInitialize() {
///         _profile = ProjectContext::GetInstance<Profile>();
///         SetInitialized();
///     }
class KInitializeBase : public Object, public KInitializable {};

}  // namespace veltrix::core
