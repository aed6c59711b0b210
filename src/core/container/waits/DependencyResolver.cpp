/*
 * Runs a list of dependency handlers and reports each one, then the whole. `_list` holds the
 * handlers still pending: `OnResolved` removes each as it reports, and the last removal triggers
 * `_allComplete`. Handlers therefore have to be added before `Start`, which resolves only those
 * present when it is called.
 */
#include "core/container/waits/DependencyResolver.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "engine/base/Strings.h"

namespace veltrix::core {

DependencyResolver::DependencyResolver(Action allComplete, DependencyResolved oneComplete)
    : _allComplete(std::move(allComplete)), _oneComplete(std::move(oneComplete)) {}

std::shared_ptr<DependencyResolver> DependencyResolver::OfDependencyAttributes(
    IContext& context, Action allComplete, DependencyResolved oneComplete, std::span<const Dependency> dependencies) {
    auto resolver = std::make_shared<DependencyResolver>(std::move(allComplete), std::move(oneComplete));
    for (const Dependency& dependency : dependencies) {
        resolver->AddDependency(std::make_shared<ContextDependency>(context, dependency.type, false));
    }
    return resolver;
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfType(const IKInitialize& service, IContext* context,
                                                               Action allComplete, DependencyResolved oneComplete) {
    IContext& over = context ? *context : ProjectContext::GetGlobalContext();
    return OfDependencyAttributes(over, std::move(allComplete), std::move(oneComplete), service.Dependencies());
}

DependencyResolver& DependencyResolver::AddDependency(std::shared_ptr<IDependencyHandler> handler) {
    if (!handler) throw KDependencyException("dependency is null");
    _list.push_back(std::move(handler));
    return *this;
}

void DependencyResolver::Start() {
    if (_list.empty()) return _allComplete();
    // Over a copy: a handler that is ready leaves the list inside its own call.
    const Owner self(this);
    const auto handlers = _list;
    // Handlers start in reverse of the order they were added. For A, B, C with C and A ready at
    // once, C and A leave the list during this loop, and completion waits for B.
    for (auto handler = handlers.rbegin(); handler != handlers.rend() && self.IsAlive() && !_isStopped; ++handler) {
        (*handler)->Resolve({this, &DependencyResolver::OnResolved});
    }
}

void DependencyResolver::Stop() {
    // Ends a `Start` loop that is still running, and is not reset: a later `Start` resolves none
    // of the listed handlers.
    _isStopped = true;
    for (const auto& handler : _list) handler->Stop();
    _allComplete = {};
    _oneComplete = {};
}

std::vector<TypeKey> DependencyResolver::PendingTypes() const {
    std::vector<TypeKey> types;
    for (const auto& handler : _list) types.push_back(handler->Type());
    return types;
}

void DependencyResolver::OnResolved(IDependencyHandler& handler, const ServiceInstance& object) {
    const Owner self(this);
    // This can release the last reference to the handler, so `handler` must not be used after it.
    std::erase_if(_list, [&](const auto& each) { return each.get() == &handler; });
    _oneComplete(object);
    // `_oneComplete` may have destroyed this resolver, so `IsAlive` is tested before the list. The
    // exchange moves the action out of the member, so it can run even if it destroys the resolver.
    if (self.IsAlive() && _list.empty()) std::exchange(_allComplete, {})();
}

std::string DescribeWait(TypeKey waiter, std::span<const TypeKey> pendingTypes) {
    if (pendingTypes.empty()) return waiter.Name() + " has started and not finished";
    const std::vector<TypeKey> bound = ProjectContext::GetGlobalContext().GetBoundTypes();
    std::vector<std::string> names;
    for (const TypeKey type : pendingTypes) {
        // A pending type found among the global context's bound types is reported as lacking its
        // initialisation, the others as not bound.
        const bool isBound = std::ranges::find(bound, type) != bound.end();
        names.push_back(type.Name() + (isBound ? " (not initialised)" : " (not bound)"));
    }
    return waiter.Name() + " waits for " + Join(names, ", ");
}

}  // namespace veltrix::core
