#include "core/container/ProjectContext.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::core {

namespace {

struct ProjectState {
    GlobalContext globalContext;
    Action buildTemplate;
    bool isInitialized = false;
};

ProjectState& State() {
    return Engine::State<ProjectState>();
}

}  // namespace

ServiceInstance ProjectContext::GetInstance(TypeKey type) {
    InitializeStatic();
    return TryGetInstance(type);
}

ServiceInstance ProjectContext::TryGetInstance(TypeKey type) {
    return GetGlobalContext().GetInstanceOfType(type);
}

ServiceInstance ProjectContext::Require(TypeKey type) {
    ServiceInstance instance = GetInstance(type);
    if (!instance) throw KDependencyException(type.FullName() + " is not bound");
    return instance;
}

void ProjectContext::RegisterContext(IContext& context) {
    if (IsContextRegistered(context)) throw KMultipleContextException(TypeKey::OfObject(context));
    // The project context must be the first to answer.
    InitializeStatic();
    GetGlobalContext().RegisterContext(context);
}

bool ProjectContext::UnregisterContext(IContext& context) {
    return GetGlobalContext().UnregisterContext(context);
}

bool ProjectContext::IsContextRegistered(const IContext& context) {
    return GetGlobalContext().IsContextRegistered(context);
}

GlobalContext& ProjectContext::GetGlobalContext() {
    return State().globalContext;
}

bool ProjectContext::IsProjectContext() {
    return State().isInitialized && GetGlobalContext().ContextCount() > 0;
}

void ProjectContext::SetTemplate(Action build) {
    State().buildTemplate = std::move(build);
}

void ProjectContext::InitializeStatic() {
    // Taken out first: the template's own look-ups must not build it again.
    if (!State().isInitialized && Engine::IsRunning()) std::exchange(State().buildTemplate, {})();
}

void ProjectContext::Awake() {
    if (std::exchange(State().isInitialized, true)) return Destroy(GetNode());
    GetNode()->KeepAcrossScenes();
    CallAfterRealSeconds(kStallSeconds, {this, &ProjectContext::ReportStall});
    GetGlobalContext().RegisterContext(InternalContext());
    Initialize();
}

void ProjectContext::OnDestroy() {
    // Now rather than in the destructor, while the settings that a derived context lent them still exist.
    ReleaseServices();
    UnregisterContext(InternalContext());
}

void ProjectContext::ReportStall() const {
    for (const std::string& line : DescribeWaits()) {
        Log::Warning(fmt::format("{} Not ready after {} s: {}", kTag, kStallSeconds, line));
    }
}

}  // namespace veltrix::core
