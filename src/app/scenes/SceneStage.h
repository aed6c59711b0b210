#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "themes/ThemeKey.h"

namespace veltrix::engine {
class Camera;
}

namespace veltrix::ui {
class UiSceneSettingsBase;
class WindowsManager;
}  // namespace veltrix::ui

namespace veltrix::app {

/// Colours a camera's background from the theme.
struct CameraColorThemeSetter {
    Ref<Camera> camera;
    themes::ThemeKey colorKey = themes::CommonThemeColor::Background;

    void Apply() const;
};

/// What every scene begins with: a camera that clears the screen, and a windows manager yet to be initialised.
struct SceneStage {
    static SceneStage Create();

    /// Only the scenes that the player navigates follow the back key; the splash has nowhere to go back to.
    void ListenToBackKey() const;

    /// Adds the themes' settings and the scene's own (when given), then starts the windows in the language.
    void InitializeWindows(std::shared_ptr<ui::UiSceneSettingsBase> sceneSettings = nullptr) const;

    CameraColorThemeSetter cameraSetter;
    Ref<ui::WindowsManager> windows;
};

}  // namespace veltrix::app
