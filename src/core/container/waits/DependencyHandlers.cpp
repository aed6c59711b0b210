/*
 * Provides the two kinds of dependency that a resolver can wait for. One looks for a type in a
 * context and leaves the waiting to a `ContextCallback`; the other already holds its object and
 * listens for its initialisation. Both pass themselves to the callback, so that the receiver can
 * tell which dependency is ready.
 */
#include "core/container/waits/DependencyHandlers.h"

#include <stdexcept>

#include "core/container/ProjectContext.h"

namespace veltrix::core {

ContextDependency::ContextDependency(IContext& context, TypeKey type, bool onlyBinding)
    : _context(context), _type(type), _onlyBinding(onlyBinding) {
    if (!type) throw std::invalid_argument("type");
}

ContextDependency::ContextDependency(TypeKey type, bool onlyBinding)
    : ContextDependency(ProjectContext::GetGlobalContext(), type, onlyBinding) {}

// The callback is held by the `ContextCallback`'s handler, which stops the wait before it calls: stopping this one
// drops it with that wait.
void ContextDependency::Resolve(DependencyHandlerResolvedDelegate callback) {
    const auto onReady = [this, callback](const ServiceInstance& object) { callback(*this, object); };
    // Calling `Resolve` again replaces the earlier wait, as `emplace` destroys the old one first.
    _contextCallback.emplace(*_context, _type, ContextCallback::Handler(this, onReady), _onlyBinding);
    _contextCallback->StartResolving();
}

void ContextDependency::Stop() {
    // Before `Resolve` there is no wait to stop.
    if (_contextCallback) _contextCallback->Stop();
}

KInitializeDependency::KInitializeDependency(const ServiceInstance& dependency)
    : KInitializeDependency(dependency, dependency.Type()) {}

// The type may differ from the object's own, as long as the object is an instance of it; `Type`
// then reports the given one.
KInitializeDependency::KInitializeDependency(ServiceInstance dependency, TypeKey type)
    : _dependency(std::move(dependency)), _type(type) {
    if (!_dependency.Initializable()) throw std::invalid_argument("dependency");
    if (!type) throw std::invalid_argument("type");
    if (!_dependency.Is(type)) {
        throw std::invalid_argument(_dependency.Type().FullName() + " is not an instance of type: " + type.FullName());
    }
}

void KInitializeDependency::Resolve(DependencyHandlerResolvedDelegate callback) {
    IKInitialize* const service = _dependency.Initializable();
    // The constructor refuses an object that cannot be initialised, so this is null only after
    // `Stop` has dropped the dependency. The callback is then not called.
    if (!service) return;
    if (service->IsInitialized()) return callback(*this, _dependency);
    _callback = std::move(callback);
    service->Initialized().Subscribe(this, &KInitializeDependency::OnInitialized);
}

void KInitializeDependency::Stop() {
    if (IKInitialize* const service = _dependency.Initializable()) service->Initialized().UnsubscribeAll(this);
    _callback = {};
    _dependency = {};
}

void KInitializeDependency::OnInitialized(IKInitialize&) {
    // Both are copied because `Stop` empties the members, and the callback may destroy this
    // handler.
    const DependencyHandlerResolvedDelegate callback = _callback;
    const ServiceInstance dependency = _dependency;
    Stop();
    callback(*this, dependency);
}

}  // namespace veltrix::core
