#include "app/scenes/SceneStage.h"

#include "core/container/ProjectContext.h"
#include "core/text/ILocalizationListener.h"
#include "engine/render/Camera.h"
#include "game_services/ui/ThemedUiSettingsProvider.h"
#include "screens/menu/status_bar/ThemeUiSceneSettingsProvider.h"
#include "themes/ThemeManager.h"
#include "ui/framework/windows/DefaultBackButtonListener.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::app {

void CameraColorThemeSetter::Apply() const {
    camera->SetBackgroundColor(themes::ColorOf(colorKey));
}

SceneStage SceneStage::Create() {
    return {{Node::Create("Main Camera")->AddComponent<Camera>()}, ui::CreateUiRoot({.listensToBackKey = false})};
}

void SceneStage::ListenToBackKey() const {
    Node& node = *windows->GetNode();
    if (!node.GetComponent<ui::IBackButtonListener>()) node.AddComponent<ui::DefaultBackButtonListener>();
}

void SceneStage::InitializeWindows(std::shared_ptr<ui::UiSceneSettingsBase> sceneSettings) const {
    // Asked on every look-up, so that a window made after a theme change takes that theme's template. The game
    // ships one colour theme and one game-screen theme, whose templates are the windows' own: a theme with looks of
    // its own adds its settings here.
    windows->AddUiSceneSettings(std::make_shared<screens::ThemeUiSceneSettingsProvider>(
        nullptr, std::vector<screens::ThemeUiSceneSettingsContainer>{}));
    windows->AddUiSceneSettings(std::make_shared<game_services::ThemedUiSettingsProvider>(nullptr));
    if (sceneSettings) windows->AddUiSceneSettings(std::move(sceneSettings));
    windows->Initialize(core::ProjectContext::GetInstance<core::ILocalizationListener>());
}

}  // namespace veltrix::app
