#include "core/container/SceneContext.h"

#include "core/container/ProjectContext.h"
#include "engine/scene/Scenes.h"

namespace veltrix::core {

void SceneContext::Awake() {
    ProjectContext::RegisterContext(InternalContext());
    Initialize();
}

void SceneContext::OnDestroy() {
    ContextBase& context = InternalContext();
    // The services outlast the rest of their scene, whose components may still use them, but never meet the next one.
    Scenes::Unloaded().Subscribe(&context, [&context](const std::string&) { context.Release(); });
    Unload();
    ProjectContext::UnregisterContext(context);
}

}  // namespace veltrix::core
