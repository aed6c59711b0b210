/*
 * Tracks the current and previous scene and holds one pending completion action. `LoadScene`
 * stores the action, unloads the windows, marks the load as running and asks the engine for the
 * scene. The engine's loaded event then clears the mark, shifts the scenes, runs the action and
 * raises `sceneLoaded`. All of this state sits in one `SceneFlow`, reached through `Flow`.
 */
#include "game_services/scenes/SceneHelper.h"

#include "core/container/ProjectContext.h"
#include "engine/base/Enum.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::game_services {

namespace {

ProjectScenes GetScene(std::string_view name) {
    // A name that matches no enumerator counts as `Bootstrap`.
    return ParseEnum<ProjectScenes>(name).value_or(ProjectScenes::Bootstrap);
}

struct SceneFlow : Object {
    SceneFlow() { Scenes::Loaded().Subscribe(this, &SceneFlow::OnSceneLoaded); }

    void OnSceneLoaded(const std::string& name) {
        // Cleared before the action runs: an action that loads another scene sets it to true
        // again, and clearing it later would lose that.
        isSceneLoading = false;
        previous = std::exchange(current, GetScene(name));
        // Taken first, so that the action can start another load with an action of its own.
        std::exchange(onSceneLoadComplete, {})();
        sceneLoaded.Raise(current);
    }

    ProjectScenes current = GetScene(Scenes::ActiveName());
    ProjectScenes previous = ProjectScenes::Bootstrap;
    Action onSceneLoadComplete;
    bool isSceneLoading = false;
    Event<ProjectScenes> sceneLoaded;
};

SceneFlow& Flow() {
    return Engine::State<SceneFlow>();
}

}  // namespace

ProjectScenes SceneHelper::CurrentScene() {
    return Flow().current;
}

ProjectScenes SceneHelper::PreviousScene() {
    return Flow().previous;
}

bool SceneHelper::IsSceneLoading() {
    return Flow().isSceneLoading;
}

void SceneHelper::LoadScene(ProjectScenes scene, Action onComplete) {
    Flow().onSceneLoadComplete = std::move(onComplete);
    if (auto* windows = core::ProjectContext::TryGetInstance<ui::WindowsManager>()) windows->Unload();
    Flow().isSceneLoading = true;
    Scenes::Load(EnumName(scene));
}

void SceneHelper::LoadSceneAsync(ProjectScenes scene, Action onComplete) {
    LoadScene(scene, std::move(onComplete));
}

Event<ProjectScenes>& SceneHelper::OnSceneLoadedEvent() {
    return Flow().sceneLoaded;
}

}  // namespace veltrix::game_services
