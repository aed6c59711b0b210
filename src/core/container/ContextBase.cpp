/*
 * Keeps services by type and takes them through binding, starting, unloading and destruction.
 * `AddInstance` files each object in the lookup map and, where it can be started or unloaded, in
 * the lists that `Initialize` and `Unload` walk. Factories wait in `_lazy` until the first lookup
 * of their type. Both state flags are only ever set, so an unloaded context cannot be started
 * again.
 */
#include "core/container/ContextBase.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "core/container/waits/ConstructorContextBinding.h"
#include "core/container/waits/DependencyResolver.h"

namespace veltrix::core {

ContextBase::ContextBase() = default;

ContextBase::~ContextBase() {
    Release();
}

std::vector<TypeKey> ContextBase::GetBoundTypes() const {
    std::vector<TypeKey> types;
    for (const auto& [type, object] : _map) types.push_back(type);
    for (const auto& [type, factory] : _lazy) types.push_back(type);
    return types;
}

ServiceInstance ContextBase::GetInstanceOfType(TypeKey type) {
    if (_isUnloaded) return {};
    if (const auto bound = _map.find(type); bound != _map.end()) return bound->second;
    if (!_lazy.contains(type)) return {};

    // The factory may bind more, which moves the map's entries.
    const Factory factory = _lazy.at(type);
    ServiceInstance object = factory();
    // False, because `AddFactory` has already announced the type. An empty result is not stored,
    // so the next lookup calls the factory again.
    if (object) AddInstance(type, object, false);
    return _isUnloaded ? ServiceInstance() : object;
}

void ContextBase::Initialize() {
    if (_isInitialized || _isUnloaded) return;
    // Set before the loop, so that `AddInstance` starts whatever a service binds while it starts.
    // If the second of three services binds a fourth, `AddInstance` starts that one and the loop
    // still ends at index 2.
    _isInitialized = true;
    // Services that are bound along the way start themselves.
    const size_t count = _initializes.size();
    for (size_t index = 0; index < count && !_isUnloaded; ++index) Start(index);
    _initialized.Raise(*this);
}

void ContextBase::Unload() {
    if (!_isInitialized || _isUnloaded) return;
    // The size is read on every pass, because a service may still bind others while it unloads;
    // those join the end of the list and are unloaded too.
    for (size_t index = 0; index < _unloads.size(); ++index) {
        IKUnload* const service = _unloads[index].Unloadable();
        if (service && !service->IsUnloaded()) service->Unload();
    }
    StopWaits();
    // The services stay in `_map` until `Release`; this flag alone hides them from lookups.
    _isUnloaded = true;
}

void ContextBase::Release() {
    // Also drops the factories, so that a lookup from a service's destructor cannot create a new
    // service.
    StopWaits();
    // One at a time, so that a service's destructor still finds those bound before it.
    while (!_map.empty()) {
        const auto last = *std::prev(_map.end());
        // `last` is a copy, so the entry has already left the map when the copy goes at the end of
        // the pass.
        _map.erase(last.first);
    }
    _isUnloaded = true;
}

std::vector<std::string> ContextBase::DescribeWaits() const {
    std::vector<std::string> lines;
    for (const auto& binding : _constructorBindings) {
        if (const auto types = binding->PendingTypes(); !types.empty()) {
            lines.push_back(DescribeWait(binding->Type(), types));
        }
    }
    for (const auto& [service, wait] : _initializes) {
        if (!service || service.Initializable()->IsInitialized()) continue;
        // An empty type list stands for a service that is not ready though it has no wait of its
        // own.
        lines.push_back(DescribeWait(service.Type(), wait ? wait->PendingTypes() : std::vector<TypeKey>()));
    }
    return lines;
}

void ContextBase::AddInstance(TypeKey type, const ServiceInstance& object, bool isNewBinding) {
    if (_isUnloaded) return;
    if (!object) throw std::invalid_argument("obj");
    if (!_map.emplace(type, object).second) throw KMultipleInstanceException(type);
    // Raised once the type can be looked up. A listener may unload the context, hence the second
    // check below.
    if (isNewBinding) _typeBound.Raise(type);
    if (_isUnloaded) return;

    const auto isSame = [&](const ServiceInstance& other) { return other && other.IsSameObject(object); };
    // An object bound under two types has two map entries but one place in each list, so it is
    // started and unloaded once.
    if (object.Unloadable() && std::ranges::none_of(_unloads, isSame)) _unloads.push_back(object);
    if (object.Initializable() && std::ranges::none_of(_initializes, isSame, &Startable::service)) {
        _initializes.push_back({object});
        if (_isInitialized) Start(_initializes.size() - 1);
    }
}

void ContextBase::AddFactory(TypeKey type, Factory factory) {
    if (_map.contains(type) || _lazy.contains(type)) throw KMultipleInstanceException(type);
    _lazy.emplace(type, std::move(factory));
    _typeBound.Raise(type);
}

IContextBinding& ContextBase::AddConstructor(TypeKey type, std::vector<TypeKey> argumentTypes,
                                             Constructor constructor) {
    const auto binding =
        std::make_shared<ConstructorContextBinding>(*this, type, std::move(argumentTypes), std::move(constructor));
    // Stored before it resolves, so that `StopWaits` can reach it even if resolving leads to an
    // unload.
    _constructorBindings.push_back(binding);
    binding->StartResolving();
    return *binding;
}

void ContextBase::Start(size_t index) {
    // A copy, because starting a service may bind more and reallocate `_initializes`.
    const ServiceInstance service = _initializes[index].service;
    if (!service) return;
    IKInitialize& object = *service.Initializable();
    if (object.IsInitialized()) return OnObjectInitialized(object);

    // Subscribed before the service starts, so that one which finishes inside its own `Initialize`
    // is still reported.
    object.Initialized().Subscribe(this, &ContextBase::OnObjectInitialized);
    const std::vector<Dependency> dependencies = object.Dependencies();
    if (dependencies.empty()) return object.Initialize();

    const auto initialize = [service] {
        if (service) service.Initializable()->Initialize();
    };
    const auto wait = DependencyResolver::OfDependencyAttributes(ProjectContext::GetGlobalContext(), {this, initialize},
                                                                 {}, dependencies);
    // Stored before `Start`, so that `StopWaits` and `DescribeWaits` can find the wait from its
    // first moment.
    _initializes[index].wait = wait;
    wait->Start();
}

void ContextBase::OnObjectInitialized(IKInitialize& object) {
    _objectInitialized.Raise(object);
}

void ContextBase::StopWaits() {
    for (const auto& [service, wait] : _initializes) {
        if (wait) wait->Stop();
    }
    for (const auto& binding : _constructorBindings) binding->Stop();
    _initializes.clear();
    _unloads.clear();
    _lazy.clear();
}

}  // namespace veltrix::core
