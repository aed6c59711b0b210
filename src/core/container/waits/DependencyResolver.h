#pragma once

#include <span>
#include <string>

#include "core/container/waits/DependencyHandlers.h"

namespace veltrix::core {

using DependencyResolved = Callback<const ServiceInstance&>;

/// Waits for a list of dependencies, reporting each and then the whole. Its callbacks may destroy it.
class DependencyResolver final : public Object, public IStoppable {
public:
    explicit DependencyResolver(Action allComplete, DependencyResolved oneComplete = {});
    explicit DependencyResolver(DependencyResolved oneComplete)
        : DependencyResolver(Action(), std::move(oneComplete)) {}

    /// Waits for each entry's type to be bound and initialised in the context.
    static std::shared_ptr<DependencyResolver> OfDependencyAttributes(IContext& context, Action allComplete,
                                                                      DependencyResolved oneComplete,
                                                                      std::span<const Dependency> dependencies);
    /// Waits for what the service declares, its bases' entries included; without a context, in the global one.
    /// Entries are declared per object (`DependsOn` in the constructor), so the service stands for its type.
    static std::shared_ptr<DependencyResolver> OfType(const IKInitialize& service, IContext* context = nullptr,
                                                      Action allComplete = {}, DependencyResolved oneComplete = {});

    DependencyResolver& AddDependency(std::shared_ptr<IDependencyHandler> handler);
    void Start();
    void Stop() override;

    std::vector<TypeKey> PendingTypes() const;

private:
    void OnResolved(IDependencyHandler& handler, const ServiceInstance& object);

    Action _allComplete;
    DependencyResolved _oneComplete;
    std::vector<std::shared_ptr<IDependencyHandler>> _list;
    bool _isStopped = false;
};

/// "A waits for B (not bound), C (not initialised)"; with no types, that A has started and not finished.
std::string DescribeWait(TypeKey waiter, std::span<const TypeKey> pendingTypes);

}  // namespace veltrix::core
