/*
 * Runs a node's own service container together with an ordered list of module contexts.
 * `Initialize` has the container filled and started before the modules; `Unload` and
 * `ReleaseServices` go the opposite way, modules from last to first and the container at the end.
 * Lookups reach the container alone.
 */
#include "core/container/ComponentContextBase.h"

#include <algorithm>

#include "core/container/ScriptableContext.h"

namespace veltrix::core {

ComponentContextBase::ComponentContextBase() = default;
ComponentContextBase::~ComponentContextBase() = default;

void ComponentContextBase::AddScriptableContext(std::shared_ptr<ScriptableContext> context) {
    if (context) _scriptableContexts.push_back(std::move(context));
}

void ComponentContextBase::Initialize() {
    if (IsInitialized()) return;
    InitContainer();
    _internalContext.Initialize();
    // Walks a copy, because a module may append to the list while it starts, which could
    // invalidate the iterators. One appended then is not started here.
    for (const auto& context : std::vector(_scriptableContexts)) context->Initialize();
}

void ComponentContextBase::Unload() {
    // The list is emptied first, so a repeated or nested call does not unload the modules twice.
    const auto contexts = std::exchange(_scriptableContexts, {});
    for (auto context = contexts.rbegin(); context != contexts.rend(); ++context) (*context)->Unload();
    _internalContext.Unload();
}

ServiceInstance ComponentContextBase::GetInstanceOfType(TypeKey type) {
    if (!IsInitialized()) throw KNotInitializedException(TypeKey::OfObject(*this));
    return _internalContext.GetInstanceOfType(type);
}

bool ComponentContextBase::TryGetInstanceOfType(TypeKey type, ServiceInstance& instance) {
    // Before `Initialize` this throws too; false only means that nothing was found.
    instance = GetInstanceOfType(type);
    return static_cast<bool>(instance);
}

std::vector<std::string> ComponentContextBase::DescribeWaits() const {
    std::vector<std::string> lines = _internalContext.DescribeWaits();
    for (const auto& context : _scriptableContexts) {
        std::ranges::move(context->DescribeWaits(), std::back_inserter(lines));
    }
    return lines;
}

void ComponentContextBase::ReleaseServices() {
    for (auto context = _scriptableContexts.rbegin(); context != _scriptableContexts.rend(); ++context) {
        (*context)->Release();
    }
    _internalContext.Release();
}

}  // namespace veltrix::core
