#include "core/container/ScriptableContext.h"

#include "core/container/ProjectContext.h"
#include "core/container/waits/DependencyResolver.h"

namespace veltrix::core {

ScriptableContext::ScriptableContext() = default;
ScriptableContext::~ScriptableContext() = default;

void ScriptableContext::Initialize() {
    if (_initState != InitState::None) throw KMultipleInitializationException(TypeKey::OfObject(*this));
    _initState = InitState::Started;
    _dependencyResolver = DependencyResolver::OfDependencyAttributes(
        ProjectContext::GetGlobalContext(), {this, &ScriptableContext::Finish}, {}, DeclaredDependencies());
    _dependencyResolver->Start();
}

void ScriptableContext::Unload() {
    if (_initState != InitState::Initialized) return;
    _initState = InitState::Unloaded;
    _dependencyResolver->Stop();
    _context.Unload();
}

void ScriptableContext::Release() {
    if (_dependencyResolver) _dependencyResolver->Stop();
    _context.Release();
}

std::vector<std::string> ScriptableContext::DescribeWaits() const {
    if (_initState != InitState::Started) return _context.DescribeWaits();
    return {DescribeWait(TypeKey::OfObject(*this), _dependencyResolver->PendingTypes())};
}

void ScriptableContext::Finish() {
    // Registered first, so that each binding is announced as it happens.
    ProjectContext::RegisterContext(_context);
    InitContainer();
    _context.Initialize();
    _initState = InitState::Initialized;
}

}  // namespace veltrix::core
