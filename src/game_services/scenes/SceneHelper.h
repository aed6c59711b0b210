#pragma once

#include "engine/base/Event.h"

namespace veltrix::game_services {

/// The names are the scenes' names.
enum class ProjectScenes : int32_t { Bootstrap, Menu, Game };

/// Every change of scene goes through here.
class SceneHelper {
public:
    static ProjectScenes CurrentScene();
    static ProjectScenes PreviousScene();
    static bool IsSceneLoading();

    /// Unloads the present scene's windows now and loads the scene with the next frame. `onComplete` runs once its
    /// context has bound its services; a second call before then replaces it.
    static void LoadScene(ProjectScenes scene, Action onComplete = {});
    /// The engine loads only in the background between frames, so this is the same switch.
    static void LoadSceneAsync(ProjectScenes scene, Action onComplete = {});

    /// After every load, and after its completion action.
    static Event<ProjectScenes>& OnSceneLoadedEvent();
};

}  // namespace veltrix::game_services
